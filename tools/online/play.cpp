/*
 * Boots the game to its title, connects through Link as host or joiner, checks the host's
 * StartInfo and seeds the random source, then runs a loop: take every arrived message, feed this
 * side's bits to the session, advance, and send inputs and hashes. On a hash mismatch it dumps
 * this side's state at that frame, sends the dump, waits up to DumpWaitMs for the peer's dump and
 * prints the fields that differ. On a lost connection a windowed run goes back to the title
 * snapshot saved at connection time and plays alone under a message band. Headless or
 * frame-limited runs exit with 3 instead.
 */
#include "play.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

#include "app/catalogue.h"
#include "app/game_state.h"
#include "app/main_loop.h"
#include "app/shell_state.h"
#include "battle/state/battle_state.h"
#include "link.h"
#include "platform/platform.h"
#include "screens/select_state.h"
#include "script.h"
#include "session.h"

namespace online {

namespace {

// A ring of whole game states: too big for the stack.
Session session;
// Taken right after connecting and before any battle is entered. It is restored when the
// connection is lost in a windowed run.
Snapshot titleState;

// Upper bound for waiting for the peer's dump, counted in 10 ms polls.
constexpr int DumpWaitMs = 3000;

// A millisecond's wait for the network, headless (a window waits for the
// display instead).
void Nap() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }

void Say(const std::string& line) { std::fprintf(stderr, "korvandelis-online: %s\n", line.c_str()); }

// Why the session ended, shown in a band over the title for a few seconds
// after a lost connection.
constexpr int LostMessageFrames = 60 * 6;
// snprintf truncates a longer reason to 159 characters.
char lostMessage[160];
// Counts down once per overlay call: 360 calls after each ShowLostMessage.
int lostMessageFramesLeft;

// Installed as the picture overlay. Once the count reaches zero it returns without drawing.
void DrawLostMessage() {
  if (lostMessageFramesLeft <= 0) return;
  --lostMessageFramesLeft;
  // A translucent black band across the 640-wide picture from y 296 to 362. The blend mode is
  // reset so later drawing is opaque again.
  SetDrawBlendMode(BlendAlpha, 200);
  DrawBox(0, 296, 640, 362, GetColor(0, 0, 0), 1);
  SetDrawBlendMode(BlendNone, 0);
  // The first line is a fixed notice; the second is the reason copied into lostMessage.
  DrawString(168, 306, "通信が切れました。タイトルに戻りました。", GetColor(255, 220, 120),
             GetColor(0, 0, 0));
  DrawString(168, 330, lostMessage, GetColor(255, 255, 255), GetColor(0, 0, 0));
}

}  // namespace

// Copies the reason, restarts the countdown and installs the overlay, so a second call shows the
// new reason for the full time.
void ShowLostMessage(const std::string& why) {
  std::snprintf(lostMessage, sizeof lostMessage, "%s", why.c_str());
  lostMessageFramesLeft = LostMessageFrames;
  platform::SetPictureOverlay(DrawLostMessage);
}

// Returns "" if the memory stream cannot be opened.
std::string DumpState() {
  char* buffer = nullptr;
  size_t size = 0;
  // A POSIX memory stream lets DumpGameStateJson write into a growing heap buffer instead of a
  // file.
  std::FILE* f = open_memstream(&buffer, &size);
  if (f == nullptr) return "";
  DumpGameStateJson(f);
  std::fclose(f);
  // buffer and size hold the final text only after fclose has flushed the stream.
  std::string text(buffer, size);
  std::free(buffer);
  return text;
}

namespace {

// False when the open, the write or the close fails. fclose is the left operand of &&, so it runs
// even after a short write.
bool WriteText(const std::string& path, const std::string& text) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  return std::fclose(f) == 0 && ok;
}

// The bits this side's player holds now, in that player's encoding, from
// the keyboard and the first pad together.
int LocalBits(int player) {
  // Device 0 is read as the keyboard and device 1 as the pad. Player 0 sends keyboard encoding,
  // with pad presses translated into it; player 1 sends pad encoding, with keys translated. This
  // matches EnterBattle's Keyboard/Pad control types.
  const int keys = platform::TakeLocalDeviceBits(0);
  const int pad = platform::TakeLocalDeviceBits(1);
  return player == 0 ? keys | PadToKeyboard(pad) : KeyboardToPad(keys) | pad;
}

