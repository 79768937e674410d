// What the selection screen draws: the exact texts and their places on the
// control-type and stage panels, the help columns of each control type, the
// icons and cursors, and the panels appearing only on their own steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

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

enum Colour { White, Red, Blue };

struct Expected {
  int x, y;
  std::string text;
  Colour colour;
};

const char* const Header1 = "操作のタイプを選択してください(キーボードでの操作になります)";
const char* const Header2 = "「←」「→」で操作のタイプを切替　「スペースキー」で決定　「ESCキー」で戻る";

// Help rows at y 360 .. 450 for Keyboard, Pad and Cpu; "" is a blank row.
const char* const Help[3][7] = {
    {"ショット　　　　　　　 ：Cキー", "チャージショット　　　 ：Cキー長押し", "特殊攻撃　　　　　　　 ：Xキー",
     "必殺技　　　　　　　　 ：Zキー", "アイテム使用　　　　　 ：Sキー", "アイテム切替　　　　　 ：Aキー、Dキー",
     "スタートボタン　　　　 ：スペースキー"},
    {"ショット　　　　　　　 ：□ﾎﾞﾀﾝ", "チャージショット　　　 ：□ﾎﾞﾀﾝ長押し", "特殊攻撃　　　　　　　 ：×ﾎﾞﾀﾝ",
     "必殺技　　　　　　　　 ：○ﾎﾞﾀﾝ", "アイテム使用　　　　　 ：△ﾎﾞﾀﾝ", "アイテム切替　　　　　 ：Lﾎﾞﾀﾝ、Rﾎﾞﾀﾝ", ""},
    {"", "※両方が「CPU」を選択した場合", "ポーズなどの入力は", "「キーボード」と同じになります", "", "", ""},
};
const char* const TypeNames[3] = {"キーボード", "PS2", "CPU"};

// Builds one player's help column: player 1 sits at x 1 and player 2 at x 321, with a title at y
// 345 and help rows at 360 + 15 * row. Blank rows are skipped, so the Cpu column gives its title
// plus three texts, with row 1 at y 375.
void AddHelpColumn(std::vector<Expected>& out, int player, int type) {
  const int x = player == 1 ? 1 : 321;
  out.push_back({x, 345, "プレイヤー" + std::to_string(player) + "の操作タイプ：" + TypeNames[type], White});
  for (int row = 0; row < 7; ++row) {
    if (Help[type][row][0] != '\0') out.push_back({x, 360 + 15 * row, Help[type][row], White});
  }
}

// Step 0 marks player 1 in red at the left and any other step marks player 2 in blue at the right.
// The warning is added only when player 1 has Keyboard. For step 1 with Keyboard and Keyboard that
// makes 2 headers, a marker, the warning and two columns of 8, so 20 texts.
std::vector<Expected> ControlTypeTexts(int step, int p1Type, int p2Type) {
  std::vector<Expected> out = {{0, 75, Header1, White}, {0, 90, Header2, White}};
  if (step == 0) {
    out.push_back({1, 315, "プレイヤー1の操作タイプを選択中", Red});
  } else {
    out.push_back({321, 315, "プレイヤー2の操作タイプを選択中", Blue});
    if (p1Type == Keyboard) out.push_back({321, 330, "※ｷｰﾎﾞｰﾄﾞを選択することはできません", White});
  }
  AddHelpColumn(out, 1, p1Type);
  AddHelpColumn(out, 2, p2Type);
  return out;
}

// Holds up to three lines per stage cursor 0..7, drawn at y 300, 315 and 330. The Random entry has
// only two lines, so its third, empty line is never expected.
const char* const StageTexts[8][3] = {
    {"ノーマルステージ", "パネルの種類:ノーマル", "説明　　　　:状態異常のパネルが無いので楽に戦えます"},
    {"炎ステージ", "パネルの種類:炎", "説明　　　　:パネルの上に乗り続けている間、微量のダメージ受けます"},
    {"水ステージ", "パネルの種類:水", "説明　　　　:パネルに乗った直後、少しの間操作できなくなります"},
    {"鉄ステージ", "パネルの種類:鉄", "説明　　　　:パネルの上に乗り続けている間、稀に痺れます"},
    {"光ステージ", "パネルの種類:光",
     "説明　　　　:パネルの上に乗り続けている間、自分が受けるダメージを半減します"},
    {"闇ステージ", "パネルの種類:闇",
     "説明　　　　:パネルの上に乗り続けている間、自分が受けるダメージを倍にします"},
    {"変ステージ", "パネルの種類:ランダム", "説明　　　　:全てのパネル、背景がランダムになります"},
    {"ランダム", "説明　　　　:ステージがランダムで選ばれます", ""},
};

