// The rollback session: runs the game frame by frame with the local player's
// input at once and a prediction of the remote player's (the last one
// received). When the real remote input of an earlier frame arrives and
// differs from the prediction, the saved state of that frame is restored and
// the frames up to the present are run again without drawing, sound or
// display time.
//
// Frame f is the f-th pass after Start. Both players' bits for frame f are fed
// as scripted device bits: player 1's as the keyboard, player 2's as pad 1
// (with player 1 on the keyboard type and player 2 on the pad type, the game
// reads exactly those two devices). A side's input for frame f is taken when
// it runs frame f - inputDelay; the first inputDelay frames have no input on
// either side.
//
// Everything lives in fixed arrays: no allocation per frame.
#pragma once

#include <cstdint>

#include "app/shell_state.h"
#include "battle/state/battle_state.h"
#include "screens/select_state.h"

namespace online {

// How far ahead of the last confirmed frame a side may run; beyond it, it
// stalls until the remote input catches up.
constexpr int MaxRollback = 8;
constexpr int DefaultInputDelay = 2;
constexpr int MaxInputDelay = 8;
// Saved states: one per frame that may still be re-run, and the present.
constexpr int StateRing = 16;
// Inputs kept per player; remote inputs further ahead than this are refused.
constexpr int InputRing = 64;
// Both sides exchange the hash of the confirmed state every this many frames.
constexpr int HashInterval = 30;
// The bits a device reports: directions and ten buttons.
constexpr int InputBitsMask = 0x3FFF;

// The whole game as one copy: the three records and the random source.
struct Snapshot {
  ShellState shell;
  SelectState select;
  BattleState battle;
  uint64_t random;
};

void SaveSnapshot(Snapshot* out);
void LoadSnapshot(const Snapshot& in);

// What happened to a remote message; anything but Accepted/Duplicate is a
// sign of a broken or hostile peer and the caller ends the session.
enum class RemoteResult { Accepted, Duplicate, OutOfRange, BadBits, Conflict };

struct HashMismatch {
  int frame = -1;        // the first checked frame whose hashes differ, -1 if none
  uint64_t local = 0;
  uint64_t remote = 0;
};

class Session {
 public:
  // localPlayer 0 (player 1, the host) or 1. Call once the game has booted
  // and the state to start from is in place. beforeFrame, when given, runs
  // before every pass, re-runs included: rules of online play that hold the
  // records in place.
  void Start(int localPlayer, int inputDelay, void (*beforeFrame)() = nullptr);

  int Frame() const { return frame_; }             // the next frame to run
  int ConfirmedFrame() const { return confirmed_; }  // remote input known up to here
  int LocalPlayer() const { return local_; }
  int InputDelay() const { return delay_; }

  // False while the present is MaxRollback frames past the confirmed frame.
  bool CanAdvance() const;

  // Takes the local bits for frame Frame() + InputDelay() and returns that
  // frame number, for sending. Call once before each Advance.
  int AddLocalInput(int bits);
  // The remote player's bits for a frame, from the network: checked before use.
  RemoteResult AddRemoteInput(int frame, int bits);
  // The remote side's hash of its confirmed state at a frame (a multiple of
  // HashInterval).
  RemoteResult AddRemoteHash(int frame, uint64_t hash);

  // Re-runs from the earliest mispredicted frame, then runs the present
  // frame with drawing and sound as they are set. False when the game asked
  // to end (the window was closed).
  bool Advance();
  // Only the re-run, for a side that is stalled or finishing: the present
  // state is made right with what is known, no new frame is run.
  bool Catchup();

  // The local hashes of confirmed check frames not sent yet, one at a time.
  bool NextHashToSend(int* frame, uint64_t* hash);
  const HashMismatch& Mismatch() const { return mismatch_; }
  // The state at a check frame this side has sent, for the dump of a
  // desync; false when no longer kept.
  bool LoadCheckState(int frame);

  // Frames re-run so far (for tests and the benchmark).
  int RerunFrames() const { return rerunFrames_; }
  int LongestRerun() const { return longestRerun_; }
  // The local input for a frame, for sending it again; -1 when not kept.
  int LocalInput(int frame) const;

 private:
  struct FrameInput {
    int32_t frame;  // which frame this slot holds, -1 empty
    int32_t bits;
  };
  struct CheckHash {
    int32_t frame;
    uint64_t hash;
  };

  int PredictedRemote(int frame) const;
  bool RunFrame(int frame);
  void CompareHashes();

  int local_ = 0;
  int delay_ = DefaultInputDelay;
  int frame_ = 0;
  int confirmed_ = -1;   // every remote input up to this frame is known
  int rollbackFrom_ = -1;  // earliest frame run with a wrong prediction
  int rerunFrames_ = 0;
  int longestRerun_ = 0;
  FrameInput localInputs_[InputRing];
  FrameInput remoteInputs_[InputRing];
  int32_t usedRemote_[InputRing];  // the remote bits a frame was last run with
  Snapshot states_[StateRing];     // the state at the start of frame f in f % StateRing
  void (*beforeFrame_)() = nullptr;
  CheckHash localHashes_[4];       // the hash after running up to a check frame
  Snapshot checkStates_[4];        // and the state it was taken of
  CheckHash remoteHashes_[4];
  int hashSent_ = 0;               // the last check frame sent
  HashMismatch mismatch_;
};

// Player 1 plays with keyboard bits, player 2 with pad bits; a side using
// the other kind of device has its bits translated button for button.
int KeyboardToPad(int bits);
int PadToKeyboard(int bits);

}  // namespace online
