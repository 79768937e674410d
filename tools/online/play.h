// The online program's game: both sides boot the game to its title, then run
// it through a rollback session, each side's own keyboard or pad driving its
// own player. The host is player 1.
//
// Control types online: both players are humans on their own machine. The
// selection screen's control-type step shows player 1 on the keyboard type
// and player 2 on the pad type and keeps them there (left and right change
// nothing, confirming always goes through), because those are the devices
// the two players' bits are fed as. Each side sends its player's bits in
// that player's encoding, translated from whichever device it plays on, so
// two keyboard players on two machines play each other; no computer player
// is offered.
#pragma once

#include <cstdint>
#include <string>

namespace online {

struct PlayOptions {
  bool host = false;
  int port = 0;
  std::string hostName;   // join: whom to connect to
  int inputDelay = -1;    // host: -1 for the default
  int waitMs = -1;        // host: how long to wait for an opponent, -1 forever
  int64_t seed = -1;      // host: the random seed, -1 for one from the clock

  // For tests and screenshots.
  bool headless = false;  // offscreen: no window, no sound, no pacing
  std::string assets;     // asset folder ("" finds it as the game does)
  int64_t scriptSeed = -1;  // >= 0: scripted presses instead of the devices
  int frames = 0;         // > 0: stop once this many frames are confirmed,
                          // print the state's hash, exit
  bool battle = false;    // start in a battle instead of on the title
  int character1 = 0, character2 = 3, stage = 0;
  int desyncAt = 0;       // > 0: from this frame on, this side alone gives
                          // player 1 one more HP of maximum, so that the two
                          // sides' states part (tests of the desync report)
  int screenshotFrame = 0;  // > 0: save the picture of this frame
  std::string screenshot;
};

// Runs a whole session. Returns the exit status: 0 when a player closed the
// window (or the test frames were reached), 1 for a start-up failure, 3 for a
// lost connection in a headless run, 4 for a desync, 5 for a peer that sent
// something invalid. Errors are one line on stderr.
int Play(const PlayOptions& options);

// Starts a battle from the title as the selection screen's confirmation
// would, player 1 on the keyboard type and player 2 on the pad type.
void EnterBattle(int character1, int character2, int stage);

// Holds the control types of online play on the selection screen (see above).
void HoldOnlineControlTypes();

// Shows why the session ended in a band over the pictures of the next few
// seconds (after a lost connection, over the title).
void ShowLostMessage(const std::string& why);

// The whole game state as DumpGameStateJson writes it.
std::string DumpState();

// The differing fields of two state dumps (as DumpGameStateJson writes
// them), one "path: mine / theirs" per line, at most maxLines lines.
std::string DiffDumps(const std::string& mine, const std::string& theirs, int maxLines);

}  // namespace online
