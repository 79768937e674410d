// The selection screen played through the real main loop: the step graph,
// the refusal of two keyboard players, character choice for every mix of
// human and computer players, the random cell, the overlay that gates input,
// and the stage resolution with the rematch after a random stage.
#include <gtest/gtest.h>

#include <set>

#include "app/catalogue.h"
#include "app/shell_state.h"
#include "battle/state/battle_state.h"
#include "screens/select_state.h"
#include "support/fixture_assets.h"
#include "support/game_fixture.h"
#include "support/screens_driving.h"

using fixture::FullAssetRoot;
using fixture::GameTest;
using fixture::Keys;
using fixture::Pass;
using fixture::Passes;
using fixture::RunUntil;
using fixture::StartGame;
using fixture::StopGame;
using namespace screens_test;
using platform::Call;

namespace {

class SelectScreen : public GameTest {
 protected:
  // The fade colour drawn by the last pass.
  static int LastFadeColour() {
    for (int i = platform::RecordedCount() - 1; i >= 0; --i) {
      const auto& c = platform::Recorded(i);
      if (c.call == Call::DrawBox && c.x == 0 && c.y == 0 && c.x2 == 640 && c.y2 == 480) return c.color;
    }
    return -1;
  }
};

// The character in each cell of the grid (-1: the random cell).
constexpr int Grid[2][6] = {{0, 1, 2, 3, 4, 5}, {6, 7, 8, 9, 10, -1}};

}  // namespace

TEST_F(SelectScreen, StepGraphForwardAndBack) {
  OpenSelect();

  // Step 0: the arrows edit player 1's type; only a confirm copies it.
  Tap(KeyboardDevice, KeyRight);
  EXPECT_EQ(Battle.P1.activeControlType, Pad);
  EXPECT_EQ(Battle.P1.controlType, Keyboard);
  platform::ClearRecording();
  Tap(KeyboardDevice, KeySpace);
  EXPECT_EQ(Select.SelectStep, 1);
  EXPECT_EQ(Battle.P1.controlType, Pad);
  EXPECT_EQ(Plays(Assets.DecideSound), 1);

  // Step 1 edits player 2; cancel goes back to step 0 and keeps both types.
  Tap(KeyboardDevice, KeyRight);
  EXPECT_EQ(Battle.P2.activeControlType, Pad);
  platform::ClearRecording();
  Tap(KeyboardDevice, KeyEsc);
  EXPECT_EQ(Select.SelectStep, 0);
  EXPECT_EQ(Plays(Assets.CancelSound), 1);
  EXPECT_EQ(Shell.FadeOutRequest, 0);
  EXPECT_EQ(Battle.P1.activeControlType, Pad);
  EXPECT_EQ(Battle.P1.controlType, Pad);
  EXPECT_EQ(Battle.P2.activeControlType, Pad) << "cancel on step 1 keeps the types";

  // Forward to the characters: both types copied, the overlay goes away.
  TapKeys({KeySpace, KeySpace});
  EXPECT_EQ(Select.SelectStep, 2);
  EXPECT_EQ(Select.SelectOverlayTarget, 0);
  EXPECT_EQ(Battle.P1.controlType, Pad);
  EXPECT_EQ(Battle.P2.controlType, Pad);
  ASSERT_TRUE(WaitForSelectInput());

  // A pad player cancels with button 3 before anyone has chosen: back to
  // step 1 with the overlay coming back.
  Tap(Pad1Device, PadCancel);
  EXPECT_EQ(Select.SelectStep, 1);
  EXPECT_EQ(Select.SelectOverlayTarget, 1);
  ASSERT_TRUE(WaitForSelectInput());

  // Cancel on step 0 fades to the title through black.
  TapKeys({KeyEsc});
  ASSERT_EQ(Select.SelectStep, 0);
  platform::ClearRecording();
  Tap(KeyboardDevice, KeyEsc);
  EXPECT_EQ(Shell.FadeOutRequest, 1);
  EXPECT_EQ(Select.SelectStep, 0);
  EXPECT_EQ(Select.SelectOverlayTarget, 0);
  EXPECT_EQ(Plays(Assets.CancelSound), 1);
  EXPECT_EQ(LastFadeColour(), Shell.ColorBlack);
  ASSERT_GT(RunUntil(20, [] { return Shell.CurrentScene == SceneTitle; }), 0);
  EXPECT_EQ(Battle.P1.controlType, Keyboard);
  EXPECT_EQ(Battle.P2.controlType, Keyboard);
}