// A tokenizer just big enough for the dump: objects, arrays, numbers and
// plain strings. Each value becomes "path=value".
void Flatten(const std::string& s, size_t* at, const std::string& path,
             std::vector<std::pair<std::string, std::string>>* out) {
  // Only spaces and newlines are skipped; tabs and carriage returns become part of a value.
  auto skip = [&] {
    while (*at < s.size() && (s[*at] == ' ' || s[*at] == '\n')) ++*at;
  };
  skip();
  if (*at >= s.size()) return;
  if (s[*at] == '{') {
    ++*at;
    for (;;) {
      skip();
      if (*at >= s.size() || s[*at] == '}') break;
      if (s[*at] == ',') {
        ++*at;
        continue;
      }
      const size_t q = s.find('"', *at + 1);
      // A key must start with a quote. Escapes are not handled: the key ends at the next quote.
      // Otherwise it returns with *at left on the character it could not read.
      if (s[*at] != '"' || q == std::string::npos) return;
      const std::string key = s.substr(*at + 1, q - *at - 1);
      *at = q + 1;
      skip();
      // A missing ':' is tolerated.
      if (*at < s.size() && s[*at] == ':') ++*at;
      Flatten(s, at, path.empty() ? key : path + "." + key, out);
    }
    // Steps past '}'. On truncated input *at may pass the end, which every later check (>= size)
    // handles.
    ++*at;
  } else if (s[*at] == '[') {
    ++*at;
    for (int i = 0;; ++i) {
      skip();
      if (*at >= s.size() || s[*at] == ']') break;
      if (s[*at] == ',') {
        ++*at;
        // A comma must not use up an index. The element after "[3," is still numbered [1] once the
        // loop's ++i has run.
        --i;
        continue;
      }
      // For "{\"x\":[3,4]}" this yields x[0]=3 and x[1]=4.
      Flatten(s, at, path + "[" + std::to_string(i) + "]", out);
    }
    ++*at;
  } else {
    // A string value keeps its quotes. Any other value runs up to the next ',', '}' or ']',
    // including any spaces or newlines before it.
    const size_t start = *at;
    if (s[*at] == '"') {
      const size_t q = s.find('"', *at + 1);
      *at = q == std::string::npos ? s.size() : q + 1;
    } else {
      while (*at < s.size() && s[*at] != ',' && s[*at] != '}' && s[*at] != ']') ++*at;
    }
    out->push_back({path, s.substr(start, *at - start)});
  }
}

// frame stays -1 until a mismatch has been reported. Only the first mismatch is handled.
struct Desync {
  int frame = -1;
  std::string mine, theirs;
  bool theirsArrived = false;
};

}  // namespace

// Pairs are compared by position, not looked up by path. When one dump has an extra field, every
// later pair may differ or show as "(missing)". For example, with maxLines 40 and 45 differences
// it prints 40 lines and then "... and 5 more".
std::string DiffDumps(const std::string& mine, const std::string& theirs, int maxLines) {
  std::vector<std::pair<std::string, std::string>> a, b;
  size_t at = 0;
  Flatten(mine, &at, "", &a);
  at = 0;
  Flatten(theirs, &at, "", &b);
  std::string out;
  int lines = 0, more = 0;
  const size_t n = std::max(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const std::string path = i < a.size() ? a[i].first : b[i].first;
    const std::string va = i < a.size() ? a[i].second : "(missing)";
    // "Their" value counts only when the path at the same position matches this side's path.
    const std::string vb = i < b.size() && b[i].first == path ? b[i].second : "(missing)";
    if (va == vb) continue;
    if (lines++ < maxLines) {
      out += path + ": " + va + " / " + vb + "\n";
    } else {
      ++more;
    }
  }
  if (more > 0) out += "... and " + std::to_string(more) + " more\n";
  return out;
}

// Sets the fields the selection screen's confirmation leaves behind. The game's own scene code
// does the rest once the fade-out request is seen.
void EnterBattle(int character1, int character2, int stage) {
  Battle.P1.character = character1;
  Battle.P2.character = character2;
  Battle.P1.controlType = Battle.P1.activeControlType = Keyboard;
  Battle.P2.controlType = Battle.P2.activeControlType = Pad;
  Battle.P1.characterChosen = Battle.P2.characterChosen = 1;
  Select.StageCursor = stage;
  Select.SelectStep = 4;
  Shell.CurrentScene = SceneSelect;
  Shell.FadeOutRequest = 1;
}

