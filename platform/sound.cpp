// Sounds: WAV files played once or looping, up to three plays of one sound at
// the same time, each sound with its own volume.
//
// With a sound device every sound owns three mixer channels, one per play.
// Without one (no device on the machine, and always offscreen) the game runs
// silently and playback is simulated in frames instead: a play lasts the
// sound's length rounded up to whole frames at 60 per second, counted in
// ScreenFlip calls, and a looping play lasts until it is stopped. So
// CheckSoundMem answers the same way in both cases and tests can rely on it.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/internal.h"
#include "platform/platform.h"

namespace platform::detail {
namespace {

constexpr int SoundHandleBase = 0x20000;
constexpr int MaxSounds = 512;
constexpr int ChannelChunk = 32 * 3;  // mixer channels are added this many at a time
constexpr int PlaysPerSound = 3;
constexpr int MaxPath = 192;
constexpr int FramesPerSecond = 60;

struct Play {
  int32_t active;      // simulated playback only
  int32_t framesLeft;  // simulated playback only
  int32_t looping;
  uint32_t startOrder;  // which play to cut when all three are busy
};

struct SoundSlot {
  int32_t loaded;
  Mix_Chunk* chunk;  // with a device only
  int32_t frames;    // length in frames, at least 1
  int32_t volume;    // 0..255
  Play plays[PlaysPerSound];
  char path[MaxPath];
};

struct SoundState {
  int32_t device;  // 1 when the mixer is open
  int32_t channels;  // mixer channels allocated
  int32_t audioSubsystem;
  uint32_t playClock;
  int32_t slotCount;
  int32_t muted;  // online re-runs: plays are skipped
  SoundSlot slots[MaxSounds];
};

SoundState S;

SoundSlot* Slot(int handle) {
  const int index = handle - SoundHandleBase;
  if (index < 0 || index >= S.slotCount) return nullptr;
  SoundSlot& slot = S.slots[index];
  return slot.loaded ? &slot : nullptr;
}

int Channel(const SoundSlot& slot, int play) {
  return static_cast<int>(&slot - S.slots) * PlaysPerSound + play;
}

bool PlayActive(const SoundSlot& slot, int play) {
  if (S.device) return Mix_Playing(Channel(slot, play)) != 0;
  return slot.plays[play].active != 0;
}

int MixerVolume(int volume) { return (std::clamp(volume, 0, 255) * MIX_MAX_VOLUME + 127) / 255; }

int32_t FramesOf(uint32_t bytes, int frequency, int channels, int bytesPerSample) {
  const uint64_t perSecond = static_cast<uint64_t>(frequency) * channels * bytesPerSample;
  if (perSecond == 0) return 1;
  const uint64_t samples = bytes;  // in bytes; rounded up to whole frames below
  const uint64_t frames = (samples * FramesPerSecond + perSecond - 1) / perSecond;
  return static_cast<int32_t>(std::clamp<uint64_t>(frames, 1, 0x7FFFFFFF));
}

bool StopPlays(SoundSlot& slot) {
  bool stopped = false;
  for (int p = 0; p < PlaysPerSound; ++p) {
    if (PlayActive(slot, p)) stopped = true;
    if (S.device) Mix_HaltChannel(Channel(slot, p));
    slot.plays[p].active = 0;
    slot.plays[p].framesLeft = 0;
    slot.plays[p].looping = 0;
  }
  return stopped;
}

void FreeSlots() {
  for (int i = 0; i < S.slotCount; ++i) {
    SoundSlot& slot = S.slots[i];
    if (!slot.loaded) continue;
    StopPlays(slot);
    if (slot.chunk != nullptr) Mix_FreeChunk(slot.chunk);
    slot = SoundSlot{};
  }
  S.slotCount = 0;
  S.playClock = 0;
}

}  // namespace

void SoundInit(bool offscreen) {
  S.device = 0;
  if (offscreen) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  S.audioSubsystem = 1;
  if (Mix_OpenAudio(SoundRate, AUDIO_S16SYS, SoundChannels, 1024) != 0) return;
  S.channels = Mix_AllocateChannels(ChannelChunk);
  S.device = 1;
}

void SoundShutdown() {
  FreeSlots();
  if (S.device) Mix_CloseAudio();
  if (S.audioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  S.device = 0;
  S.channels = 0;
  S.audioSubsystem = 0;
}

void SoundReset() {
  FreeSlots();
  S.muted = 0;
}

void SoundFlip() {
  if (S.device) return;
  for (int i = 0; i < S.slotCount; ++i) {
    for (Play& play : S.slots[i].plays) {
      if (!play.active || play.looping) continue;
      if (--play.framesLeft <= 0) play.active = 0;
    }
  }
}

}  // namespace platform::detail

using namespace platform;
using namespace platform::detail;

int LoadSoundMem(const char* path) {
  char full[1024];
  if (path == nullptr || !ResolvePath(path, full, sizeof full)) return -1;
  if (S.slotCount >= MaxSounds) return -1;
  SoundSlot& slot = S.slots[S.slotCount];
  slot = SoundSlot{};
  if (S.device) {
    const int needed = (S.slotCount + 1) * PlaysPerSound;
    if (needed > S.channels) S.channels = Mix_AllocateChannels(S.channels + ChannelChunk);
    if (needed > S.channels) return -1;
    Mix_Chunk* chunk = Mix_LoadWAV(full);
    if (chunk == nullptr) return -1;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    slot.chunk = chunk;
    slot.frames = FramesOf(chunk->alen, frequency, channels, SDL_AUDIO_BITSIZE(format) / 8);
  } else {
    SDL_AudioSpec wav;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(full, &wav, &buffer, &length) == nullptr) return -1;
    slot.frames = FramesOf(length, wav.freq, wav.channels, SDL_AUDIO_BITSIZE(wav.format) / 8);
    SDL_FreeWAV(buffer);
  }
  slot.loaded = 1;
  slot.volume = 255;
  CopyText(slot.path, MaxPath, path);
  return SoundHandleBase + S.slotCount++;
}