TEST_F(SelectScreen, ControlTypesWrapAroundBothWays) {
  OpenSelect();
  struct Case {
    int key, before, after;
  } cases[] = {
      {KeyLeft, Keyboard, Cpu}, {KeyRight, Cpu, Keyboard}, {KeyRight, Keyboard, Pad}, {KeyLeft, Pad, Keyboard},
  };
  for (const Case& c : cases) {
    Battle.P1.activeControlType = c.before;
    platform::ClearRecording();
    Tap(KeyboardDevice, c.key);
    EXPECT_EQ(Battle.P1.activeControlType, c.after) << "from " << c.before;
    EXPECT_EQ(Plays(Assets.SelectSound), 1);
  }
}

TEST_F(SelectScreen, TwoKeyboardPlayersAreRefused) {
  OpenSelect();
  Tap(KeyboardDevice, KeySpace);
  ASSERT_EQ(Select.SelectStep, 1);

  platform::ClearRecording();
  Tap(KeyboardDevice, KeySpace);
  EXPECT_EQ(Select.SelectStep, 1) << "keyboard + keyboard must not pass";
  EXPECT_EQ(Plays(Assets.NgSound), 1);
  EXPECT_EQ(Plays(Assets.DecideSound), 0);

  // Pressed again while the refusal still sounds: not restarted.
  Tap(KeyboardDevice, KeySpace);
  EXPECT_EQ(Plays(Assets.NgSound), 1) << "NgSound restarted while playing";
  Passes(fixture::FixtureSoundFrames + 2);
  Tap(KeyboardDevice, KeySpace);
  EXPECT_EQ(Plays(Assets.NgSound), 2) << "NgSound not played again once it had ended";
  EXPECT_EQ(Select.SelectStep, 1);

  // Any other type for player 2 passes.
  Tap(KeyboardDevice, KeyLeft);
  Tap(KeyboardDevice, KeySpace);
  EXPECT_EQ(Select.SelectStep, 2);
  EXPECT_EQ(Battle.P2.controlType, Cpu);
}

// One human and one computer player, either way round, the human on the
// keyboard or a pad: the human picks with their own controller, then the
// shared menu input picks for the computer player.
TEST_F(SelectScreen, HumanPicksFirstThenTheMenuPicksForTheComputer) {
  struct Case {
    int p1Type, p2Type;
  } cases[] = {{Keyboard, Cpu}, {Cpu, Keyboard}, {Pad, Cpu}, {Cpu, Pad}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "types " << c.p1Type << ", " << c.p2Type);
    StopGame();
    StartGame(FullAssetRoot());
    OpenSelect();
    ChooseControlTypes(c.p1Type, c.p2Type);
    Fighter& human = c.p1Type == Cpu ? Battle.P2 : Battle.P1;
    Fighter& cpu = c.p1Type == Cpu ? Battle.P1 : Battle.P2;
    const bool humanOnKeyboard = human.controlType == Keyboard;
    // With the other player on the computer, a pad player reads pad 1.
    const int device = humanOnKeyboard ? KeyboardDevice : Pad1Device;
    const int confirm = humanOnKeyboard ? KeySpace : PadConfirm;
    const int cancel = humanOnKeyboard ? KeyEsc : PadCancel;
    const int cpuColumn = cpu.selectColumn;
    const int humanColumn = human.selectColumn;

    // Before the human has chosen, the menu input leaves the computer alone
    // (Space is also a keyboard player's own confirm, so only a pad player's
    // game can try it here).
    Tap(KeyboardDevice, KeyRight);
    if (!humanOnKeyboard) Tap(KeyboardDevice, KeySpace);
    EXPECT_EQ(cpu.selectColumn, cpuColumn);
    EXPECT_EQ(cpu.characterChosen, 0);
    EXPECT_EQ(human.characterChosen, 0);
    const int humanMoved = humanOnKeyboard ? 1 : 0;
    EXPECT_EQ(human.selectColumn, humanColumn + humanMoved);

    // The human picks with their own controller.
    Tap(device, KeyDown);
    Tap(device, KeyRight);
    platform::ClearRecording();
    Tap(device, confirm);
    ASSERT_EQ(human.characterChosen, 1);
    EXPECT_EQ(Plays(Assets.DecideSound), 1);
    const int humanCharacter = Grid[1][humanColumn + humanMoved + 1];
    EXPECT_EQ(human.character, humanCharacter);
    EXPECT_EQ(Select.SelectStep, 2);

    // Now the arrows and Space pick for the computer player.
    Tap(KeyboardDevice, KeyDown);
    Tap(KeyboardDevice, KeyRight);
    EXPECT_EQ(cpu.selectRow, 1);
    EXPECT_EQ(cpu.selectColumn, cpuColumn + 1);
    EXPECT_EQ(human.character, humanCharacter) << "the menu input moved the human's cursor";
    platform::ClearRecording();
    Tap(KeyboardDevice, KeySpace);
    EXPECT_EQ(cpu.characterChosen, 1);
    EXPECT_EQ(cpu.character, Grid[1][cpuColumn + 1]);
    EXPECT_EQ(Plays(Assets.DecideSound), 1);
    EXPECT_EQ(Select.SelectStep, 3);
    EXPECT_EQ(Select.SelectOverlayTarget, 1);
    ASSERT_TRUE(WaitForSelectInput());

    // The human cancels on the stage step: only the human's pick is released.
    Tap(device, cancel);
    EXPECT_EQ(Select.SelectStep, 2);
    EXPECT_EQ(human.characterChosen, 0);
    EXPECT_EQ(cpu.characterChosen, 1);
    ASSERT_TRUE(WaitForSelectInput());
    // The human's new pick releases the computer's, which is then picked again.
    Tap(device, confirm);
    EXPECT_EQ(human.characterChosen, 1);
    EXPECT_EQ(cpu.characterChosen, 0);
    EXPECT_EQ(Select.SelectStep, 2);
    Tap(KeyboardDevice, KeySpace);
    EXPECT_EQ(Select.SelectStep, 3);
    ASSERT_TRUE(WaitForSelectInput());

    // The human drives the stage cursor and starts the battle.
    platform::ClearRecording();
    Tap(device, KeyRight);
    EXPECT_EQ(Select.StageCursor, 1);
    Tap(device, confirm);
    EXPECT_EQ(Select.SelectStep, 4);
    EXPECT_EQ(Shell.FadeOutRequest, 1);
    EXPECT_EQ(Plays(Assets.BattleStartSound), 1);
    EXPECT_EQ(LastFadeColour(), Shell.ColorWhite);
    EXPECT_GT(RunUntil(20, [] { return Shell.CurrentScene == SceneBattle; }), 0);
    EXPECT_EQ(Battle.StageChoice, 1);
  }
}

