/*
 * Runs the game one frame at a time from the local input and a predicted remote input, and rewinds
 * and re-runs when a prediction proves wrong. Each frame is run through RunFrame, which first
 * saves the state in states_ and records the remote bits it used. AddRemoteInput moves confirmed_
 * forward and marks rollbackFrom_. The next Advance or Catchup then restores that frame and runs
 * it again without drawing or sound. Every HashInterval frames a hash and a copy of the state are
 * kept so the two sides can compare.
 */
#include "session.h"

#include <algorithm>
#include <type_traits>

#include "app/game_state.h"
#include "app/main_loop.h"
#include "platform/platform.h"

namespace online {

static_assert(std::is_trivially_copyable_v<Snapshot>, "a snapshot is copied as plain bytes");
static_assert(StateRing > MaxRollback + 1, "the ring keeps every frame that may be re-run");
static_assert(InputRing >= 2 * (2 * MaxRollback + 2 * MaxInputDelay), "inputs ahead fit the ring");

namespace {

// Only the last four check frames are kept, so a remote hash can be compared only with one of
// these four.
constexpr int HashSlots = 4;

// The device bit of each of the eight buttons on the keyboard and on a pad
// (as the virtual controller reads them), and Q / W paired with pad buttons
// 5 / 6 so that every one of the fourteen bits has a partner.
struct ButtonPair {
  int keyboard;
  int pad;
};
// Each keyboard bit and each pad bit appears exactly once, so the two translations undo each other
// for these ten buttons and the directions.
constexpr ButtonPair Buttons[] = {
    {0x40, 0x80},    {0x20, 0x40},  {0x10, 0x20},  {0x100, 0x10},  {0x80, 0x400},
    {0x200, 0x800},  {0x2000, 0x1000}, {0x1000, 0x2000}, {0x400, 0x100}, {0x800, 0x200},
};
constexpr int Directions = PadUp | PadDown | PadLeft | PadRight;

}  // namespace

// Directions pass through unchanged and each listed keyboard button becomes its pad partner; any
// other bit is dropped. For example, 0x40 | PadUp becomes 0x80 | PadUp.
int KeyboardToPad(int bits) {
  int out = bits & Directions;
  for (const ButtonPair& b : Buttons)
    if (bits & b.keyboard) out |= b.pad;
  return out;
}

int PadToKeyboard(int bits) {
  int out = bits & Directions;
  for (const ButtonPair& b : Buttons)
    if (bits & b.pad) out |= b.keyboard;
  return out;
}

void SaveSnapshot(Snapshot* out) {
  out->shell = Shell;
  out->select = Select;
  out->battle = Battle;
  out->random = platform::RandomState();
}

void LoadSnapshot(const Snapshot& in) {
  Shell = in.shell;
  Select = in.select;
  Battle = in.battle;
  platform::SetRandomState(in.random);
}

void Session::Start(int localPlayer, int inputDelay, void (*beforeFrame)()) {
  beforeFrame_ = beforeFrame;
  local_ = localPlayer == 0 ? 0 : 1;
  delay_ = std::clamp(inputDelay, 0, MaxInputDelay);
  frame_ = 0;
  // Frames below the delay use input 0 on both sides, so they count as confirmed. With delay 2,
  // the first remote input awaited is frame 2.
  confirmed_ = delay_ - 1;  // the first frames have no input on either side
  rollbackFrom_ = -1;
  rerunFrames_ = 0;
  longestRerun_ = 0;
  for (int i = 0; i < InputRing; ++i) {
    localInputs_[i] = {-1, 0};
    remoteInputs_[i] = {-1, 0};
    usedRemote_[i] = 0;
  }
  for (int i = 0; i < HashSlots; ++i) {
    localHashes_[i] = {-1, 0};
    remoteHashes_[i] = {-1, 0};
  }
  hashSent_ = 0;
  mismatch_ = HashMismatch{};
}

// With confirmed_ at 1, frames up to 9 may still start; frame 10 must wait.
bool Session::CanAdvance() const { return frame_ - confirmed_ <= MaxRollback; }

int Session::AddLocalInput(int bits) {
  // The bits pressed now take effect delay_ frames later: at frame_ 10 with delay 2, they are
  // stored for frame 12.
  const int frame = frame_ + delay_;
  localInputs_[frame % InputRing] = {frame, bits & InputBitsMask};
  return frame;
}

int Session::LocalInput(int frame) const {
  if (frame < 0) return -1;
  if (frame < delay_) return 0;
  const FrameInput& in = localInputs_[frame % InputRing];
  // -1 once the slot has been reused by a later frame.
  return in.frame == frame ? in.bits : -1;
}

RemoteResult Session::AddRemoteInput(int frame, int bits) {
  if ((bits & ~InputBitsMask) != 0) return RemoteResult::BadBits;
  // The upper bound keeps a new input from overwriting a slot that may still be needed; with
  // confirmed_ at 100, frames up to 148 are accepted.
  if (frame < delay_ || frame > confirmed_ + InputRing - 2 * MaxRollback) {
    return RemoteResult::OutOfRange;
  }
  FrameInput& slot = remoteInputs_[frame % InputRing];
  if (slot.frame == frame) return slot.bits == bits ? RemoteResult::Duplicate : RemoteResult::Conflict;
  // The slot now holds another frame, so the old input can't be checked again.
  if (frame <= confirmed_) return RemoteResult::Duplicate;  // long confirmed, slot reused since
  slot = {frame, bits};
  // Confirm every frame whose input is now known without a gap; a frame
  // already run with another prediction must be run again.
  while (remoteInputs_[(confirmed_ + 1) % InputRing].frame == confirmed_ + 1) {
    const int g = ++confirmed_;
    if (g < frame_ && usedRemote_[g % InputRing] != remoteInputs_[g % InputRing].bits) {
      rollbackFrom_ = rollbackFrom_ < 0 ? g : std::min(rollbackFrom_, g);
    }
  }
  return RemoteResult::Accepted;
}

int Session::PredictedRemote(int frame) const {
  if (frame < delay_) return 0;
  const FrameInput& exact = remoteInputs_[frame % InputRing];
  if (exact.frame == frame) return exact.bits;
  // The guess repeats the last confirmed real input, or 0 when none has arrived yet.
  if (confirmed_ < delay_) return 0;
  return remoteInputs_[confirmed_ % InputRing].bits;
}

bool Session::RunFrame(int frame) {
  // Saved before the pass, so the slot holds the state at the start of the frame.
  SaveSnapshot(&states_[frame % StateRing]);
  const int remote = PredictedRemote(frame);
  const int local = LocalInput(frame) < 0 ? 0 : LocalInput(frame);
  // AddRemoteInput compares against this to decide whether a re-run is needed.
  usedRemote_[frame % InputRing] = remote;
  platform::SetScriptedInput(0, local_ == 0 ? local : remote);
  platform::SetScriptedInput(1, local_ == 0 ? remote : local);
  platform::SetScriptedInput(2, 0);
  if (beforeFrame_ != nullptr) beforeFrame_();
  const bool running = RunPass();
  // The state after frame f is the state at the start of f + 1. Running frame 29 stores the hash
  // for 30 in slot 1, and a re-run of frame 29 replaces it.
  if ((frame + 1) % HashInterval == 0) {
    const int slot = ((frame + 1) / HashInterval) % HashSlots;
    localHashes_[slot] = {frame + 1, HashGameState()};
    SaveSnapshot(&checkStates_[slot]);
  }
  return running;
}

bool Session::Catchup() {
  if (rollbackFrom_ < 0) return true;
  const int from = rollbackFrom_;
  rollbackFrom_ = -1;
  if (from >= frame_) return true;
  LoadSnapshot(states_[from % StateRing]);
  // Drawing goes back to its earlier setting, while sound and display are turned back on
  // regardless.
  const bool drawing = platform::DrawingEnabled();
  platform::SetDrawingEnabled(false);
  platform::SetSoundMuted(true);
  platform::SetPresentEnabled(false);
  bool running = true;
  for (int f = from; f < frame_ && running; ++f) {
    running = RunFrame(f);
    ++rerunFrames_;
  }
  longestRerun_ = std::max(longestRerun_, frame_ - from);
  platform::SetPresentEnabled(true);
  platform::SetSoundMuted(false);
  platform::SetDrawingEnabled(drawing);
  // The re-run may have replaced local hashes.
  CompareHashes();
  return running;
}

bool Session::Advance() {
  if (!Catchup()) return false;
  const bool running = RunFrame(frame_);
  ++frame_;
  return running;
}

bool Session::NextHashToSend(int* frame, uint64_t* hash) {
  const int g = hashSent_ + HashInterval;
  // The state at the start of g is final once every input before it is
  // known and any re-run it needed is done.
  if (frame_ < g || confirmed_ < g - 1 || (rollbackFrom_ >= 0 && rollbackFrom_ < g)) return false;
  const CheckHash& h = localHashes_[(g / HashInterval) % HashSlots];
  // The slot already holds a later check frame, or this one hasn't been run yet.
  if (h.frame != g) return false;
  hashSent_ = g;
  *frame = g;
  *hash = h.hash;
  CompareHashes();
  return true;
}

RemoteResult Session::AddRemoteHash(int frame, uint64_t hash) {
  if (frame <= 0 || frame % HashInterval != 0 || frame > confirmed_ + InputRing) {
    return RemoteResult::OutOfRange;
  }
  // Too old to compare with anything still kept: nothing to learn from it.
  if (frame <= hashSent_ - (HashSlots - 1) * HashInterval) return RemoteResult::Duplicate;
  CheckHash& slot = remoteHashes_[(frame / HashInterval) % HashSlots];
  if (slot.frame == frame) return slot.hash == hash ? RemoteResult::Duplicate : RemoteResult::Conflict;
  slot = {frame, hash};
  CompareHashes();
  return RemoteResult::Accepted;
}

bool Session::LoadCheckState(int frame) {
  if (frame <= 0 || frame % HashInterval != 0) return false;
  const int slot = (frame / HashInterval) % HashSlots;
  if (localHashes_[slot].frame != frame) return false;
  LoadSnapshot(checkStates_[slot]);
  return true;
}

void Session::CompareHashes() {
  // Only the first mismatch found is kept.
  if (mismatch_.frame >= 0) return;
  for (int i = 0; i < HashSlots; ++i) {
    const CheckHash& mine = localHashes_[i];
    const CheckHash& theirs = remoteHashes_[i];
    // Frames past hashSent_ are skipped because a re-run could still change their local hash.
    if (mine.frame < 0 || mine.frame != theirs.frame || mine.frame > hashSent_) continue;
    if (mine.hash != theirs.hash && (mismatch_.frame < 0 || mine.frame < mismatch_.frame)) {
      mismatch_ = {mine.frame, mine.hash, theirs.hash};
    }
  }
}

}  // namespace online
