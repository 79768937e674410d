// The pause menu: opening and closing with Start, the cursor, confirm and
// cancel by control type, both players in one frame, and the watcher of two
// computer players.
#include <gtest/gtest.h>

#include <string>

#include "app/catalogue.h"
#include "app/shell_state.h"
#include "battle/battle_frame.h"
#include "battle/battle_setup.h"
#include "battle/pause.h"
#include "battle/state/battle_state.h"
#include "platform/platform.h"
#include "screens/select_state.h"
#include "support/battle_helpers.h"
#include "support/game_fixture.h"

using namespace battlefix;

namespace {

class Pause : public ::testing::Test {
 protected:
  void SetUp() override { SetUpFight(); }

  // One pause-control call for a fighter that pressed the given buttons.
  static void PressAndControl(Fighter& f, std::initializer_list<int> buttons) {
    ReleaseAll(f);
    for (int b : buttons) Press(f, b);
    PauseControl(f);
    ReleaseAll(f);
  }
};

}  // namespace

TEST_F(Pause, StartOpensAndStartClosesWithTheCursorBackOnResume) {
  Fighter& f = Battle.P1;
  PressAndControl(f, {ButtonStart});
  EXPECT_EQ(Battle.paused, 1);
  PressAndControl(f, {ButtonDown});
  PressAndControl(f, {ButtonDown});
  EXPECT_EQ(Battle.pauseCursor, 2);
  EXPECT_EQ(Battle.menuCursorY, 169 + 2 * 58);
  PressAndControl(f, {ButtonStart});
  EXPECT_EQ(Battle.paused, 0);
  EXPECT_EQ(Battle.pauseCursor, 0);
  EXPECT_EQ(Battle.menuCursorY, 169);
}

TEST_F(Pause, AHeldStartDoesNothing) {
  Hold(Battle.P1, ButtonStart, 2);
  PauseControl(Battle.P1);
  EXPECT_EQ(Battle.paused, 0);
}

TEST_F(Pause, CursorWrapsAroundTheThreeEntries) {
  struct CursorCase {
    int from;
    int button;
    int to;
  };
  constexpr CursorCase cases[] = {
      {0, ButtonUp, 2},   {1, ButtonUp, 0},   {2, ButtonUp, 1},
      {0, ButtonDown, 1}, {1, ButtonDown, 2}, {2, ButtonDown, 0},
  };
  for (const CursorCase& c : cases) {
    Battle.paused = 1;
    Battle.pauseCursor = c.from;
    PressAndControl(Battle.P2, {c.button});
    EXPECT_EQ(Battle.pauseCursor, c.to) << "from " << c.from << " button " << c.button;
    EXPECT_EQ(Battle.menuCursorY, 169 + 58 * c.to);
  }
  // Up wins over Down in the same frame.
  Battle.pauseCursor = 1;
  PressAndControl(Battle.P1, {ButtonDown, ButtonUp});
  EXPECT_EQ(Battle.pauseCursor, 0);
}

TEST_F(Pause, TheCursorMovesOnlyWhilePaused) {
  PressAndControl(Battle.P1, {ButtonDown});
  EXPECT_EQ(Battle.pauseCursor, 0);
}

// Keyboard players confirm with A and cancel with Select, pad players confirm
// with C and cancel with B; a confused player has neither, a computer player
// cannot even move the cursor.
TEST_F(Pause, ConfirmAndCancelByControlType) {
  struct MenuCase {
    const char* name;
    int32_t type;
    int cursor;
    std::initializer_list<int> buttons;
    int paused, fadeOut, cursorAfter;
  };
  const MenuCase cases[] = {
      {"keyboard resume", Keyboard, 0, {ButtonA}, 0, 0, 0},
      {"keyboard to selection", Keyboard, 1, {ButtonA}, 1, 1, 1},
      {"keyboard to title", Keyboard, 2, {ButtonA}, 1, 1, 2},
      {"keyboard cancel", Keyboard, 2, {ButtonSelect}, 0, 0, 0},
      {"keyboard C does nothing", Keyboard, 1, {ButtonC}, 1, 0, 1},
      {"keyboard B does nothing", Keyboard, 1, {ButtonB}, 1, 0, 1},
      {"confirm before cancel", Keyboard, 1, {ButtonA, ButtonSelect}, 1, 1, 1},
      {"pad resume", Pad, 0, {ButtonC}, 0, 0, 0},
      {"pad to title", Pad, 2, {ButtonC}, 1, 1, 2},
      {"pad cancel", Pad, 1, {ButtonB}, 0, 0, 0},
      {"pad A does nothing", Pad, 1, {ButtonA}, 1, 0, 1},
      {"pad Select does nothing", Pad, 1, {ButtonSelect}, 1, 0, 1},
      {"confused has no confirm", Confused, 1, {ButtonA, ButtonC}, 1, 0, 1},
      {"confused has no cancel", Confused, 1, {ButtonB, ButtonSelect}, 1, 0, 1},
      {"confused moves the cursor", Confused, 1, {ButtonDown}, 1, 0, 2},
      {"computer moves nothing", Cpu, 1, {ButtonDown, ButtonA, ButtonC}, 1, 0, 1},
  };
  for (const MenuCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpFight();
    Battle.paused = 1;
    Battle.pauseCursor = c.cursor;
    Battle.P1.activeControlType = c.type;
    PressAndControl(Battle.P1, c.buttons);
    EXPECT_EQ(Battle.paused, c.paused);
    EXPECT_EQ(Shell.FadeOutRequest, c.fadeOut);
    EXPECT_EQ(Battle.pauseCursor, c.cursorAfter);
  }
}