TEST_F(SelectScreen, HumanMayReleaseTheComputersPickWithTheMenuCancelOnlyBeforeChoosing) {
  // Player 1 on a pad, player 2 on the computer: after a cancel on the stage
  // step the computer's pick stands; Esc releases it while the human has not
  // chosen.
  OpenSelect();
  ChooseControlTypes(Pad, Cpu);
  Tap(Pad1Device, PadConfirm);
  Tap(KeyboardDevice, KeySpace);
  ASSERT_EQ(Select.SelectStep, 3);
  ASSERT_TRUE(WaitForSelectInput());
  Tap(Pad1Device, PadCancel);
  ASSERT_TRUE(WaitForSelectInput());
  ASSERT_EQ(Battle.P2.characterChosen, 1);
  platform::ClearRecording();
  Tap(KeyboardDevice, KeyEsc);
  EXPECT_EQ(Battle.P2.characterChosen, 0);
  EXPECT_EQ(Plays(Assets.CancelSound), 1);
  EXPECT_EQ(Select.SelectStep, 2);

  // A human's own cancel after choosing releases only their pick.
  Tap(Pad1Device, PadConfirm);
  ASSERT_EQ(Battle.P1.characterChosen, 1);
  Tap(Pad1Device, PadCancel);
  EXPECT_EQ(Battle.P1.characterChosen, 0);
  EXPECT_EQ(Select.SelectStep, 2);
}

TEST_F(SelectScreen, TwoHumansPickEachWithTheirOwnController) {
  OpenSelect();
  ChooseControlTypes(Keyboard, Pad);
  // Player 2 is the only pad player: it reads pad 1.
  Tap(KeyboardDevice, KeyRight);
  Tap(Pad1Device, KeyDown);
  EXPECT_EQ(Battle.P1.selectColumn, 1);
  EXPECT_EQ(Battle.P2.selectRow, 1);
  EXPECT_EQ(Battle.P2.selectColumn, 1) << "the keyboard moved player 2";
  Tap(KeyboardDevice, KeySpace);
  EXPECT_EQ(Battle.P1.characterChosen, 1);
  EXPECT_EQ(Select.SelectStep, 2);
  // After choosing, the player's arrows move nothing.
  Tap(KeyboardDevice, KeyRight);
  EXPECT_EQ(Battle.P1.selectColumn, 1);
  Tap(Pad1Device, PadConfirm);
  EXPECT_EQ(Select.SelectStep, 3);
  EXPECT_EQ(Battle.P1.character, Knuckrow);
  EXPECT_EQ(Battle.P2.character, Gears);
  ASSERT_TRUE(WaitForSelectInput());
  // Either human moves the stage cursor.
  Tap(KeyboardDevice, KeyLeft);
  Tap(Pad1Device, KeyLeft);
  EXPECT_EQ(Select.StageCursor, 6);
}