// Each test starts with the select screen already open.
class SelectDrawing : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    OpenSelect();
  }

  // Puts the screen on a step with the overlay arrived, lets one pass place
  // the cursors, and records the next pass.
  void Show(int step, int overlayAlpha) {
    // The target is 1 only for a fully shown overlay, so a partial alpha is read as fading out.
    Select.SelectStep = step;
    Select.SelectOverlayTarget = overlayAlpha == 255 ? 1 : 0;
    Select.SelectOverlayAlpha = overlayAlpha;
    Pass();
    // The alpha is set again after the first pass so that the recorded pass draws under exactly
    // the requested value, whatever that pass did to it.
    Select.SelectOverlayAlpha = overlayAlpha;
    // Clearing here leaves only the second pass's draws for the checks.
    platform::ClearRecording();
    Pass();
  }

  int ColourValue(Colour c) const {
    return c == Red ? Shell.ColorRed : (c == Blue ? Shell.ColorBlue : Shell.ColorWhite);
  }

  // The texts of the recorded pass are exactly the expected ones, in font
  // size 15 under the overlay alpha.
  void ExpectTexts(const std::vector<Expected>& expected, int alpha) {
    // Each expected text is matched by position and exact text, then its colour, font size and
    // blending are checked. Any drawn text left over afterwards is reported as unexpected.
    std::vector<DrawnText> drawn = TextsDrawn();
    EXPECT_EQ(drawn.size(), expected.size());
    for (const Expected& e : expected) {
      auto match = std::find_if(drawn.begin(), drawn.end(), [&](const DrawnText& d) {
        return d.x == e.x && d.y == e.y && SameText(d.text, e.text);
      });
      if (match == drawn.end()) {
        ADD_FAILURE() << "missing \"" << e.text << "\" at (" << e.x << ", " << e.y << ")";
        continue;
      }
      EXPECT_EQ(match->color, ColourValue(e.colour)) << e.text;
      EXPECT_EQ(match->fontSize, 15) << e.text;
      EXPECT_EQ(match->blendMode, BlendAlpha) << e.text;
      EXPECT_EQ(match->blendValue, alpha) << e.text;
      // Removing the match means two equal expectations need two separate draws, and one draw
      // cannot satisfy both.
      drawn.erase(match);
    }
    for (const DrawnText& d : drawn) ADD_FAILURE() << "unexpected \"" << d.text << "\" at (" << d.x << ", " << d.y << ")";
  }
};

}  // namespace

// These cases cover both control-type steps, the keyboard warning appearing only when player 1 is
// on Keyboard during step 1, and help columns for all three types.
TEST_F(SelectDrawing, ControlTypeStepsShowTheirTextsAndEachPlayersHelpColumn) {
  struct Case {
    int step, p1Type, p2Type;
  } cases[] = {
      {0, Keyboard, Keyboard}, {1, Keyboard, Keyboard}, {1, Keyboard, Cpu},
      {1, Pad, Cpu},           {0, Cpu, Pad},           {1, Cpu, Keyboard},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "step " << c.step << ", types " << c.p1Type << ", " << c.p2Type);
    Battle.P1.activeControlType = c.p1Type;
    Battle.P2.activeControlType = c.p2Type;
    Show(c.step, 255);
    ExpectTexts(ControlTypeTexts(c.step, c.p1Type, c.p2Type), 255);
    // On control-type steps the control panel is drawn at the origin and the stage panel is not
    // drawn at all.
    EXPECT_GE(FindImage(Assets.ControlSelectImage, 0, 0), 0);
    EXPECT_EQ(ImageDraws(Assets.StageSelectImage), 0);
  }
}

// Step 3 is the stage step, where only the entry under the stage cursor is described.
TEST_F(SelectDrawing, StageStepShowsTheEntryUnderTheCursor) {
  Battle.P1.controlType = Battle.P1.activeControlType = Cpu;
  Battle.P2.controlType = Battle.P2.activeControlType = Cpu;
  for (int cursor = 0; cursor < 8; ++cursor) {
    SCOPED_TRACE(testing::Message() << "stage cursor " << cursor);
    Select.StageCursor = cursor;
    Show(3, 255);
    std::vector<Expected> expected = {{0, 75, "ステージを選択してください", White}};
    for (int line = 0; line < 3; ++line) {
      if (StageTexts[cursor][line][0] != '\0') expected.push_back({0, 300 + 15 * line, StageTexts[cursor][line], White});
    }
    ExpectTexts(expected, 255);
    EXPECT_GE(FindImage(Assets.StageSelectImage, 0, 0), 0);
    // The stage cursor uses the third cursor image at x 80 * cursor + 15, y 168, so cursor 7 sits
    // at x 575.
    EXPECT_GE(FindImage(Assets.SelectCursorImages[2], 80 * cursor + 15, 168), 0);
    EXPECT_EQ(ImageDraws(Assets.ControlSelectImage), 0);
    // The first player-cursor image must not be drawn on this step.
    EXPECT_EQ(ImageDraws(Assets.SelectCursorImages[0]), 0) << "no player cursors on the stage step";
  }
}