TEST_F(Pause, ConfusedAndComputerPlayersStillToggleThePause) {
  for (int32_t type : {Confused, Cpu}) {
    SetUpFight(BattleChoice{JohnDoe, JohnDoe, Normal, Keyboard, Keyboard});
    Battle.P2.activeControlType = type;
    PressAndControl(Battle.P2, {ButtonStart});
    EXPECT_EQ(Battle.paused, 1) << "type " << type;
    PressAndControl(Battle.P2, {ButtonStart});
    EXPECT_EQ(Battle.paused, 0) << "type " << type;
  }
}

// In the battle frame both players' controls run, player 1's first.
TEST_F(Pause, BothPlayersInTheSameFrame) {
  Battle.paused = 1;
  Press(Battle.P1, ButtonDown);
  Press(Battle.P2, ButtonDown);
  BattleFrameStep();
  EXPECT_EQ(Battle.pauseCursor, 2) << "two presses move two entries";

  SetUpFight();
  Press(Battle.P1, ButtonStart);
  Press(Battle.P2, ButtonStart);
  BattleFrameStep();
  EXPECT_EQ(Battle.paused, 0) << "player 2's Start closes what player 1 opened";

  SetUpFight();
  Battle.paused = 1;
  Battle.pauseCursor = 2;
  Press(Battle.P1, ButtonA);    // player 1 leaves for the title ...
  Press(Battle.P2, ButtonStart);  // ... while player 2 closes the menu
  BattleFrameStep();
  EXPECT_EQ(Shell.FadeOutRequest, 1);
  EXPECT_EQ(Battle.paused, 0);
  EXPECT_EQ(Battle.pauseCursor, 0);
}

TEST_F(Pause, TheMenuOpensOnlyWhileFighting) {
  for (int32_t phase : {Countdown, Finished}) {
    SetUpFight();
    Battle.battlePhase = phase;
    Press(Battle.P1, ButtonStart);
    BattleFrameStep();
    EXPECT_EQ(Battle.paused, 0) << "phase " << phase;
  }
}

TEST_F(Pause, TwoComputerPlayersCannotPauseByThemselves) {
  SetUpFight(BattleChoice{JohnDoe, JohnDoe, Normal, Cpu, Cpu});
  Press(Battle.P1, ButtonStart);
  Press(Battle.P2, ButtonStart);
  BattleFrameStep();
  EXPECT_EQ(Battle.paused, 0);
}

// --- with sounds and devices: the real main loop ------------------------------

namespace {

class PauseLoop : public fixture::GameTest {
 protected:
  void SetUp() override {
    fixture::GameTest::SetUp();
    fixture::Passes(3);  // everything loaded
  }

  void EnterFight(int32_t t1, int32_t t2) {
    Battle.P1.character = Battle.P2.character = JohnDoe;
    Battle.P1.controlType = Battle.P1.activeControlType = t1;
    Battle.P2.controlType = Battle.P2.activeControlType = t2;
    Select.StageCursor = 0;
    Select.SelectStep = 4;
    Shell.CurrentScene = SceneSelect;
    Shell.FadeOutRequest = 1;
    ASSERT_GT(fixture::RunUntil(500, [] { return Battle.battlePhase == Fighting; }), 0);
    platform::ClearRecording();
  }

  static int Plays(int32_t sound) { return fixture::CountCalls(platform::Call::PlaySoundMem, sound); }
  static void PadOne(int bits) { platform::SetScriptedInput(1, bits); }
};

}  // namespace