TEST_F(SelectScreen, TwoComputerPlayersAreChosenWithTheMenuInput) {
  OpenSelect();
  ChooseControlTypes(Cpu, Cpu);

  // Player 1 first, then player 2.
  Tap(KeyboardDevice, KeyRight);
  EXPECT_EQ(Battle.P1.selectColumn, 1);
  Tap(KeyboardDevice, KeySpace);
  EXPECT_EQ(Battle.P1.characterChosen, 1);
  Tap(KeyboardDevice, KeyDown);
  EXPECT_EQ(Battle.P2.selectRow, 1);
  EXPECT_EQ(Battle.P1.selectRow, 0);

  // Esc while driving player 2 releases player 1.
  platform::ClearRecording();
  Tap(KeyboardDevice, KeyEsc);
  EXPECT_EQ(Battle.P1.characterChosen, 0);
  EXPECT_EQ(Plays(Assets.CancelSound), 1);
  EXPECT_EQ(Select.SelectStep, 2);

  TapKeys({KeySpace, KeySpace});
  EXPECT_EQ(Select.SelectStep, 3);
  EXPECT_EQ(Battle.P1.character, Knuckrow);
  EXPECT_EQ(Battle.P2.character, Gears);
  ASSERT_TRUE(WaitForSelectInput());

  // The stage cursor wraps both ways.
  Tap(KeyboardDevice, KeyLeft);
  EXPECT_EQ(Select.StageCursor, 7);
  Tap(KeyboardDevice, KeyRight);
  EXPECT_EQ(Select.StageCursor, 0);

  // Esc on the stage step releases both characters.
  Tap(KeyboardDevice, KeyEsc);
  EXPECT_EQ(Select.SelectStep, 2);
  EXPECT_EQ(Select.SelectOverlayTarget, 0);
  EXPECT_EQ(Battle.P1.characterChosen, 0);
  EXPECT_EQ(Battle.P2.characterChosen, 0);
  ASSERT_TRUE(WaitForSelectInput());

  // Esc while driving player 1 goes back to player 2's control type.
  Tap(KeyboardDevice, KeyEsc);
  EXPECT_EQ(Select.SelectStep, 1);
  EXPECT_EQ(Select.SelectOverlayTarget, 1);
  ASSERT_TRUE(WaitForSelectInput());

  // Pad 1's button 10 confirms like Space on the shared menu input.
  Tap(Pad1Device, 0x2000);
  ASSERT_TRUE(WaitForSelectInput());
  TapKeys({KeySpace, KeySpace});
  ASSERT_TRUE(WaitForSelectInput());
  platform::ClearRecording();
  Tap(KeyboardDevice, KeySpace);
  EXPECT_EQ(Select.SelectStep, 4);
  EXPECT_EQ(Shell.FadeOutRequest, 1);
  EXPECT_EQ(Plays(Assets.BattleStartSound), 1);
  EXPECT_GT(RunUntil(20, [] { return Shell.CurrentScene == SceneBattle; }), 0);
}

TEST_F(SelectScreen, RandomCellChangesEveryThreeFramesAndKeepsTheConfirmedOne) {
  OpenSelect();
  ChooseControlTypes(Keyboard, Cpu);
  Tap(KeyboardDevice, KeyDown);
  Tap(KeyboardDevice, KeyLeft);
  ASSERT_EQ(Battle.P1.selectRow, 1);
  ASSERT_EQ(Battle.P1.selectColumn, 5);

  int changes = 0;
  std::set<int> seen;
  for (int i = 0; i < 60; ++i) {
    const int before = Battle.P1.character;
    platform::ClearRecording();
    Pass();
    // Player 1's update sees the counter before player 2's adds one.
    const bool drawPass = (Select.SelectRouletteCounter - 1) % 3 == 0;
    if (Battle.P1.character != before) {
      ++changes;
      EXPECT_TRUE(drawPass) << "the random cell changed off its three-frame beat";
    }
    seen.insert(Battle.P1.character);
    EXPECT_GE(FindImage(Assets.CharacterIconImages[before], 3, 283), 0) << "the icon shows another character";
    EXPECT_EQ(Battle.P2.character, Knuckrow) << "player 2's cell is not random";
  }
  EXPECT_GE(changes, 10) << "twenty draws should change the character most of the time";
  EXPECT_GE(seen.size(), 5u);

  // Confirming keeps the character shown at that moment, for good.
  const int shown = Battle.P1.character;
  Battle.P1.holdFrames[ButtonStart] = 1;
  Pass();
  ASSERT_EQ(Battle.P1.characterChosen, 1);
  for (int i = 0; i < 30; ++i) {
    Pass();
    ASSERT_EQ(Battle.P1.character, shown);
  }
  EXPECT_EQ(Battle.P1.selectIconAlpha, 255);
}

