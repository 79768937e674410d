// The record of draw and sound calls that tests and tools read back. A fixed
// buffer: recording never allocates, and calls beyond its end are only
// counted.
#include "platform/internal.h"
#include "platform/platform.h"

namespace platform::detail {
namespace {

// Shared by Record and the readers below: on only answers IsRecording, since Record itself never
// checks it; calls[0..count-1] holds the stored calls in order, and dropped counts those that
// arrived once the buffer was full.
struct RecordingState {
  int32_t on;
  int32_t count;
  int32_t dropped;
  RecordedCall calls[MaxRecordedCalls];
};

RecordingState Rec;

const RecordedCall EmptyCall{};

}  // namespace

bool IsRecording() { return Rec.on != 0; }

void Record(const RecordedCall& call) {
  // With MaxRecordedCalls stored, each later call is only counted.
  if (Rec.count < MaxRecordedCalls)
    Rec.calls[Rec.count++] = call;
  else
    ++Rec.dropped;
}

RecordedCall BlankCall(Call call) {
  RecordedCall c{};
  c.call = call;
  // A handle of -1 stands until the caller sets one; the blend mode and value are taken as they
  // are when the call is made.
  c.handle = -1;
  c.blendMode = CurrentBlendMode();
  c.blendValue = CurrentBlendValue();
  return c;
}

// Unlike ClearRecording, this also switches recording off.
void RecordingReset() {
  Rec.on = 0;
  Rec.count = 0;
  Rec.dropped = 0;
}

}  // namespace platform::detail

namespace platform {

using namespace detail;

const char* CallName(Call call) {
  switch (call) {
    case Call::DrawBox: return "DrawBox";
    case Call::DrawGraph: return "DrawGraph";
    case Call::DrawTurnGraph: return "DrawTurnGraph";
    case Call::DrawRectGraph: return "DrawRectGraph";
    case Call::DrawRotaGraph: return "DrawRotaGraph";
    case Call::DrawString: return "DrawString";
    case Call::PlaySoundMem: return "PlaySoundMem";
    case Call::StopSoundMem: return "StopSoundMem";
    case Call::ChangeVolumeSoundMem: return "ChangeVolumeSoundMem";
  }
  return "?";
}

void SetRecording(bool on) { Rec.on = on ? 1 : 0; }

void ClearRecording() {
  Rec.count = 0;
  Rec.dropped = 0;
}

int RecordedCount() { return Rec.count; }
int DroppedCount() { return Rec.dropped; }

// Any index outside 0..count-1, negatives included, gets the all-default EmptyCall, so callers
// always receive a valid reference.
const RecordedCall& Recorded(int index) {
  if (index < 0 || index >= Rec.count) return EmptyCall;
  return Rec.calls[index];
}

}  // namespace platform