// Steps 0 and 1 show the control panel and step 3 shows the stage panel, while steps 2 and 4 show
// neither. Player cursors appear only on steps 0 to 2. Alphas between 0 and 255 check that a panel
// follows a fading overlay.
TEST_F(SelectDrawing, EachPanelShowsOnlyOnItsOwnSteps) {
  struct Case {
    int step, alpha;
    bool controlPanel, stagePanel, playerCursors;
  } cases[] = {
      {0, 255, true, false, true},   {1, 120, true, false, true},  {2, 200, false, false, true},
      {2, 0, false, false, true},    {3, 80, false, true, false},  {4, 160, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "step " << c.step << ", overlay " << c.alpha);
    Show(c.step, c.alpha);
    const int control = FindImage(Assets.ControlSelectImage, 0, 0);
    const int stage = FindImage(Assets.StageSelectImage, 0, 0);
    EXPECT_EQ(control >= 0, c.controlPanel);
    EXPECT_EQ(stage >= 0, c.stagePanel);
    EXPECT_EQ(ImageDraws(Assets.SelectCursorImages[0]) == 1, c.playerCursors);
    EXPECT_EQ(ImageDraws(Assets.SelectCursorImages[1]) == 1, c.playerCursors);
    // At most one panel is found and a missing one gives a negative index, so the larger value
    // picks whichever panel was drawn.
    const int panel = std::max(control, stage);
    if (panel >= 0) {
      EXPECT_EQ(platform::Recorded(panel).blendMode, BlendAlpha);
      EXPECT_EQ(platform::Recorded(panel).blendValue, c.alpha);
    }
    // Step 2 draws no text whatever the overlay alpha.
    if (c.step == 2) EXPECT_TRUE(TextsDrawn().empty());
  }
}

// Checks the character grid: the background, then both players' icons, then their cursors in that
// order. Player 2's icons start at index 15.
TEST_F(SelectDrawing, IconsAndCursorsSitWhereTheirPlayersAre) {
  struct Case {
    int step, p1Type, p2Type;
    int p1Row, p1Column, p2Row, p2Column;
    int p1Chosen, p2Chosen;
    int p1CursorX, p1CursorY, p2CursorX, p2CursorY;
    int p1Character, p2Character;
  } cases[] = {
      {0, Pad, Cpu, 0, 0, 0, 1, 0, 0, 270, 280, 440, 280, JohnDoe, Knuckrow},
      {1, Keyboard, Keyboard, 0, 0, 0, 1, 0, 0, 150, 280, 200, 280, JohnDoe, Knuckrow},
      {2, Keyboard, Cpu, 1, 4, 0, 2, 1, 0, 431, 251, 266, 146, AsshukuKeishiki, Kaguya},
      {2, Keyboard, Cpu, 0, 5, 1, 0, 0, 1, 538, 146, 52, 251, SotaiKun, Gunmar},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "step " << c.step);
    Battle.P1.activeControlType = Battle.P1.controlType = c.p1Type;
    Battle.P2.activeControlType = Battle.P2.controlType = c.p2Type;
    Battle.P1.selectRow = c.p1Row;
    Battle.P1.selectColumn = c.p1Column;
    Battle.P2.selectRow = c.p2Row;
    Battle.P2.selectColumn = c.p2Column;
    Battle.P1.characterChosen = c.p1Chosen;
    Battle.P2.characterChosen = c.p2Chosen;
    // Step 2 is shown with the overlay gone, while the control-type steps use a full overlay.
    Show(c.step, c.step == 2 ? 0 : 255);

    // The screen sets each player's character from the cell under their cursor. For example,
    // player 1 at row 1, column 4 gets AsshukuKeishiki with the cursor at (431, 251).
    EXPECT_EQ(Battle.P1.character, c.p1Character);
    EXPECT_EQ(Battle.P2.character, c.p2Character);
    const int background = FindImage(Assets.CharacterSelectImage, 0, 0);
    const int icon1 = FindImage(Assets.CharacterIconImages[c.p1Character], 3, 283);
    const int icon2 = FindImage(Assets.CharacterIconImages[15 + c.p2Character], 323, 283);
    const int cursor1 = FindImage(Assets.SelectCursorImages[0], c.p1CursorX, c.p1CursorY);
    const int cursor2 = FindImage(Assets.SelectCursorImages[1], c.p2CursorX, c.p2CursorY);
    ASSERT_GE(background, 0);
    // Rising record indices prove the draw order, so icons cover the background and cursors cover
    // the icons.
    ASSERT_GT(icon1, background);
    ASSERT_GT(icon2, icon1);
    ASSERT_GT(cursor1, icon2);
    ASSERT_GT(cursor2, cursor1);
    // An icon is drawn at half alpha, 127, until its player has chosen, and at 255 after that.
    EXPECT_EQ(platform::Recorded(icon1).blendValue, c.p1Chosen ? 255 : 127);
    EXPECT_EQ(platform::Recorded(icon2).blendValue, c.p2Chosen ? 255 : 127);
    // Only player 1's cursor is checked for blending.
    EXPECT_EQ(platform::Recorded(cursor1).blendMode, BlendNone) << "cursors are drawn without blending";
  }
}
