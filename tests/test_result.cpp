// The result screen: the winner's portrait or the draw, the caption, the
// three-entry menu, who may drive it, and where each entry leads.
#include <gtest/gtest.h>

#include "app/catalogue.h"
#include "app/shell_state.h"
#include "battle/state/battle_state.h"
#include "input/virtual_controller.h"
#include "support/fixture_assets.h"
#include "support/game_fixture.h"
#include "support/screens_driving.h"

using fixture::GameTest;
using fixture::Keys;
using fixture::Pass;
using fixture::Passes;
using fixture::RunUntil;
using namespace screens_test;
using platform::Call;

namespace {

// Puts the game straight onto the result screen. Open fakes the battle's outcome and control
// types. LastFadeColour reads the fade colour back from the recorded draw calls.
class ResultScreen : public GameTest {
 protected:
  // Opens the result screen after a battle with these control types, with
  // the fade over so that it takes input at once. Table cases reopen it in
  // the same game instead of starting the program again.
  void Open(int p1Type, int p2Type, int p1Won = 1, int p2Won = 0) {
    // Waits only on the first Open of a game: up to 100 passes for boot to reach a title screen
    // whose fade has ended. Later table cases find the scene elsewhere and skip this.
    if (Shell.CurrentScene == SceneBoot) {
      ASSERT_GT(RunUntil(100, [] { return Shell.CurrentScene == SceneTitle && Shell.FadeAlpha == 0; }), 0);
    }
    // Devices 0 to 2 are scripted to nothing, so the next Tap in a case is a new press and not a
    // hold left over from the previous case.
    for (int device = 0; device <= 2; ++device) platform::SetScriptedInput(device, 0);
    Pass();  // every device reads up, so the next press is a new one
    // Clears any fade left from the previous case; NoInputWhileFading shows that a nonzero
    // FadeAlpha blocks the menu.
    Shell.FadeOutRequest = 0;
    Shell.FadeAlpha = 0;
    Shell.MenuButtons = 0;
    for (Fighter* f : {&Battle.P1, &Battle.P2}) ClearVirtualController(*f);
    // Both types start out the same. WhoMayDriveTheMenu later changes only controlType in its
    // Confused case, which leaves activeControlType as Confused.
    Battle.P1.controlType = Battle.P1.activeControlType = p1Type;
    Battle.P2.controlType = Battle.P2.activeControlType = p2Type;
    Battle.P1.won = p1Won;
    Battle.P2.won = p2Won;
    // Every opening starts the cursor on entry 0; the expected cursors in the tests below count
    // from there.
    Battle.pauseCursor = 0;
    Shell.CurrentScene = SceneResult;
    Pass();
  }

  // Walks the recording from its end, so the newest box reaching 640,480 is the one returned.
  // Returns -1 if no such box was drawn.
  static int LastFadeColour() {
    for (int i = platform::RecordedCount() - 1; i >= 0; --i) {
      const auto& c = platform::Recorded(i);
      if (c.call == Call::DrawBox && c.x2 == 640 && c.y2 == 480) return c.color;
    }
    return -1;
  }
};

}  // namespace