// A step takes input only once the overlay has arrived: gone (alpha 0) on the
// character step, fully shown (255) on the control-type and stage steps.
TEST_F(SelectScreen, InputIsIgnoredUntilTheOverlayHasArrived) {
  OpenSelect();
  Tap(KeyboardDevice, KeySpace);
  Tap(KeyboardDevice, KeyLeft);  // player 2 on the computer
  ASSERT_EQ(Battle.P2.activeControlType, Cpu);

  // Presses player 1's Right for exactly one pass, from the previous read.
  auto pressP1Right = [] { Battle.P1.holdFrames[ButtonRight] = 1; };
  // A new press of Right on the menu input in every pass.
  auto pressMenuRight = [] {
    Shell.MenuButtons = 0;
    Keys(KeyRight);
  };

  // Runs passes with a press in each; returns the first pass (counted from
  // 1) in which the press took effect, checking that it took effect exactly
  // when the overlay had arrived at the start of the pass.
  auto firstAccepted = [](auto press, auto value, int arrived) {
    for (int pass = 1; pass <= 12; ++pass) {
      const int alphaBefore = Select.SelectOverlayAlpha;
      const int before = value();
      press();
      Pass();
      const bool accepted = value() != before;
      EXPECT_EQ(accepted, alphaBefore == arrived) << "pass " << pass << ", overlay " << alphaBefore;
      if (accepted) return pass;
    }
    return -1;
  };

  // Step 1 to step 2: 255 down to 0 at 40 a frame.
  Keys(KeySpace);
  Pass();
  Keys(0);
  ASSERT_EQ(Select.SelectStep, 2);
  EXPECT_EQ(firstAccepted(pressP1Right, [] { return Battle.P1.selectColumn; }, 0), 7);

  // Step 2 back to step 1 (the cancel before anyone chose): 0 up to 255.
  Battle.P1.holdFramesSelect = 1;
  Pass();
  ASSERT_EQ(Select.SelectStep, 1);
  EXPECT_EQ(firstAccepted(pressMenuRight, [] { return Battle.P2.activeControlType; }, 255), 7);
  Keys(0);
  Pass();
  Battle.P2.activeControlType = Cpu;
  Keys(KeySpace);
  Pass();
  Keys(0);
  ASSERT_TRUE(WaitForSelectInput());

  // Step 2 to step 3: 0 up to 255.
  Battle.P1.holdFrames[ButtonStart] = 1;
  Pass();
  Tap(KeyboardDevice, KeySpace);
  ASSERT_EQ(Select.SelectStep, 3);
  const int alreadyMoving = Select.SelectOverlayAlpha;
  EXPECT_GT(alreadyMoving, 0);
  EXPECT_LT(alreadyMoving, 255);
  EXPECT_GT(firstAccepted(pressP1Right, [] { return Select.StageCursor; }, 255), 0);
}

TEST_F(SelectScreen, NothingIsTakenWhileTheScreenFades) {
  OpenSelect();
  Tap(KeyboardDevice, KeyEsc);
  ASSERT_EQ(Shell.FadeOutRequest, 1);
  Keys(KeyRight);
  Pass();
  EXPECT_EQ(Battle.P1.activeControlType, Keyboard);
}

