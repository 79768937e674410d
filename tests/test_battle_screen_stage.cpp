// The back and the front of the battle picture: the stage backgrounds with
// their scrolling, the darkening veil, the phase banners and the pause menu.
#include <gtest/gtest.h>

#include <vector>

#include "app/catalogue.h"
#include "app/shell_state.h"
#include "battle/state/battle_state.h"
#include "support/render_scene.h"

using platform::Call;
using platform::RecordedCall;
using namespace render_test;

namespace {

// These three fixtures add nothing to RenderTest; the separate names only group the tests below by
// what part of the picture they check.
class StageBackground : public RenderTest {};
class Banners : public RenderTest {};
class PauseOverlay : public RenderTest {};

// What one background draw call should be.
struct Expected {
  // The kind of draw call expected, compared as-is with the recorded call's kind.
  Call call;
  int handle;
  int x, y;
  // Fields left out of a brace initialiser stay 0, so plain DrawGraph cases need only call,
  // handle, x and y; mirrored is compared for every call, so it must be 1 on both mirrored draws.
  int srcX = 0, w = 0, mirrored = 0;  // DrawRectGraph only (mirrored also for DrawTurnGraph)
  // When BlendAlpha is expected, ExpectCalls also demands a blend value of 127.
  int blendMode = BlendNone;
};

// The calls before the first panel: the background (and the veil, if any).
std::vector<RecordedCall> BackgroundCalls() {
  // Draws one whole frame, then keeps its leading part; if no panel were drawn at all, the whole
  // frame would come back.
  std::vector<RecordedCall> calls = DrawOneFrame();
  std::vector<RecordedCall> back;
  for (const RecordedCall& c : calls) {
    // The first draw with a panel handle ends the background, so anything drawn later, including
    // the pause veil, is never collected.
    if (IsOneOf(c.handle, Assets.PanelImages)) break;
    back.push_back(c);
  }
  return back;
}

// The four draws of the scrolling layer for a = (stageScroll mod 640) / 2.
std::vector<Expected> ScrollingLayer(int a) {
  // For a = 5, the test's scroll 1290 (1290 mod 640 = 10, halved), the draws land at x 5, -315,
  // 320 and 635; the third takes source x -5, width 320. All four are alpha-blended at 127.
  const int h = Assets.StageNormal2Image;
  return {
      {Call::DrawRectGraph, h, a, 0, 0, 320 - a, 0, BlendAlpha},
      {Call::DrawGraph, h, a - 320, 0, 0, 0, 0, BlendAlpha},
      {Call::DrawRectGraph, h, 320, 0, -a, 320, 1, BlendAlpha},
      {Call::DrawTurnGraph, h, 640 - a, 0, 0, 0, 1, BlendAlpha},
  };
}

void ExpectCalls(const std::vector<RecordedCall>& got, const std::vector<Expected>& want,
                 const char* name) {
  // ASSERT returns from this helper only, so a size mismatch skips the per-call checks for this
  // case and the test goes on to the next case.
  ASSERT_EQ(got.size(), want.size()) << name;
  for (size_t i = 0; i < want.size(); ++i) {
    const RecordedCall& c = got[i];
    const Expected& e = want[i];
    // Each failure message names the case, the call index and the recorded call as Describe prints
    // it.
    const std::string what = std::string(name) + ", call " + std::to_string(i) + ": " + Describe(c);
    EXPECT_EQ(c.call, e.call) << what;
    EXPECT_EQ(c.handle, e.handle) << what;
    EXPECT_EQ(c.x, e.x) << what;
    EXPECT_EQ(c.y, e.y) << what;
    EXPECT_EQ(c.mirrored, e.mirrored) << what;
    EXPECT_EQ(c.blendMode, e.blendMode) << what;
    if (e.blendMode == BlendAlpha) EXPECT_EQ(c.blendValue, 127) << what;
    // Every expected rectangle starts at source row 0 and is the full 480 rows high.
    if (e.call == Call::DrawRectGraph) {
      EXPECT_EQ(c.srcX, e.srcX) << what;
      EXPECT_EQ(c.srcY, 0) << what;
      EXPECT_EQ(c.w, e.w) << what;
      EXPECT_EQ(c.h, 480) << what;
    }
  }
}

// first is taken by value, so the caller's vector is left unchanged and the joined copy is
// returned.
std::vector<Expected> Then(std::vector<Expected> first, const std::vector<Expected>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

TEST_F(StageBackground, EachKindPaintsItsPictureWithItsScrolling) {
  struct Case {
    const char* name;
    int stage, scroll, cell, drift;
    std::vector<Expected> calls;
  };
  const int iron1 = Assets.StageIron1Image, iron2 = Assets.StageIron2Image;
  const int dark = Assets.StageDarkImage, light = Assets.StageLightImage;
  const int normal1 = Assets.StageNormal1Image;
  // The expected offsets follow one rule: iron uses drift % 960 (1000 gives 40, its twin 960 above
  // at -920), dark uses drift % 4128 with C++'s sign-keeping remainder (-5000 gives -872, its twin
  // at 3256; -4128 gives 0).
  const Case cases[] = {
      {"normal, scroll 0: the halves meet at the middle", Normal, 0, 0, 0,
       Then(ScrollingLayer(0), {{Call::DrawGraph, normal1, 0, 0}})},
      {"normal, scroll 1290 (a = 5)", Normal, 1290, 0, 0,
       Then(ScrollingLayer(5), {{Call::DrawGraph, normal1, 0, 0}})},
      {"normal, scroll 639 (a = 319)", Normal, 639, 0, 0,
       Then(ScrollingLayer(319), {{Call::DrawGraph, normal1, 0, 0}})},
      {"normal, scroll 3160 (a = 300)", Normal, 3160, 0, 0,
       Then(ScrollingLayer(300), {{Call::DrawGraph, normal1, 0, 0}})},
      {"light: picture first, the scrolling layer over it", Light, 1290, 0, 0,
       Then({{Call::DrawGraph, light, 0, 0}}, ScrollingLayer(5))},
      {"fire, cell 0", Fire, 0, 0, 0, {{Call::DrawGraph, Assets.StageFireImages[0], 0, 0}}},
      {"fire, cell 11", Fire, 0, 11, 0, {{Call::DrawGraph, Assets.StageFireImages[11], 0, 0}}},
      {"water, cell 5", Water, 0, 5, 0, {{Call::DrawGraph, Assets.StageWaterImages[5], 0, 0}}},
      {"iron, drift 0", Iron, 0, 0, 0,
       {{Call::DrawGraph, iron2, 0, -960}, {Call::DrawGraph, iron2, 0, 0}, {Call::DrawGraph, iron1, 0, 0}}},
      {"iron, drift 1000", Iron, 0, 0, 1000,
       {{Call::DrawGraph, iron2, 0, -920}, {Call::DrawGraph, iron2, 0, 40}, {Call::DrawGraph, iron1, 0, 0}}},
      {"iron, drift 1919", Iron, 0, 0, 1919,
       {{Call::DrawGraph, iron2, 0, -1}, {Call::DrawGraph, iron2, 0, 959}, {Call::DrawGraph, iron1, 0, 0}}},
      {"dark, drift 0", Dark, 0, 0, 0, {{Call::DrawGraph, dark, 0, 4128}, {Call::DrawGraph, dark, 0, 0}}},
      {"dark, drift -1", Dark, 0, 0, -1, {{Call::DrawGraph, dark, 0, 4127}, {Call::DrawGraph, dark, 0, -1}}},
      {"dark, drift -4128", Dark, 0, 0, -4128,
       {{Call::DrawGraph, dark, 0, 4128}, {Call::DrawGraph, dark, 0, 0}}},
      {"dark, drift -5000", Dark, 0, 0, -5000,
       {{Call::DrawGraph, dark, 0, 3256}, {Call::DrawGraph, dark, 0, -872}}},
  };
  // All four stage fields are written on every pass, so one case's scroll, cell or drift never
  // leaks into the next.
  for (const Case& c : cases) {
    Battle.battleStage = c.stage;
    Battle.stageScroll = c.scroll;
    Battle.stageCell = c.cell;
    Battle.stageDrift = c.drift;
    ExpectCalls(BackgroundCalls(), c.calls, c.name);
  }
}

// Only TimeStopNone leaves the background unveiled; both other time-stop states put exactly one
// box among the background calls.
TEST_F(StageBackground, DarkeningVeilCoversTheBackgroundOnly) {
  struct Case {
    int timeStop;
    bool veil;
  } cases[] = {{TimeStopNone, false}, {TimeStopDarkening, true}, {TimeStopEffect, true}};
  for (const Case& c : cases) {
    Battle.timeStop = c.timeStop;
    const std::vector<RecordedCall> back = BackgroundCalls();
    // Needed before back.back() and back[back.size() - 2] are read.
    ASSERT_FALSE(back.empty());
    int boxes = 0;
    // The comparison counts as 1 or 0, so boxes is the number of DrawBox calls.
    for (const RecordedCall& b : back) boxes += b.call == Call::DrawBox;
    ASSERT_EQ(boxes, c.veil ? 1 : 0) << "timeStop " << c.timeStop;
    if (!c.veil) continue;
    // Last before the panels, right after the stage picture.
    const RecordedCall& v = back.back();
    EXPECT_EQ(v.call, Call::DrawBox);
    EXPECT_EQ(v.x, 0);
    EXPECT_EQ(v.y, 0);
    EXPECT_EQ(v.x2, 640);
    EXPECT_EQ(v.y2, 480);
    EXPECT_EQ(v.color, Shell.ColorBlack);
    EXPECT_EQ(v.filled, 1);
    EXPECT_EQ(v.blendMode, BlendAlpha);
    EXPECT_EQ(v.blendValue, 127);
    // The test expects the stage as the fixture leaves it to be drawn as fire cell 0, directly
    // under the veil.
    EXPECT_EQ(back[back.size() - 2].handle, Assets.StageFireImages[0]);
  }
}

// A ready count of 1 shows the ready banner plus a gauge phaseFrames columns wide, none at 0
// frames; 0 shows the start banner; the fight shows nothing; the end shows the end banner.
TEST_F(Banners, EachPhaseShowsItsBanner) {
  struct Case {
    const char* name;
    int phase, count, frames;
    int handle, x, y;  // the banner, or 0 for none
    int gauge;         // gauge width, 0 for none
  } cases[] = {
      {"countdown at 1, clock waiting for the fade-in", Countdown, 1, 0, Assets.BattleReadyImage, 120, 170, 0},
      {"countdown at 1, first step", Countdown, 1, 5, Assets.BattleReadyImage, 120, 170, 5},
      {"countdown at 1, half way", Countdown, 1, 125, Assets.BattleReadyImage, 120, 170, 125},
      {"countdown at 1, last step", Countdown, 1, 245, Assets.BattleReadyImage, 120, 170, 245},
      {"countdown at 0", Countdown, 0, 40, Assets.BattleStartImage, 145, 140, 0},
      {"fighting", Fighting, -1, 0, 0, 0, 0, 0},
      {"finished", Finished, -1, 60, Assets.BattleEndImage, 100, 175, 0},
  };
  // The gauge is in the list, so with a countdown of 1 the banner and the gauge are both
  // collected.
  const int banners[] = {Assets.BattleReadyImage, Assets.BattleStartImage, Assets.BattleEndImage,
                         Assets.ReadyGaugeImage};
  for (const Case& c : cases) {
    Battle.battlePhase = c.phase;
    Battle.countdownCount = c.count;
    Battle.phaseFrames = c.frames;
    const std::vector<RecordedCall> calls = DrawOneFrame();
    std::vector<RecordedCall> shown;
    // Collected in drawing order, so shown[0] is the banner and shown[1], when present, the gauge
    // drawn after it.
    for (const RecordedCall& r : calls) {
      for (int b : banners) {
        if (r.handle == b) shown.push_back(r);
      }
    }
    // For example, countdown 1 at 125 frames expects 2 calls, and the fighting phase expects 0.
    const size_t want = (c.handle != 0 ? 1 : 0) + (c.gauge != 0 ? 1 : 0);
    ASSERT_EQ(shown.size(), want) << c.name;
    if (c.handle == 0) continue;
    EXPECT_EQ(shown[0].call, Call::DrawGraph) << c.name;
    EXPECT_EQ(shown[0].handle, c.handle) << c.name;
    EXPECT_EQ(shown[0].x, c.x) << c.name;
    EXPECT_EQ(shown[0].y, c.y) << c.name;
    if (c.gauge != 0) {
      const RecordedCall& g = shown[1];
      EXPECT_EQ(g.call, Call::DrawRectGraph) << c.name;
      EXPECT_EQ(g.handle, Assets.ReadyGaugeImage) << c.name;
      EXPECT_EQ(g.x, 156) << c.name;
      EXPECT_EQ(g.y, 284) << c.name;
      EXPECT_EQ(g.srcX, 0) << c.name;
      EXPECT_EQ(g.srcY, 0) << c.name;
      EXPECT_EQ(g.w, c.gauge) << "the gauge shows the first phaseFrames columns: " << c.name;
      EXPECT_EQ(g.h, 10) << c.name;
      EXPECT_EQ(g.mirrored, 0) << c.name;
    }
  }
}

TEST_F(PauseOverlay, CoversEverythingWithTheCursorOnItsEntry) {
  // Cursor 0, 1 and 2 put the cursor at y 169, 227 and 285.
  for (int cursor = 0; cursor < 3; ++cursor) {
    Battle.paused = 1;
    Battle.pauseCursor = cursor;
    Battle.menuCursorY = 169 + 58 * cursor;
    Battle.battlePhase = Finished;  // a banner is painted too, and must be under the veil
    Battle.timeStop = TimeStopDarkening;  // both veils at once
    const std::vector<RecordedCall> calls = DrawOneFrame();
    // Needed before the last three calls are indexed.
    ASSERT_GE(calls.size(), 3u);
    const RecordedCall& veil = calls[calls.size() - 3];
    const RecordedCall& back = calls[calls.size() - 2];
    const RecordedCall& mark = calls[calls.size() - 1];
    EXPECT_EQ(veil.call, Call::DrawBox) << "the pause veil is painted over everything";
    EXPECT_EQ(veil.x, 0);
    EXPECT_EQ(veil.y, 0);
    EXPECT_EQ(veil.x2, 640);
    EXPECT_EQ(veil.y2, 480);
    EXPECT_EQ(veil.filled, 1);
    EXPECT_EQ(veil.color, Shell.ColorBlack);
    EXPECT_EQ(veil.blendMode, BlendAlpha);
    EXPECT_EQ(veil.blendValue, 127);
    EXPECT_EQ(back.handle, Assets.PauseBackgroundImage);
    EXPECT_EQ(back.x, 180);
    EXPECT_EQ(back.y, 120);
    EXPECT_EQ(back.blendMode, BlendNone);
    EXPECT_EQ(mark.handle, Assets.PauseCursorImages[cursor]) << "entry " << cursor;
    EXPECT_EQ(mark.x, 200);
    EXPECT_EQ(mark.y, 169 + 58 * cursor);
    EXPECT_EQ(mark.blendMode, BlendNone);
    int boxes = 0;
    // Only the right and bottom edges are checked, so any box reaching 640 by 480 is counted; the
    // darkening veil plus the pause veil make at least 2.
    for (const RecordedCall& c : calls) boxes += c.call == Call::DrawBox && c.x2 == 640 && c.y2 == 480;
    EXPECT_GE(boxes, 2) << "the darkening veil stays under the pause veil";
    // The end banner must come before the pause veil, i.e. lie under it.
    EXPECT_LT(Find(calls, Assets.BattleEndImage), static_cast<int>(calls.size()) - 3);
  }
}

TEST_F(PauseOverlay, NothingWhileNotPaused) {
  Battle.paused = 0;
  const std::vector<RecordedCall> calls = DrawOneFrame();
  EXPECT_EQ(Find(calls, Assets.PauseBackgroundImage), -1);
  for (int h : Assets.PauseCursorImages) EXPECT_EQ(Find(calls, h), -1);
  for (const RecordedCall& c : calls) {
    // With the pause off, no full-screen box may appear at all, time-stop veil included.
    const bool fullScreenBox = c.call == Call::DrawBox && c.x == 0 && c.y == 0 && c.x2 == 640 && c.y2 == 480;
    EXPECT_FALSE(fullScreenBox) << "no veil of any kind";
  }
}

}  // namespace