TEST_F(ResultScreen, ShowsTheWinnerOrTheDraw) {
  struct Case {
    int p1Won, p2Won;
    // Index into the 28 ResultCharacterImages; the second case shows player 2's row starting at
    // 14.
    int portraitCell;  // -1: none
    int captionCell;   // -1: none
  } cases[] = {
      {1, 0, Kaguya, 0},
      {0, 1, 14 + Gears, 1},  // player 2's portraits are the second row
      {1, 1, -1, 2},          // a double knock-out: the draw, no portrait
      {0, 0, -1, -1},
  };
  // All four cases reopen the screen in the same game and set both characters again, so only the
  // won flags differ.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "won " << c.p1Won << ", " << c.p2Won);
    Battle.P1.character = Kaguya;
    Battle.P2.character = Gears;
    Open(Keyboard, Cpu, c.p1Won, c.p2Won);
    // Cleared after Open, so the counts below cover just the single pass that follows.
    platform::ClearRecording();
    Pass();

    int portraits = 0;
    // At most one of the 28 portrait cells and one of the 3 captions may be drawn in that pass.
    for (int cell = 0; cell < 28; ++cell) portraits += ImageDraws(Assets.ResultCharacterImages[cell]);
    int captions = 0;
    for (int cell = 0; cell < 3; ++cell) captions += ImageDraws(Assets.ResultTextImages[cell]);
    EXPECT_EQ(portraits, c.portraitCell >= 0 ? 1 : 0);
    EXPECT_EQ(captions, c.captionCell >= 0 ? 1 : 0);

    // FindImage gives each draw's position in the recording. The comparisons below check the
    // layering order: background, portrait, UI, cursor, caption.
    const int background = FindImage(Assets.TitleBackgroundImage, 0, 0);
    const int portrait = c.portraitCell >= 0 ? FindImage(Assets.ResultCharacterImages[c.portraitCell], 210, 30) : -1;
    const int ui = FindImage(Assets.ResultUiImage, 0, 0);
    const int cursor = FindImage(Assets.ResultCursorImages[0], 80, 115);
    const int caption = c.captionCell >= 0 ? FindImage(Assets.ResultTextImages[c.captionCell], 156, 400) : -1;
    ASSERT_GE(background, 0);
    if (c.portraitCell >= 0) {
      ASSERT_GT(portrait, background);
      ASSERT_GT(ui, portrait);
    }
    ASSERT_GT(ui, background);
    ASSERT_GT(cursor, ui);
    if (c.captionCell >= 0) ASSERT_GT(caption, cursor);
  }
}

TEST_F(ResultScreen, CursorWrapsWithTheSelectSoundAndSitsOnItsEntry) {
  Open(Keyboard, Cpu);
  struct Step {
    int key, cursor;
  } steps[] = {{KeyUp, 2}, {KeyUp, 1}, {KeyDown, 2}, {KeyDown, 0}, {KeyDown, 1}, {KeyUp, 0}};
  for (const Step& s : steps) {
    platform::ClearRecording();
    Tap(KeyboardDevice, s.key);
    EXPECT_EQ(Battle.pauseCursor, s.cursor);
    EXPECT_EQ(Plays(Assets.SelectSound), 1);
    // The cursor's y grows by 85 for each entry, e.g. entry 2 sits at 115 + 170 = 285.
    EXPECT_EQ(Battle.menuCursorY, 115 + 85 * s.cursor);
    platform::ClearRecording();
    Pass();
    // The following pass draws that entry's own cursor image at the same y.
    EXPECT_GE(FindImage(Assets.ResultCursorImages[s.cursor], 80, 115 + 85 * s.cursor), 0);
  }
}

TEST_F(ResultScreen, ConfirmPlaysItsSoundAndFadesToTheChosenScene) {
  struct Case {
    int cursor;
    int sound;  // 0 BattleStartSound, 1 DecideSound
    bool whiteFade;
    int scene;
  } cases[] = {
      {0, 0, true, SceneBattle},
      {1, 1, false, SceneSelect},
      {2, 1, false, SceneTitle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "entry " << c.cursor);
    Open(Keyboard, Cpu);
    // Set directly, so each case confirms its entry without moving the cursor first.
    Battle.pauseCursor = c.cursor;
    platform::ClearRecording();
    Tap(KeyboardDevice, KeySpace);
    EXPECT_EQ(Shell.FadeOutRequest, 1);
    EXPECT_EQ(Plays(Assets.BattleStartSound), c.sound == 0 ? 1 : 0);
    EXPECT_EQ(Plays(Assets.DecideSound), c.sound == 1 ? 1 : 0);
    // The fade box drawn during the confirming tap is white before a battle and black before the
    // select or title scene.
    EXPECT_EQ(LastFadeColour(), c.whiteFade ? Shell.ColorWhite : Shell.ColorBlack);
    EXPECT_GT(RunUntil(20, [] { return Shell.CurrentScene != SceneResult; }), 0);
    EXPECT_EQ(Shell.CurrentScene, c.scene);
    // A few more passes add no second confirm sound, since the recording has not been cleared
    // since the tap.
    Passes(3);
    EXPECT_EQ(Plays(Assets.BattleStartSound) + Plays(Assets.DecideSound), 1) << "confirmed more than once";
  }
}