// Stage cursors 6 (random panels) and 7 (random stage) through the real
// loop, then a rematch from the result screen after each.
TEST_F(SelectScreen, RandomStagesAndTheRematchAfterThem) {
  struct Case {
    int cursor;
    uint32_t seed;
  } cases[] = {{6, 3}, {7, 3}, {7, 11}, {7, 29}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage cursor " << c.cursor << ", seed " << c.seed);
    StopGame();
    StartGame(FullAssetRoot(), c.seed);
    OpenSelect();
    ChooseControlTypes(Cpu, Cpu);
    TapKeys({KeySpace, KeySpace});
    ASSERT_TRUE(WaitForSelectInput());
    for (int i = 0; i < 8 - c.cursor; ++i) Tap(KeyboardDevice, KeyLeft);
    ASSERT_EQ(Select.StageCursor, c.cursor);
    Tap(KeyboardDevice, KeySpace);
    ASSERT_GT(RunUntil(20, [] { return Shell.CurrentScene == SceneBattle; }), 0);

    const int stage = Battle.StageChoice;
    ASSERT_GE(stage, 0);
    ASSERT_LE(stage, 6);
    if (c.cursor == 6) EXPECT_EQ(stage, 6);
    ASSERT_GE(Battle.battleStage, 0);
    ASSERT_LE(Battle.battleStage, 5);
    if (stage < 6) EXPECT_EQ(Battle.battleStage, stage) << "a drawn stage uses one kind for both";

    // Rematches: the stage stays; the random-panel stage draws a new
    // background each time, any other keeps its background.
    std::set<int> backgrounds = {Battle.battleStage};
    const int firstBackground = Battle.battleStage;
    for (int round = 0; round < 8; ++round) {
      Passes(20);
      Battle.battlePhase = Finished;
      Battle.P1.won = 1;
      Shell.FadeOutRequest = 1;
      ASSERT_GT(RunUntil(40, [] { return Shell.CurrentScene == SceneResult && Shell.FadeAlpha == 0; }), 0);
      ASSERT_EQ(Battle.pauseCursor, 0);
      Pass();  // the first menu read there forgets the Space of the last confirm
      Tap(KeyboardDevice, KeySpace);
      ASSERT_GT(RunUntil(20, [] { return Shell.CurrentScene == SceneBattle; }), 0);
      EXPECT_EQ(Battle.StageChoice, stage);
      backgrounds.insert(Battle.battleStage);
      if (stage != 6 || c.cursor == 7) EXPECT_EQ(Battle.battleStage, firstBackground);
    }
    if (c.cursor == 6) EXPECT_GE(backgrounds.size(), 2u) << "the random-panel stage kept its background";
  }
}

TEST_F(SelectScreen, SelectionMusicLoopsOnlyHere) {
  OpenSelect();
  platform::ClearRecording();
  Passes(30);
  EXPECT_EQ(Plays(Assets.CharacterSelectBgm), 0) << "restarted while still playing";
  StopSoundMem(Assets.CharacterSelectBgm);
  Pass();
  ASSERT_EQ(Plays(Assets.CharacterSelectBgm), 1);
  for (int i = 0; i < platform::RecordedCount(); ++i) {
    const auto& c = platform::Recorded(i);
    if (c.call == Call::PlaySoundMem && c.handle == Assets.CharacterSelectBgm) {
      EXPECT_EQ(c.playType, PlayLoop);
      EXPECT_EQ(c.fromStart, 1);
    }
  }
}