void HoldOnlineControlTypes() {
  // Acts only on the selection screen during steps 0 and 1. Play passes it to session.Start as a
  // callback.
  if (Shell.CurrentScene != SceneSelect || Select.SelectStep > 1) return;
  Battle.P1.controlType = Battle.P1.activeControlType = Keyboard;
  Battle.P2.controlType = Battle.P2.activeControlType = Pad;
}

int Play(const PlayOptions& o) {
  // The window opens and the game loads before connecting, so that the
  // connection is not left unanswered while the pictures load. The boot
  // needs no input: both sides reach the title alike.
  platform::UseOffscreen(o.headless);
  const std::string assets = o.assets.empty() ? platform::FindAssetRoot() : o.assets;
  platform::SetAssetRoot(assets.c_str());
  int exitCode = 0;
  // exitCode -1 marks a platform failure (status 1). Any other failure means the window closed
  // (status 0).
  if (!GameStart(&exitCode)) {
    Say(exitCode == -1 ? "the platform could not start" : "the window closed at once");
    return exitCode == -1 ? 1 : 0;
  }
  // At most ten passes to reach the title; reaching it is not checked.
  for (int i = 0; i < 10 && Shell.CurrentScene != SceneTitle; ++i) RunPass();
  SetMainWindowText(o.host ? "KORVANDELIS+ online - waiting for an opponent" : "KORVANDELIS+ online - connecting");
  // The unary + turns the captureless lambda into a plain function pointer. It returns false once
  // ProcessMessage reports anything but 0, which makes Host or Join give up. Headless runs pass no
  // idle.
  bool (*idle)() = o.headless ? nullptr : +[] { return ProcessMessage() == 0; };

  Link link;
  std::string error;
  StartInfo start{};
  if (o.host) {
    // The joiner compares this against its own sizeof(Snapshot) to detect a different build.
    start.stateSize = sizeof(Snapshot);
    // Without --seed, random_device is XORed with the clock count, truncated to 32 bits.
    start.seed = o.seed >= 0 ? static_cast<uint32_t>(o.seed)
                             : static_cast<uint32_t>(std::random_device{}() ^
                                                     std::chrono::steady_clock::now().time_since_epoch().count());
    start.inputDelay = o.inputDelay < 0 ? DefaultInputDelay : o.inputDelay;
    std::fprintf(stderr, "korvandelis-online: waiting for an opponent on UDP port %d\n", o.port);
    if (!link.Host(o.port, start, o.waitMs, &error, idle)) {
      Say(error);
      GameEnd();
      return 1;
    }
  } else {
    // The joiner always waits a fixed 5 seconds for the host.
    if (!link.Join(o.hostName, o.port, 5000, &start, &error, idle)) {
      Say(error);
      GameEnd();
      return 1;
    }
    if (start.stateSize != sizeof(Snapshot)) {
      Say("version mismatch: the host's game keeps " + std::to_string(start.stateSize) +
          " bytes of state, this one " + std::to_string(sizeof(Snapshot)) + " (update both to the same build)");
      link.Close();
      GameEnd();
      return 1;
    }
    if (start.inputDelay < 0 || start.inputDelay > MaxInputDelay) {
      Say("the host asked for an input delay of " + std::to_string(start.inputDelay) + " frames");
      link.Close();
      GameEnd();
      // An out-of-range delay from the host counts as an invalid peer message (status 5).
      return 5;
    }
  }
  const int player = o.host ? 0 : 1;

  platform::SeedRand(start.seed);  // the boot draws no random numbers: both sides start alike
  const std::string caption = std::string("KORVANDELIS+ online - player ") + (o.host ? "1" : "2") +
                              ", against " + link.PeerName();
  SetMainWindowText(caption.c_str());
  std::fprintf(stderr, "korvandelis-online: connected to %s, you are player %d\n", link.PeerName().c_str(),
               player + 1);

  SaveSnapshot(&titleState);
  if (o.battle) EnterBattle(o.character1, o.character2, o.stage);
  // Paired with the UseScriptedInputOnly(false) after a lost connection.
  platform::UseScriptedInputOnly(true);
  session.Start(player, start.inputDelay, HoldOnlineControlTypes);

  // Our inputs go out in every packet from the first one the other side
  // has not confirmed; lastLocal is the frame of the newest.
  int lastLocal = session.InputDelay() - 1;
  // Frames below the input delay are never sent. Both counters start just before the first frame
  // that is sent.
  int remoteAck = session.InputDelay() - 1;
  uint16_t window[MaxInputsPerPacket];
  auto sendInputs = [&] {
    // Nothing is sent before the first local input exists.
    if (lastLocal < session.InputDelay()) return;
    // The window starts at the first unconfirmed frame, but no earlier than the delay and at most
    // 32 frames before the newest. For example, with delay 2, lastLocal 40 and remoteAck 5, the
    // candidates are 6, 2 and 9, so frames 9..40 (32 inputs) are sent.
    const int first = std::max({remoteAck + 1, session.InputDelay(), lastLocal - MaxInputsPerPacket + 1,
                                std::min(lastLocal, remoteAck + 1)});
    // When everything is confirmed (remoteAck 40, lastLocal 40), first is 41 and from falls back
    // to 40, so one input still goes out and carries the ack.
    const int from = std::min(first, lastLocal);
    int count = 0;
    // Negative values from LocalInput are sent as 0.
    for (int f = from; f <= lastLocal; ++f) window[count++] = uint16_t(std::max(session.LocalInput(f), 0));
    link.SendInputs(session.ConfirmedFrame(), from, window, count);
  };
  // Counts one-millisecond naps so that inputs are resent on every fifth one.
  int naps = 0;

  Desync desync;
  int status = 0;
  bool running = true;
  bool lost = false;
  std::string lostWhy;
  while (running) {
    // Everything that arrived, checked as it is taken.
    for (Received r = link.Poll(0); r.event != Event::None && !lost; r = link.Poll(0)) {
      RemoteResult result = RemoteResult::Accepted;
      switch (r.event) {
        case Event::Inputs:
          // An ack beyond our newest input is rejected.
          if (r.ack > lastLocal) {
            result = RemoteResult::OutOfRange;  // confirms an input never sent
            break;
          }
          remoteAck = std::max(remoteAck, r.ack);
          // Since every packet repeats unconfirmed inputs, Duplicate results are expected and
          // allowed. Any other result stops the loop and is then rejected.
          for (int i = 0; i < r.count && (result == RemoteResult::Accepted || result == RemoteResult::Duplicate);
               ++i) {
            result = session.AddRemoteInput(r.frame + i, r.inputs[i]);
          }
          if (result == RemoteResult::Duplicate) result = RemoteResult::Accepted;
          break;
        case Event::Hash:
          result = session.AddRemoteHash(r.frame, r.hash);
          break;
        case Event::Dump:
          desync.theirs = r.text;
          desync.theirsArrived = true;
          break;
        case Event::Lost:
          lost = true;
          lostWhy = r.text;
          break;
        default:
          // Malformed and any unknown event end the session like bad input bits.
          result = RemoteResult::BadBits;
          break;
      }
      // Any rejection ends the program at once with status 5.
      if (result != RemoteResult::Accepted && result != RemoteResult::Duplicate) {
        Say("the opponent sent an invalid message (frame " + std::to_string(r.frame) + "); session ended");
        link.Close();
        GameEnd();
        return 5;
      }
    }
    // A test run that already has every input it needs finishes without
    // the other side.
    if (lost && o.frames > 0 && session.ConfirmedFrame() >= o.frames - 1) lost = false;
    if (lost) break;

    if (session.Mismatch().frame >= 0 && desync.frame < 0) {
      const HashMismatch& m = session.Mismatch();
      desync.frame = m.frame;
      // The current state is saved, the check state of the mismatched frame is loaded and dumped,
      // and then the current state is restored. If that frame cannot be loaded, mine stays "" and
      // an empty dump is sent.
      Snapshot now;
      SaveSnapshot(&now);
      if (session.LoadCheckState(m.frame)) desync.mine = DumpState();
      LoadSnapshot(now);
      char line[160];
      std::snprintf(line, sizeof line, "desync: the states differ at frame %d (hash %016llx here, %016llx there)",
                    m.frame, static_cast<unsigned long long>(m.local), static_cast<unsigned long long>(m.remote));
      Say(line);
      link.SendDump(desync.mine);
      const std::string path = "korvandelis-online-desync-p" + std::to_string(player + 1) + ".json";
      if (WriteText(path, desync.mine)) Say("this side's state at that frame is in " + path);
      // The other side's dump shows which fields differ.
      for (int waited = 0; !desync.theirsArrived && waited < DumpWaitMs; waited += 10) {
        const Received r = link.Poll(10);
        if (r.event == Event::Dump) {
          desync.theirs = r.text;
          desync.theirsArrived = true;
        } else if (r.event == Event::Lost) {
          break;
        }
      }
      if (desync.theirsArrived) {
        std::fprintf(stderr, "korvandelis-online: fields that differ (here / there):\n%s",
                     DiffDumps(desync.mine, desync.theirs, 40).c_str());
      }
      // Status 4 then goes through link.Close and GameEnd below.
      status = 4;
      break;
    }

    const bool finishing = o.frames > 0 && session.Frame() >= o.frames;
    if (finishing) {
      // Until every remote input up to frames-1 is confirmed, it naps here and resends on every
      // fifth nap.
      if (session.ConfirmedFrame() >= o.frames - 1) {
        // The other side may still lack some of our inputs: keep sending
        // until it has confirmed them all (or is gone).
        for (int waited = 0; remoteAck < o.frames - 1 && waited < 5000; waited += 5) {
          sendInputs();
          for (int i = 0; i < 5; ++i) {
            const Received r = link.Poll(1);
            if (r.event == Event::Inputs && r.ack <= lastLocal) remoteAck = std::max(remoteAck, r.ack);
            if (r.event == Event::Lost) waited = 5000;
          }
        }
        session.Catchup();
        int frame = 0;
        uint64_t hash = 0;
        while (session.NextHashToSend(&frame, &hash)) link.SendHash(frame, hash);
        // This line on stdout is the result that test runs compare.
        std::printf("frame %d hash %016llx scene %d phase %d reruns %d\n", session.Frame(),
                    static_cast<unsigned long long>(HashGameState()), Shell.CurrentScene, Battle.battlePhase,
                    session.RerunFrames());
        std::fflush(stdout);
        break;
      }
      Nap();  // the remote inputs still on their way are taken above
      if (++naps % 5 == 0) sendInputs();
      continue;
    }

    // Headless runs nap and resend on every fifth nap. A window keeps pumping messages and
    // flipping. ProcessMessage returning -1 ends the loop with status 0.
    if (!session.CanAdvance()) {
      // Too far ahead of the other side: wait for its inputs. A window keeps
      // showing the last picture at the display's pace.
      if (o.headless) {
        Nap();
        if (++naps % 5 != 0) continue;
      } else {
        if (ProcessMessage() == -1) break;
        ScreenFlip();
      }
      sendInputs();  // in case the last ones were lost
      continue;
    }
    // Scripted bits are chosen for the frame they will take effect on, which is the current frame
    // plus the delay.
    const int bits = o.scriptSeed >= 0
                         ? ScriptedBits(player, session.Frame() + session.InputDelay(), uint32_t(o.scriptSeed))
                         : LocalBits(player);
    // Returns the frame of the newest local input, which sendInputs uses as the end of its window.
    lastLocal = session.AddLocalInput(bits);
    sendInputs();
    running = session.Advance();
    // Kept up every frame, so that re-runs from before it cannot undo it.
    if (o.desyncAt > 0 && session.Frame() >= o.desyncAt && Shell.CurrentScene == SceneBattle)
      Battle.P1.maxHp = Battle.P1.maxHp / 10 * 10 + 1;
    int hashFrame = 0;
    uint64_t hash = 0;
    while (session.NextHashToSend(&hashFrame, &hash)) link.SendHash(hashFrame, hash);
    if (o.screenshotFrame > 0 && session.Frame() == o.screenshotFrame &&
        !platform::SavePresentedPng(o.screenshot.c_str())) {
      Say("cannot write the screenshot '" + o.screenshot + "'");
    }
  }

  if (lost) {
    Say(lostWhy);
    // Headless or frame-limited runs exit with 3.
    if (o.headless || o.frames > 0) {
      GameEnd();
      return 3;
    }
    // Back to the title, playing alone; the caption says what happened.
    const std::string message = "KORVANDELIS+ - " + lostWhy + ", back to the title";
    SetMainWindowText(message.c_str());
    ShowLostMessage(lostWhy);
    LoadSnapshot(titleState);
    platform::UseScriptedInputOnly(false);
    // Clears scripted devices 0..2 so no held bits from the session remain.
    for (int device = 0; device < 3; ++device) platform::SetScriptedInput(device, 0);
    // Plays alone until a pass reports the end.
    while (RunPass()) {
    }
    GameEnd();
    return 0;
  }
  link.Close();
  GameEnd();
  return status;
}

}  // namespace online