// Human players drive the menu with their own controllers; only when neither
// is human (computer or still confused) does the shared menu input.
TEST_F(ResultScreen, WhoMayDriveTheMenu) {
  struct Case {
    const char* name;
    int p1Type, p2Type;
    int device, down, confirm;
    bool drives;
  } cases[] = {
      {"keyboard player, arrows", Keyboard, Cpu, KeyboardDevice, KeyDown, KeySpace, true},
      {"keyboard player, pad 1 is nobody's", Keyboard, Cpu, Pad1Device, KeyDown, 0x2000, false},
      {"keyboard player 2", Cpu, Keyboard, KeyboardDevice, KeyDown, KeySpace, true},
      {"pad player 1 on pad 1", Pad, Cpu, Pad1Device, KeyDown, PadConfirm, true},
      {"pad player 1, keyboard is nobody's", Pad, Cpu, KeyboardDevice, KeyDown, KeySpace, false},
      {"pad player 1, pad 1 button 10 is not its confirm", Pad, Cpu, Pad1Device, 0, 0x2000, false},
      {"lone pad player 2 reads pad 1", Cpu, Pad, Pad1Device, KeyDown, PadConfirm, true},
      {"two pad players: player 2 on pad 2", Pad, Pad, Pad2Device, KeyDown, PadConfirm, true},
      {"keyboard and pad: pad 2 is nobody's", Keyboard, Pad, Pad2Device, KeyDown, PadConfirm, false},
      {"keyboard and pad: the pad player reads pad 1", Keyboard, Pad, Pad1Device, KeyDown, PadConfirm, true},
      {"two computers: keyboard", Cpu, Cpu, KeyboardDevice, KeyDown, KeySpace, true},
      {"two computers: pad 1", Cpu, Cpu, Pad1Device, KeyDown, 0x2000, true},
      {"two computers: pad 1 button 2 is no menu confirm", Cpu, Cpu, Pad1Device, 0, PadConfirm, false},
      {"two computers: pad 2", Cpu, Cpu, Pad2Device, KeyDown, 0x2000, false},
      {"confused player and computer: keyboard", Confused, Cpu, KeyboardDevice, KeyDown, KeySpace, true},
  };
  // Each case reopens the screen, then sends a down and a confirm from one device only.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.p1Type, c.p2Type);
    if (c.p1Type == Confused) Battle.P1.controlType = Keyboard;  // still confused when the battle ended
    // A case whose down is 0 sends only the confirm. A device that drives the menu moves the
    // cursor from 0 to 1.
    if (c.down) {
      Tap(c.device, c.down);
      EXPECT_EQ(Battle.pauseCursor, c.drives ? 1 : 0);
    }
    Tap(c.device, c.confirm);
    // Only a driving device's confirm starts the fade-out.
    EXPECT_EQ(Shell.FadeOutRequest, c.drives ? 1 : 0);
  }
}

// A keyboard player 1 and a pad player 2 press in the same pass, and both moves are taken.
TEST_F(ResultScreen, TwoHumansShareTheCursorPlayerOneFirst) {
  Open(Keyboard, Pad);
  // Both press in the same pass: player 1 goes up (0 to 2), then player 2
  // goes down (2 to 0).
  Keys(KeyUp);
  fixture::PadInput(1, KeyDown);
  Pass();
  Keys(0);
  fixture::PadInput(1, 0);
  // The recording is cleared between the pass with the press and the one after it. The two select
  // sounds are counted in that second pass.
  platform::ClearRecording();
  Pass();
  // Up then down leaves the cursor on 0; the two sounds show that both moves happened rather than
  // neither.
  EXPECT_EQ(Battle.pauseCursor, 0);
  EXPECT_EQ(Plays(Assets.SelectSound), 2);
}

TEST_F(ResultScreen, NoInputWhileFading) {
  Open(Keyboard, Cpu);
  // A fade under way blocks the menu, so the Down tap leaves the cursor on 0.
  Shell.FadeAlpha = 100;
  Tap(KeyboardDevice, KeyDown);
  EXPECT_EQ(Battle.pauseCursor, 0);
}