// Confirm and cancel in the same read, on every step: the confirm is taken,
// the cancel dropped, only the confirm's sound plays, and the screen goes on
// taking input (or, on the stage step, goes into the battle).
TEST_F(SelectScreen, ConfirmAndCancelInOneReadTakeTheConfirmOnEveryStep) {
  constexpr int KeysBoth = KeySpace | KeyEsc;
  constexpr int PadMenuBoth = 0x2000 | 0x1000;  // pad 1 buttons 10 and 9 on the menu input
  constexpr int PadOwnBoth = PadConfirm | PadCancel;
  struct Case {
    const char* what;
    int step;              // the step the double press arrives on
    int p1Type, p2Type;    // control types (on step 1: the types being edited)
    int chosenBefore;      // characters chosen before the press (step 2, both computer)
    int device, bits;      // the press
    int secondDevice, secondBits;  // pressed in the same read on another device, or -1
    int stepAfter, targetAfter;
    int chosen1After, chosen2After;
    int decide, cancel, ng, battleStart;
  } cases[] = {
      {"step 0, keyboard", 0, Keyboard, Keyboard, 0, KeyboardDevice, KeysBoth, -1, 0,
       1, 1, 0, 0, 1, 0, 0, 0},
      {"step 1, keyboard", 1, Keyboard, Cpu, 0, KeyboardDevice, KeysBoth, -1, 0,
       2, 0, 0, 0, 1, 0, 0, 0},
      {"step 1, pad 1's cancel with Space", 1, Pad, Cpu, 0, Pad1Device, 0x1000, KeyboardDevice, KeySpace,
       2, 0, 0, 0, 1, 0, 0, 0},
      {"step 1, pad 1's menu buttons", 1, Cpu, Pad, 0, Pad1Device, PadMenuBoth, -1, 0,
       2, 0, 0, 0, 1, 0, 0, 0},
      {"step 1, two keyboards refused", 1, Keyboard, Keyboard, 0, KeyboardDevice, KeysBoth, -1, 0,
       1, 1, 0, 0, 0, 0, 1, 0},
      {"step 2, keyboard player", 2, Keyboard, Cpu, 0, KeyboardDevice, KeysBoth, -1, 0,
       2, 0, 1, 0, 1, 0, 0, 0},
      {"step 2, pad player", 2, Cpu, Pad, 0, Pad1Device, PadOwnBoth, -1, 0,
       2, 0, 0, 1, 1, 0, 0, 0},
      {"step 2, two keyboard/pad humans", 2, Pad, Keyboard, 0, KeyboardDevice, KeysBoth, -1, 0,
       2, 0, 0, 1, 1, 0, 0, 0},
      {"step 2, both computer, for player 1", 2, Cpu, Cpu, 0, KeyboardDevice, KeysBoth, -1, 0,
       2, 0, 1, 0, 1, 0, 0, 0},
      {"step 2, both computer, for player 2", 2, Cpu, Cpu, 1, KeyboardDevice, KeysBoth, -1, 0,
       3, 1, 1, 1, 1, 0, 0, 0},
      {"step 3, both computer", 3, Cpu, Cpu, 0, KeyboardDevice, KeysBoth, -1, 0,
       4, 0, 1, 1, 0, 0, 0, 1},
      {"step 3, keyboard player", 3, Keyboard, Cpu, 0, KeyboardDevice, KeysBoth, -1, 0,
       4, 0, 1, 1, 0, 0, 0, 1},
      {"step 3, pad player", 3, Pad, Cpu, 0, Pad1Device, PadOwnBoth, -1, 0,
       4, 0, 1, 1, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StopGame();
    StartGame(FullAssetRoot());
    OpenSelect();
    switch (c.step) {
      case 0:
        break;
      case 1:
        for (int i = 0; i < c.p1Type; ++i) Tap(KeyboardDevice, KeyRight);
        Tap(KeyboardDevice, KeySpace);
        ASSERT_TRUE(WaitForSelectInput());
        for (int i = 0; i < c.p2Type; ++i) Tap(KeyboardDevice, KeyRight);
        break;
      case 2:
        ChooseControlTypes(c.p1Type, c.p2Type);
        for (int i = 0; i < c.chosenBefore; ++i) Tap(KeyboardDevice, KeySpace);
        break;
      case 3:
        ChooseControlTypes(c.p1Type, c.p2Type);
        // The human's own confirm, then the menu's confirm for the computer
        // (or both computer players through the menu).
        Tap(c.p1Type == Pad ? Pad1Device : KeyboardDevice, c.p1Type == Pad ? PadConfirm : KeySpace);
        Tap(KeyboardDevice, KeySpace);
        ASSERT_TRUE(WaitForSelectInput());
        break;
    }
    ASSERT_EQ(Select.SelectStep, c.step);

    // Both buttons go down in the same read and stay down for the player's
    // own controller to see them too.
    platform::ClearRecording();
    platform::SetScriptedInput(c.device, c.bits);
    if (c.secondDevice >= 0) platform::SetScriptedInput(c.secondDevice, c.secondBits);
    Pass();
    Pass();
    platform::SetScriptedInput(c.device, 0);
    if (c.secondDevice >= 0) platform::SetScriptedInput(c.secondDevice, 0);
    Pass();

    EXPECT_EQ(Select.SelectStep, c.stepAfter);
    EXPECT_EQ(Select.SelectOverlayTarget, c.targetAfter);
    EXPECT_EQ(Battle.P1.characterChosen, c.chosen1After);
    EXPECT_EQ(Battle.P2.characterChosen, c.chosen2After);
    EXPECT_EQ(Plays(Assets.DecideSound), c.decide);
    EXPECT_EQ(Plays(Assets.CancelSound), c.cancel) << "the cancel of the same read was taken too";
    EXPECT_EQ(Plays(Assets.NgSound), c.ng);
    EXPECT_EQ(Plays(Assets.BattleStartSound), c.battleStart);

    if (c.stepAfter == 4) {
      EXPECT_GT(RunUntil(20, [] { return Shell.CurrentScene == SceneBattle; }), 0);
      continue;
    }
    EXPECT_EQ(Shell.FadeOutRequest, 0);
    if (!WaitForSelectInput()) {
      ADD_FAILURE() << "the screen no longer takes input";
      continue;
    }
    // And a plain cancel on the same device still works from there.
    platform::ClearRecording();
    Tap(c.device, c.device == KeyboardDevice ? KeyEsc : PadCancel);
    EXPECT_EQ(Plays(Assets.CancelSound), 1) << "a cancel did nothing after the double press";
  }
}

// A pad type is refused with the NG sound while the pad that player would
// read is not plugged in, and accepted once it is: player 1 reads pad 1,
// player 2 reads pad 2 when player 1 is on a pad too, else pad 1.
TEST_F(SelectScreen, PadTypeRefusedWhileItsPadIsUnplugged) {
  struct Case {
    const char* what;
    int step;          // the step the pad type is confirmed on
    int p1Type, p2Type;
    int unplugged;     // pad 1 or 2
    bool refused;
  } cases[] = {
      {"player 1 on pad 1, missing", 0, Pad, Keyboard, 1, true},
      {"player 1 on pad 1, pad 2 missing", 0, Pad, Keyboard, 2, false},
      {"player 1 on the keyboard, no pads", 0, Keyboard, Keyboard, 1, false},
      {"player 2 alone on pad 1, missing", 1, Keyboard, Pad, 1, true},
      {"player 2 alone on pad 1, pad 2 missing", 1, Cpu, Pad, 2, false},
      {"player 2 on pad 2, missing", 1, Pad, Pad, 2, true},
      {"player 2 on the computer, no pads", 1, Keyboard, Cpu, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StopGame();
    StartGame(FullAssetRoot());
    OpenSelect();
    if (c.step == 1) {
      for (int i = 0; i < c.p1Type; ++i) Tap(KeyboardDevice, KeyRight);
      Tap(KeyboardDevice, KeySpace);
      ASSERT_TRUE(WaitForSelectInput());
    }
    const int edited = c.step == 0 ? c.p1Type : c.p2Type;
    for (int i = 0; i < edited; ++i) Tap(KeyboardDevice, KeyRight);
    platform::SetScriptedPadConnected(c.unplugged, false);

    platform::ClearRecording();
    Tap(KeyboardDevice, KeySpace);
    if (!c.refused) {
      EXPECT_EQ(Select.SelectStep, c.step + 1);
      EXPECT_EQ(Plays(Assets.NgSound), 0);
      continue;
    }
    EXPECT_EQ(Select.SelectStep, c.step) << "the type was accepted with its pad missing";
    EXPECT_EQ(Plays(Assets.NgSound), 1);
    EXPECT_EQ(Plays(Assets.DecideSound), 0);
    Tap(KeyboardDevice, KeySpace);
    EXPECT_EQ(Plays(Assets.NgSound), 1) << "NgSound restarted while playing";

    // Plugged in, the same choice passes.
    platform::SetScriptedPadConnected(c.unplugged, true);
    platform::ClearRecording();
    Tap(KeyboardDevice, KeySpace);
    EXPECT_EQ(Select.SelectStep, c.step + 1);
    EXPECT_EQ(Plays(Assets.DecideSound), 1);
    EXPECT_EQ(Battle.P1.controlType, c.p1Type);
    if (c.step == 1) EXPECT_EQ(Battle.P2.controlType, c.p2Type);
  }
}

// With nobody on the keyboard, Esc backs out of the character step while
// nobody has chosen, so a pad that stops answering there leaves a way back.
// Everything else of the step keeps its old rules.
TEST_F(SelectScreen, KeyboardBacksOutOfTheCharacterStepWhenNobodyIsOnIt) {
  struct Case {
    const char* what;
    int p1Type, p2Type;
    int choosePad;  // before Esc: a tap of pad 1's confirm (0 for none)
    int stepAfter;
    int cancels;    // cancel sounds of the Esc
  } cases[] = {
      {"pad and computer", Pad, Cpu, 0, 1, 1},
      {"computer and pad", Cpu, Pad, 0, 1, 1},
      {"two pads", Pad, Pad, 0, 1, 1},
      // Once the pad player has chosen, Esc does what it did: nothing while
      // the computer player waits for its pick.
      {"pad and computer, the pad player chose", Pad, Cpu, PadConfirm, 2, 0},
      // A keyboard player still backs out with their own Esc.
      {"keyboard and pad", Keyboard, Pad, 0, 1, 1},
      // Two computer players: the menu's Esc backs out as it always did.
      {"two computers", Cpu, Cpu, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StopGame();
    StartGame(FullAssetRoot());
    OpenSelect();
    ChooseControlTypes(c.p1Type, c.p2Type);
    if (c.choosePad) Tap(Pad1Device, c.choosePad);
    // The pads stop answering: unplugged after their types were accepted.
    platform::SetScriptedPadConnected(1, false);
    platform::SetScriptedPadConnected(2, false);

    platform::ClearRecording();
    Tap(KeyboardDevice, KeyEsc);
    EXPECT_EQ(Select.SelectStep, c.stepAfter);
    EXPECT_EQ(Plays(Assets.CancelSound), c.cancels);
    if (c.stepAfter == 1) {
      EXPECT_EQ(Select.SelectOverlayTarget, 1);
      ASSERT_TRUE(WaitForSelectInput());
      // And from there the keyboard changes player 2's type.
      const int before = Battle.P2.activeControlType;
      Tap(KeyboardDevice, KeyLeft);
      EXPECT_NE(Battle.P2.activeControlType, before);
    }
  }
}
