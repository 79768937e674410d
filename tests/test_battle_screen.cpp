// The battle picture: the order of its layers, the panels with what lies on
// them, the shadows, the fighters among the blocks and the sprite cell rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/catalogue.h"
#include "app/game_state.h"
#include "app/shell_state.h"
#include "battle/state/battle_state.h"
#include "render/battle_screen.h"
#include "support/render_scene.h"

using platform::Call;
using platform::RecordedCall;
using namespace render_test;

namespace {

// The three fixtures share RenderTest's setup and differ only in name, which groups the tests.
class BattlePicture : public RenderTest {};
class PanelsLayer : public RenderTest {};
class FighterSprites : public RenderTest {};

// sheet is 0 for player 1's sheet and 1 for player 2's, as the sprite tests use it.
int SheetHandle(int character, int sheet, int cell) { return Assets.CharacterSheets[character][sheet][cell]; }

// Scans both sheets of every character, so any fighter cell of either player counts.
bool IsFighterSprite(int handle) {
  for (int c = 0; c < CharacterCount; ++c) {
    for (int s = 0; s < 2; ++s) {
      if (IsOneOf(handle, Assets.CharacterSheets[c][s])) return true;
    }
  }
  return false;
}

// The calls that draw fighters.
std::vector<RecordedCall> SpriteCalls(const std::vector<RecordedCall>& calls) {
  // The order of the calls is kept, so the first entry is the first fighter drawn.
  std::vector<RecordedCall> sprites;
  for (const RecordedCall& c : calls) {
    if (IsFighterSprite(c.handle)) sprites.push_back(c);
  }
  return sprites;
}

// ---------------------------------------------------------------------------
// Layer order
// ---------------------------------------------------------------------------

TEST_F(BattlePicture, LayersArePaintedBackToFront) {
  // Everything of the picture's own layers present at once.
  Battle.battleStage = Normal;
  // The darkening gives the full-screen veil, the countdown gives the ready banner, the pause
  // gives the pause menu, and block 0 on row 1 with rise cell 9 gives BlockImages[9].
  Battle.timeStop = TimeStopDarkening;
  Battle.battlePhase = Countdown;
  Battle.countdownCount = 1;
  Battle.phaseFrames = 50;
  Battle.paused = 1;
  FieldObject& block = Battle.FieldObjects[0];
  block.kind = 1;
  block.visible = 1;
  block.row = 1;
  block.riseCell = 9;
  const std::vector<RecordedCall> calls = DrawOneFrame();

  // Find gives an index into calls, negative when nothing matches, which the checks below rely on.
  const int lastStage = Find(calls, Assets.StageNormal1Image);
  int veil = -1;
  // The veil is taken as the first DrawBox of the frame.
  for (int i = 0; i < static_cast<int>(calls.size()); ++i) {
    if (calls[i].call == Call::DrawBox) {
      veil = i;
      break;
    }
  }
  const int firstPanel = Find(calls, Assets.PanelImages[2 * Fire]);
  const std::vector<int> shadows = FindAll(calls, Assets.ShadowImage);
  const int blockAt = Find(calls, Assets.BlockImages[9]);
  const int sprite1 = Find(calls, SheetHandle(JohnDoe, 0, 0));
  const int sprite2 = Find(calls, SheetHandle(JohnDoe, 1, 0));
  const int ready = Find(calls, Assets.BattleReadyImage);
  const int pauseBack = Find(calls, Assets.PauseBackgroundImage);

  ASSERT_EQ(shadows.size(), 2u);
  // Every layer must be painted, and each must come strictly after the one listed before it.
  const std::vector<std::pair<const char*, int>> order = {
      {"stage", lastStage},       {"darkening veil", veil}, {"first panel", firstPanel},
      {"shadow 1", shadows[0]},   {"shadow 2", shadows[1]}, {"block of row 1", blockAt},
      {"player 1", sprite1},      {"player 2", sprite2},    {"ready banner", ready},
      {"pause menu", pauseBack},
  };
  for (size_t i = 0; i < order.size(); ++i) {
    ASSERT_GE(order[i].second, 0) << order[i].first << " was not painted";
    if (i > 0) EXPECT_LT(order[i - 1].second, order[i].second) << order[i - 1].first << " before " << order[i].first;
  }
  // Every panel lies under the shadows.
  for (int h : Assets.PanelImages) {
    // Every panel draw, not only the first, must come before the first shadow.
    for (int i : FindAll(calls, h)) EXPECT_LT(i, shadows[0]);
  }
  // The heads-up display, where it paints its frame, sits between the
  // fighters and the banners.
  const int uiFrame = Find(calls, Assets.BattleUiImage);
  // The heads-up frame is checked only when it is painted.
  if (uiFrame >= 0) {
    EXPECT_GT(uiFrame, sprite2);
    EXPECT_LT(uiFrame, ready);
  }
}

TEST_F(BattlePicture, OnlyTheVeilsAndTheDecoyAreBlended) {
  Battle.battleStage = Light;
  Battle.timeStop = TimeStopEffect;
  Battle.paused = 1;
  const std::vector<RecordedCall> calls = DrawOneFrame();
  for (const RecordedCall& c : calls) {
    // Only the full 640×480 box and the StageNormal2Image layer must be alpha-blended at 127.
    // Strings are left out of the check, and every other call must be unblended.
    const bool veil = c.call == Call::DrawBox && c.x2 == 640 && c.y2 == 480;
    const bool scrolling = c.handle == Assets.StageNormal2Image;
    if (veil || scrolling) {
      EXPECT_EQ(c.blendMode, BlendAlpha) << Describe(c);
      EXPECT_EQ(c.blendValue, 127) << Describe(c);
    } else if (c.call != Call::DrawString) {
      EXPECT_EQ(c.blendMode, BlendNone) << Describe(c);
    }
  }
}

TEST_F(BattlePicture, LeavesNoBlendingAndTheTextSizeOfTheItemNames) {
  Battle.battleStage = Normal;
  Battle.timeStop = TimeStopDarkening;
  Battle.paused = 1;
  Battle.P2.character = ShigotoShinobi;
  Battle.P2.drawAlpha = 127;
  SetFontSize(15);
  // Only the two probe calls made after DrawBattleScreen are kept. The first must be unblended,
  // and the string must use size 30 although 15 was set before drawing.
  platform::ClearRecording();
  platform::SetRecording(true);
  DrawBattleScreen();
  platform::ClearRecording();
  DrawGraph(0, 0, Assets.ShadowImage, 1);
  DrawString(0, 0, "x", Shell.ColorWhite);
  platform::SetRecording(false);
  ASSERT_EQ(platform::RecordedCount(), 2);
  EXPECT_EQ(platform::Recorded(0).blendMode, BlendNone);
  EXPECT_EQ(platform::Recorded(1).fontSize, 30);
}

TEST_F(BattlePicture, OnlyReadsTheState) {
  // A busy frame: paused during a darkening, a paralysed fighter, a decoy,
  // marks and effects on panels, blocks.
  Battle.battleStage = Dark;
  Battle.stageDrift = -77;
  Battle.timeStop = TimeStopDarkening;
  Battle.paused = 1;
  Battle.P1.paralysed = 1;
  Battle.P1.paralysisFrames = 7;
  Battle.P2.character = AsshukuKeishiki;
  Battle.P2.decoyState = 3;
  Battle.P2.drawAlpha = 127;
  PanelAt(2, 4).warning = 1;
  PanelAt(2, 4).changeActive = 1;
  PanelAt(1, 6).cursorMark = 1;
  Battle.FieldObjects[3].visible = 1;
  Battle.FieldObjects[3].row = 3;
  // The whole game state is hashed before and after drawing this busy frame, and the hashes must
  // match.
  const uint64_t before = HashGameState();
  DrawOneFrame();
  EXPECT_EQ(HashGameState(), before);
}

// ---------------------------------------------------------------------------
// Panels
// ---------------------------------------------------------------------------

TEST_F(PanelsLayer, TheEighteenPlayablePanelsTopRowFirst) {
  // Border cells are skipped by the owner grid, whatever image they hold; a
  // stolen panel is drawn with the image of its new owner.
  PanelAt(0, 3).image = 0;
  PanelAt(2, 0).image = 1;
  Battle.SideGrid[2][4] = 0;
  PanelAt(2, 4).image = 2 * Fire + 0;
  const std::vector<RecordedCall> calls = DrawOneFrame();
  std::vector<RecordedCall> panels;
  for (const RecordedCall& c : calls) {
    if (IsOneOf(c.handle, Assets.PanelImages)) panels.push_back(c);
  }
  // Exactly 18 panels are drawn, row by row. For example, (2, 4) is index (2−1)·6 + (4−1) = 9, at
  // x = 96·4 − 64 = 320 and y = 60·2 + 120 = 240.
  ASSERT_EQ(panels.size(), 18u);
  int i = 0;
  for (int row = 1; row <= 3; ++row) {
    for (int column = 1; column <= 6; ++column, ++i) {
      const Panel& p = PanelAt(row, column);
      EXPECT_EQ(panels[i].call, Call::DrawGraph);
      EXPECT_EQ(panels[i].handle, Assets.PanelImages[p.image]) << row << "," << column;
      EXPECT_EQ(panels[i].x, 96 * column - 64) << row << "," << column;
      EXPECT_EQ(panels[i].y, 60 * row + 120) << row << "," << column;
    }
  }
  EXPECT_EQ(panels[9].handle, Assets.PanelImages[2 * Fire]) << "the stolen panel (2, 4)";
}

TEST_F(PanelsLayer, HitAreaLightsForAttackMarksOnly) {
  struct Case {
    const char* mark;
    // A pointer to member lets each case set one mark field of the panel.
    int32_t Panel::*field;
    int value;
    bool lit;
  } cases[] = {
      {"warning", &Panel::warning, 1, true},
      {"warning 2", &Panel::warning, 2, false},
      {"bomb blast", &Panel::bombBlastMark, 1, true},
      {"punch", &Panel::punchMark, 1, true},
      {"item bomb", &Panel::itemBombMark, 1, true},
      {"special move", &Panel::specialMoveMark, 1, true},
      {"whirlwind", &Panel::whirlwindMark, 1, true},
      {"blast", &Panel::blastMark, 1, true},
      {"missile", &Panel::missileMark, 1, true},
      {"cannon", &Panel::cannonMark, 1, true},
      {"slice", &Panel::sliceMark, 1, true},
      {"blade of player 1", &Panel::bladeMark, 1, true},
      {"blade of player 2", &Panel::bladeMark, 2, true},
      {"wave of player 1", &Panel::waveMark, 1, true},
      {"wave of player 2", &Panel::waveMark, 2, true},
      {"slash of player 1", &Panel::slashMark, 1, true},
      {"slash of player 2", &Panel::slashMark, 2, true},
      {"slash 3", &Panel::slashMark, 3, false},
      {"punch 2", &Panel::punchMark, 2, false},
      {"shot", &Panel::shotMark, 1, false},
      {"charged shot", &Panel::chargeShotMark, 1, false},
      {"failed panel steal", &Panel::panelDropMark, 1, false},
      {"aiming cursor", &Panel::cursorMark, 1, false},
      {"whirlwind standing", &Panel::whirlwindOn, 1, false},
  };
  for (const Case& c : cases) {
    // The state is reset and laid out again for each case, so no mark carries over to the next
    // one.
    ResetBattleState();
    LayOutBattle();
    Panel& p = PanelAt(3, 5);
    p.*c.field = c.value;
    const std::vector<RecordedCall> calls = DrawOneFrame();
    const std::vector<int> lit = FindAll(calls, Assets.HitAreaImage);
    // The highlight appears once for lit marks and not at all otherwise. For example, warning 1
    // lights but warning 2 does not; blade, wave and slash light for 1 or 2, but slash 3 does not.
    ASSERT_EQ(lit.size(), c.lit ? 1u : 0u) << c.mark;
    if (!c.lit) continue;
    EXPECT_EQ(calls[lit[0]].x, p.left) << c.mark;
    EXPECT_EQ(calls[lit[0]].y, p.top) << c.mark;
    // The highlight must come right after the image of its own panel.
    EXPECT_EQ(calls[lit[0] - 1].handle, Assets.PanelImages[p.image]) << c.mark << ": right over its panel";
  }
  // A panel without an image gets no highlight either.
  ResetBattleState();
  LayOutBattle();
  // A panel with image −1 gets no highlight even with a warning set.
  PanelAt(1, 1).image = -1;
  PanelAt(1, 1).warning = 1;
  EXPECT_EQ(Find(DrawOneFrame(), Assets.HitAreaImage), -1);
}

TEST_F(PanelsLayer, OverlaysFollowTheirPanelAndLieUnderTheNext) {
  Panel& p = PanelAt(2, 3);
  p.specialMoveMark = 1;
  p.changeActive = 1;
  p.changeCell = 7;
  p.dropY = 143;
  p.cursorMark = 1;
  const std::vector<RecordedCall> calls = DrawOneFrame();
  const int own = Find(calls, Assets.PanelImages[p.image], 0);
  // The panels are drawn in row order; find (2, 3), the ninth.
  std::vector<int> panels;
  for (int i = 0; i < static_cast<int>(calls.size()); ++i) {
    if (IsOneOf(calls[i].handle, Assets.PanelImages)) panels.push_back(i);
  }
  ASSERT_EQ(panels.size(), 18u);
  ASSERT_GE(own, 0);
  // Panel (2, 3) is index (2−1)·6 + (3−1) = 8 among the panel draws.
  const int at = panels[8];
  ASSERT_EQ(calls[at].x, p.left);
  ASSERT_EQ(calls[at].y, p.top);
  ASSERT_LT(at + 4, static_cast<int>(calls.size()));
  // Its overlays follow in a fixed order: the highlight, then change effect cell 7, then the
  // magnum cursor. The next panel's image comes right after them.
  const RecordedCall& lit = calls[at + 1];
  const RecordedCall& change = calls[at + 2];
  const RecordedCall& cursor = calls[at + 3];
  EXPECT_EQ(lit.handle, Assets.HitAreaImage);
  EXPECT_EQ(change.handle, Assets.PanelChangeEffectImages[7]);
  // The change effect uses its own x, 95·3 − 73 = 212, and the panel's dropY 143 for y. The panel
  // itself is at 96·3 − 64 = 224.
  EXPECT_EQ(change.x, 95 * 3 - 73);
  EXPECT_EQ(change.y, 143);
  EXPECT_EQ(cursor.handle, Assets.MagnumImage);
  EXPECT_EQ(cursor.x, p.left);
  EXPECT_EQ(cursor.y, p.top);
  EXPECT_EQ(at + 4, panels[9]) << "the next panel's image comes right after and covers the overlays";

  // No effect while the change is not running, whatever its cell.
  p.changeActive = 0;
  // With changeActive 0, none of the change effect images is drawn.
  for (int h : Assets.PanelChangeEffectImages) EXPECT_EQ(Find(DrawOneFrame(), h), -1);
}

TEST_F(PanelsLayer, ShadowsUnlessBurstingOrDashing) {
  struct Case {
    const char* name;
    int ko1, lunging1, visible1, ko2, lunging2;
    bool shadow1, shadow2;
  } cases[] = {
      {"both standing", 0, 0, 1, 0, 0, true, true},
      {"player 1 blinked out of sight", 0, 0, 0, 0, 0, true, true},
      {"player 1 bursting into pieces", 1, 0, 1, 0, 0, false, true},
      {"player 2 bursting into pieces", 0, 0, 1, 1, 0, true, false},
      {"player 1 dashing", 0, 1, 1, 0, 0, false, true},
      {"player 2 dashing", 0, 0, 1, 0, 1, true, false},
  };
  for (const Case& c : cases) {
    ResetBattleState();
    LayOutBattle();
    Battle.P1.row = 3;
    Battle.P1.column = 1;
    Battle.P2.row = 1;
    Battle.P2.column = 6;
    // The first KO fragment of a side being active, or that fighter lunging, removes its shadow.
    // visible 0 hides the sprite but keeps the shadow.
    Battle.KoFragments[1][0].active = c.ko1;
    Battle.KoFragments[2][0].active = c.ko2;
    Battle.P1.lunging = c.lunging1;
    Battle.P1.visible = c.visible1;
    Battle.P2.lunging = c.lunging2;
    const std::vector<RecordedCall> calls = DrawOneFrame();
    std::vector<RecordedCall> shadows;
    for (int i : FindAll(calls, Assets.ShadowImage)) shadows.push_back(calls[i]);
    // Each shadow present lies on its fighter's panel, player 1's first: (3, 1) and (1, 6).
    ASSERT_EQ(shadows.size(), static_cast<size_t>(c.shadow1 + c.shadow2)) << c.name;
    size_t i = 0;
    if (c.shadow1) {
      EXPECT_EQ(shadows[i].x, PanelAt(3, 1).left) << c.name;
      EXPECT_EQ(shadows[i].y, PanelAt(3, 1).top) << c.name;
      ++i;
    }
    if (c.shadow2) {
      EXPECT_EQ(shadows[i].x, PanelAt(1, 6).left) << c.name;
      EXPECT_EQ(shadows[i].y, PanelAt(1, 6).top) << c.name;
    }
    // 1 + visible1 counts player 2's sprite plus player 1's only when visible.
    EXPECT_EQ(SpriteCalls(calls).size(), static_cast<size_t>(1 + c.visible1)) << c.name;
  }
}

// ---------------------------------------------------------------------------
// Fighters
// ---------------------------------------------------------------------------

TEST_F(FighterSprites, CellFollowsTheAnimationTable) {
  struct Case {
    const char* name;
    int character, action, frame, cell;
  } cases[] = {
      {"stand", JohnDoe, Stand, 0, 0},
      {"hit, first cell", Kaguya, Hit, 2, 1},
      {"hit, second cell", Kaguya, Hit, 3, 2},
      {"hit, last cell", Kaguya, Hit, 11, 4},
      {"hit past its end wraps round", Kaguya, Hit, 12, 1},
      {"down", Gunmar, Down, 40, 5},
      {"step", Knuckrow, Step, 5, 8},
      {"shot", Mk21, Shot, 4, 14},
      {"throw", SotaiKun, Throw, 9, 19},
      {"special attack, 2 frames a cell", JohnDoe, SpecialAttack, 19, 29},
      {"special attack, 4 frames a cell", Mk21, SpecialAttack, 13, 23},
      {"special move, 2 frames a cell", Mk21, SpecialMove, 7, 33},
      {"special move of the big sheet", Gears, SpecialMove, 9, 29},
  };
  for (const Case& c : cases) {
    // Both players take the same character, action and frame, and each must show the same cell
    // from its own sheet. For example, Kaguya's Hit gives cell 4 at frame 11 and cell 1 again at
    // frame 12.
    Battle.P1.character = Battle.P2.character = c.character;
    Battle.P1.action = Battle.P2.action = c.action;
    Battle.P1.actionFrame = Battle.P2.actionFrame = c.frame;
    const std::vector<RecordedCall> sprites = SpriteCalls(DrawOneFrame());
    ASSERT_EQ(sprites.size(), 2u) << c.name;
    EXPECT_EQ(sprites[0].handle, SheetHandle(c.character, 0, c.cell)) << c.name << ": player 1";
    EXPECT_EQ(sprites[1].handle, SheetHandle(c.character, 1, c.cell)) << c.name << ": player 2";
  }

  // The table is read live: the random character's rewritten row counts.
  Battle.AnimationTable[AsshukuKeishiki][SpecialAttack] = {15, 5, 3, 20};
  Battle.P1.character = AsshukuKeishiki;
  Battle.P1.action = SpecialAttack;
  Battle.P1.actionFrame = 14;
  EXPECT_EQ(SpriteCalls(DrawOneFrame())[0].handle, SheetHandle(AsshukuKeishiki, 0, 22));
}

TEST_F(FighterSprites, PlayerOneFacesRightAndPlayerTwoLeft) {
  Battle.P1.x = 77;
  Battle.P1.y = 150;
  Battle.P2.character = Go;
  Battle.P2.x = 350;
  Battle.P2.y = 70;
  // Player 1 is drawn unmirrored at its own x and y, and player 2 mirrored with sheet 1.
  const std::vector<RecordedCall> sprites = SpriteCalls(DrawOneFrame());
  ASSERT_EQ(sprites.size(), 2u);
  EXPECT_EQ(sprites[0].call, Call::DrawGraph);
  EXPECT_EQ(sprites[0].handle, SheetHandle(JohnDoe, 0, 0));
  EXPECT_EQ(sprites[0].x, 77);
  EXPECT_EQ(sprites[0].y, 150);
  EXPECT_EQ(sprites[1].call, Call::DrawTurnGraph);
  EXPECT_EQ(sprites[1].handle, SheetHandle(Go, 1, 0));
  EXPECT_EQ(sprites[1].x, 350);
  EXPECT_EQ(sprites[1].y, 70);
}

TEST_F(FighterSprites, ParalysedFlashesEveryFourthFrame) {
  // pose holds one entry for each character index 0 to 10, giving the cell drawn between flashes.
  const int pose[CharacterCount] = {2, 3, 0, 3, 3, 3, 0, 4, 4, 4, 4};
  for (int character = 0; character < CharacterCount; ++character) {
    for (int frames = 0; frames <= 8; ++frames) {
      Battle.P1.character = Battle.P2.character = character;
      Battle.P1.paralysed = Battle.P2.paralysed = 1;
      Battle.P1.paralysisFrames = Battle.P2.paralysisFrames = frames;
      Battle.P1.action = Battle.P2.action = Hit;  // the pose wins over the action
      Battle.P1.actionFrame = Battle.P2.actionFrame = 4;
      // A paralysisFrames count divisible by 4 shows cell 5; any other count shows the pose.
      // Frames 0, 4 and 8 give cell 5 and frames 5 to 7 give the pose, even though the fighters
      // are in Hit at frame 4.
      const int cell = frames % 4 == 0 ? 5 : pose[character];
      const std::vector<RecordedCall> sprites = SpriteCalls(DrawOneFrame());
      ASSERT_EQ(sprites.size(), 2u);
      EXPECT_EQ(sprites[0].handle, SheetHandle(character, 0, cell)) << "character " << character << ", frame " << frames;
      EXPECT_EQ(sprites[1].handle, SheetHandle(character, 1, cell)) << "character " << character << ", frame " << frames;
      EXPECT_EQ(sprites[0].call, Call::DrawGraph);
      EXPECT_EQ(sprites[1].call, Call::DrawTurnGraph);
    }
  }
}

TEST_F(FighterSprites, DecoyCharactersTakeTheirAlphaAndTurnWhenStrikingFromBehind) {
  struct Case {
    const char* name;
    int character, alpha, decoyState, paralysed;
    bool blended, turned;  // turned: facing the other way than usual
  } cases[] = {
      {"shinobi", ShigotoShinobi, 255, 0, 0, true, false},
      {"shinobi behind its decoy", ShigotoShinobi, 127, 1, 0, true, false},
      {"shinobi, decoy broken", ShigotoShinobi, 127, 2, 0, true, false},
      {"shinobi striking from behind", ShigotoShinobi, 255, 3, 0, true, true},
      {"shinobi coming back", ShigotoShinobi, 255, 4, 0, true, true},
      {"random character striking from behind", AsshukuKeishiki, 127, 3, 0, true, true},
      {"random character, paralysed", AsshukuKeishiki, 127, 3, 1, false, false},
      {"any other character ignores the alpha", Gunmar, 127, 3, 0, false, false},
  };
  for (const Case& c : cases) {
    for (Fighter* f : {&Battle.P1, &Battle.P2}) {
      f->character = c.character;
      f->drawAlpha = c.alpha;
      f->decoyState = c.decoyState;
      f->paralysed = c.paralysed;
      f->paralysisFrames = 1;
    }
    const std::vector<RecordedCall> sprites = SpriteCalls(DrawOneFrame());
    ASSERT_EQ(sprites.size(), 2u) << c.name;
    for (int player = 1; player <= 2; ++player) {
      const RecordedCall& s = sprites[player - 1];
      // The mirroring is flipped when turned is set. A turned case draws player 1 with
      // DrawTurnGraph and player 2 with DrawGraph.
      const bool mirrored = (player == 2) != c.turned;
      EXPECT_EQ(s.call, mirrored ? Call::DrawTurnGraph : Call::DrawGraph) << c.name << ", player " << player;
      EXPECT_EQ(s.blendMode, c.blended ? BlendAlpha : BlendNone) << c.name << ", player " << player;
      // In blended cases the blend value is the fighter's drawAlpha, even 255.
      if (c.blended) EXPECT_EQ(s.blendValue, c.alpha) << c.name << ", player " << player;
      EXPECT_TRUE(IsOneOf(s.handle, Assets.CharacterSheets[c.character][player - 1]))
          << c.name << ": each player keeps its own sheet";
    }
  }
}

TEST_F(FighterSprites, BlinkedOutFightersAreNotDrawn) {
  // Both visible 0 and visible 2 hide player 2, leaving only player 1's standing cell.
  for (int visible : {0, 2}) {
    Battle.P2.visible = visible;
    const std::vector<RecordedCall> sprites = SpriteCalls(DrawOneFrame());
    ASSERT_EQ(sprites.size(), 1u) << "visible " << visible;
    EXPECT_EQ(sprites[0].handle, SheetHandle(JohnDoe, 0, 0));
  }
}

TEST_F(FighterSprites, BackRowFirstAmongTheBlocks) {
  // Blocks in record order: 0 on row 2, 1 on row 1, 2 on row 3, 3 on row 1
  // but blinked out, 4 on row 1. Each shows its own rise cell.
  const int rows[] = {2, 1, 3, 1, 1};
  // Rise cell i makes BlockImages[i] identify block i, and x = 100 + i, y = 200 + i check each
  // block's own position. Block 3 is blinked out and never appears.
  for (int i = 0; i < 5; ++i) {
    FieldObject& o = Battle.FieldObjects[i];
    o.kind = 1;
    o.row = rows[i];
    o.column = 4;
    o.visible = i == 3 ? 0 : 1;
    o.riseCell = i;
    o.x = 100 + i;
    o.y = 200 + i;
  }
  struct Case {
    int r1, r2;
    const char* order;
  } cases[] = {
      {1, 2, "b1 b4 P1 b0 P2 b2"}, {1, 3, "b1 b4 P1 b0 P2 b2"}, {2, 3, "b1 b4 P1 b0 P2 b2"},
      {2, 1, "b1 b4 P2 b0 P1 b2"}, {3, 1, "b1 b4 P2 b0 P1 b2"}, {3, 2, "b1 b4 P2 b0 P1 b2"},
      {1, 1, "P1 P2 b0 b1 b2 b4"}, {2, 2, "b1 b4 P1 b0 P2 b2"}, {3, 3, "b0 b1 b2 b4 P1 P2"},
  };
  for (const Case& c : cases) {
    Battle.P1.row = c.r1;
    Battle.P2.row = c.r2;
    std::string order;
    for (const RecordedCall& call : DrawOneFrame()) {
      std::string token;
      if (call.handle == SheetHandle(JohnDoe, 0, 0)) token = "P1";
      if (call.handle == SheetHandle(JohnDoe, 1, 0)) token = "P2";
      for (int i = 0; i < 5; ++i) {
        if (call.handle == Assets.BlockImages[i]) {
          token = "b" + std::to_string(i);
          EXPECT_EQ(call.call, Call::DrawGraph);
          EXPECT_EQ(call.x, 100 + i);
          EXPECT_EQ(call.y, 200 + i);
        }
      }
      // The order string lists only fighters and blocks, in the order they were drawn.
      if (!token.empty()) order += (order.empty() ? "" : " ") + token;
    }
    EXPECT_EQ(order, c.order) << "player 1 on row " << c.r1 << ", player 2 on row " << c.r2;
  }
}

}  // namespace