namespace platform {
void SetSoundMuted(bool muted) { S.muted = muted ? 1 : 0; }
}  // namespace platform

int PlaySoundMem(int handle, int playType, int fromStart) {
  if (S.muted) return 0;
  if (IsRecording()) {
    RecordedCall c = BlankCall(Call::PlaySoundMem);
    c.handle = handle;
    c.playType = playType;
    c.fromStart = fromStart;
    Record(c);
  }
  SoundSlot* slot = Slot(handle);
  if (slot == nullptr) return -1;
  // Without "from the start", a sound that is playing just goes on.
  if (!fromStart && CheckSoundMem(handle) == 1) return 0;
  int chosen = -1;
  for (int p = 0; p < PlaysPerSound && chosen < 0; ++p)
    if (!PlayActive(*slot, p)) chosen = p;
  if (chosen < 0) {  // all three busy: the oldest play makes way
    chosen = 0;
    for (int p = 1; p < PlaysPerSound; ++p)
      if (slot->plays[p].startOrder < slot->plays[chosen].startOrder) chosen = p;
  }
  Play& play = slot->plays[chosen];
  play.looping = playType == PlayLoop ? 1 : 0;
  play.startOrder = ++S.playClock;
  if (S.device) {
    const int channel = Channel(*slot, chosen);
    Mix_HaltChannel(channel);
    Mix_Volume(channel, MixerVolume(slot->volume));
    if (Mix_PlayChannel(channel, slot->chunk, play.looping ? -1 : 0) < 0) return -1;
  } else {
    play.active = 1;
    play.framesLeft = slot->frames;
  }
  return 0;
}

int StopSoundMem(int handle) {
  SoundSlot* slot = Slot(handle);
  if (slot == nullptr) return -1;
  if (StopPlays(*slot) && IsRecording()) {
    RecordedCall c = BlankCall(Call::StopSoundMem);
    c.handle = handle;
    Record(c);
  }
  return 0;
}

// Unknown handles answer -1, like every other operation on them.
int CheckSoundMem(int handle) {
  const SoundSlot* slot = Slot(handle);
  if (slot == nullptr) return -1;
  for (int p = 0; p < PlaysPerSound; ++p)
    if (PlayActive(*slot, p)) return 1;
  return 0;
}

int ChangeVolumeSoundMem(int volume, int handle) {
  SoundSlot* slot = Slot(handle);
  if (slot == nullptr) return -1;
  volume = std::clamp(volume, 0, 255);
  if (volume == slot->volume) return 0;
  slot->volume = volume;
  if (IsRecording()) {
    RecordedCall c = BlankCall(Call::ChangeVolumeSoundMem);
    c.handle = handle;
    c.volume = volume;
    Record(c);
  }
  if (S.device)
    for (int p = 0; p < PlaysPerSound; ++p) Mix_Volume(Channel(*slot, p), MixerVolume(volume));
  return 0;
}

namespace platform {

const char* SoundPath(int handle) {
  const SoundSlot* slot = Slot(handle);
  return slot != nullptr ? slot->path : "";
}

const char* SoundFileName(int handle) {
  const char* path = SoundPath(handle);
  const char* name = path;
  for (const char* p = path; *p; ++p)
    if (*p == '/' || *p == '\\') name = p + 1;
  return name;
}

int SoundVolume(int handle) {
  const SoundSlot* slot = Slot(handle);
  return slot != nullptr ? slot->volume : -1;
}

}  // namespace platform