TEST_F(PauseLoop, SoundsOfTheMenu) {
  EnterFight(Keyboard, Keyboard);
  auto frame = [](std::initializer_list<int> buttons) {
    ReleaseAll(Battle.P1);
    for (int b : buttons) Press(Battle.P1, b);
    BattleFrameStep();
  };
  frame({ButtonStart});
  EXPECT_EQ(Plays(Assets.DecideSound), 1);

  // The select sound plays on every move, even while still playing.
  frame({ButtonDown});
  frame({ButtonDown});
  EXPECT_EQ(Plays(Assets.SelectSound), 2);

  // The decide sound is not restarted while it still plays.
  Battle.pauseCursor = 0;
  frame({ButtonA});
  EXPECT_EQ(Battle.paused, 0);
  EXPECT_EQ(Plays(Assets.DecideSound), 1);

  frame({ButtonStart});
  frame({ButtonStart});
  EXPECT_EQ(Plays(Assets.CancelSound), 1);
  EXPECT_EQ(Battle.paused, 0);
}

TEST_F(PauseLoop, TheWatcherOfTwoComputerPlayersUsesKeyboardAndPadOne) {
  EnterFight(Cpu, Cpu);
  fixture::Keys(0x2000);  // Space
  fixture::Pass();
  EXPECT_EQ(Battle.paused, 1);
  fixture::Keys(0);
  PadOne(PadDown);
  fixture::Pass();
  EXPECT_EQ(Battle.pauseCursor, 1);
  EXPECT_EQ(Battle.menuCursorY, 227);
  fixture::Pass();
  EXPECT_EQ(Battle.pauseCursor, 1) << "a held button is not pressed again";
  PadOne(PadDown | PadButton(9));  // cancel
  fixture::Pass();
  EXPECT_EQ(Battle.paused, 0);
  EXPECT_EQ(Battle.pauseCursor, 0);

  PadOne(0);
  fixture::Pass();
  PadOne(PadButton(10));
  fixture::Pass();
  EXPECT_EQ(Battle.paused, 1);
  PadOne(PadUp);
  fixture::Pass();
  EXPECT_EQ(Battle.pauseCursor, 2);
  PadOne(PadButton(3));  // confirm: to the title
  fixture::Pass();
  EXPECT_EQ(Shell.FadeOutRequest, 1);
  EXPECT_EQ(Battle.paused, 1);
}

TEST_F(PauseLoop, LeavingThroughTheMenuKeepsItOpenUntilTheFadeEnds) {
  EnterFight(Keyboard, Pad);
  fixture::Keys(0x2000);  // Space: Start
  fixture::Passes(2);
  ASSERT_EQ(Battle.paused, 1);
  fixture::Keys(PadDown);
  fixture::Passes(2);
  fixture::Keys(0x40);  // the C key: button A of a keyboard player
  fixture::Passes(2);
  ASSERT_EQ(Shell.FadeOutRequest, 1);
  const int passes = fixture::RunUntil(30, [] {
    if (Shell.CurrentScene == SceneBattle) EXPECT_EQ(Battle.paused, 1);
    return Shell.CurrentScene != SceneBattle;
  });
  EXPECT_GT(passes, 0);
  EXPECT_EQ(Shell.CurrentScene, SceneSelect);
}

// The controllers are not read while the screen fades, so a press held into
// the fade-out stays a fresh press for its whole length: it must not reopen
// and close the menu, nor let the fight run on and use items frame after
// frame.
TEST_F(PauseLoop, PressesHeldIntoTheFadeOutAreNotTakenOnEveryFrame) {
  EnterFight(Keyboard, Pad);
  Battle.P2.selectedItem = Barrier;
  Battle.P2.itemCount[Barrier] = 5;
  // Start, Down, confirm (button 2) and the item (button 1), all at once.
  PadOne(PadButton(9) | PadDown | PadButton(2) | PadButton(1));
  ASSERT_GT(fixture::RunUntil(5, [] { return Shell.FadeOutRequest == 1; }), 0);
  const int barriers = Battle.P2.itemCount[Barrier];
  const int passes = fixture::RunUntil(40, [] {
    if (Shell.CurrentScene == SceneBattle) EXPECT_EQ(Battle.paused, 1);
    return Shell.CurrentScene != SceneBattle;
  });
  EXPECT_GT(passes, 0);
  EXPECT_EQ(Battle.P2.itemCount[Barrier], barriers) << "no item used during the fade";
  EXPECT_GE(Battle.P1.holdFrames[ButtonC], -1);
}
