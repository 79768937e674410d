// The heads-up display, checked from the recorded draw calls: gauges,
// number positions, SPMAX, combo, carousel, arrows, item names, the
// time-stop captions and the order of the elements.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/catalogue.h"
#include "app/shell_state.h"
#include "battle/state/battle_state.h"
#include "render/hud.h"
#include "support/hits_field.h"

namespace {

using platform::Call;
using platform::RecordedCall;

// Fixture for the HUD tests. p1 and p2 are references bound to Battle.P1 and Battle.P2, so every
// write through them changes the shared battle state that the HUD code reads.
class Hud : public ::testing::Test {
 protected:
  // hitsfield::SetUp runs before each test. Tests that loop over cases call it again for each
  // case, so one case's settings never carry into the next.
  void SetUp() override { hitsfield::SetUp(); }
  Fighter& p1 = Battle.P1;
  Fighter& p2 = Battle.P2;

  // Refreshes both fighters' derived HUD values first and clears the recording only afterwards.
  // That way the recording holds DrawHud's calls alone, and index 0 is DrawHud's first call, which
  // the order test relies on.
  void Draw() {
    RefreshHudValues(p1);
    RefreshHudValues(p2);
    platform::ClearRecording();
    DrawHud();
  }

  // Every recorded call of a kind whose handle is one of the given cells.
  static std::vector<RecordedCall> CallsOf(Call call, const int32_t* handles, int count) {
    // Scans every recorded call in recording order, so the results keep painting order. Tests use
    // that order to tell player 1's element (drawn first) from player 2's. A handle listed twice
    // in the array would push the same call twice.
    std::vector<RecordedCall> out;
    for (int i = 0; i < platform::RecordedCount(); ++i) {
      const RecordedCall& c = platform::Recorded(i);
      if (c.call != call) continue;
      for (int k = 0; k < count; ++k)
        if (c.handle == handles[k]) out.push_back(c);
    }
    return out;
  }
  static std::vector<RecordedCall> CallsOf(Call call, int32_t handle) {
    // The single-handle form passes the address of its parameter as a one-element array.
    return CallsOf(call, &handle, 1);
  }
  static std::vector<RecordedCall> Strings() {
    // Collects every DrawString call in painting order, whatever its handle.
    std::vector<RecordedCall> out;
    for (int i = 0; i < platform::RecordedCount(); ++i)
      if (platform::Recorded(i).call == Call::DrawString) out.push_back(platform::Recorded(i));
    return out;
  }
  // The digit shown by a recorded call from a digit sheet.
  static int Digit(const RecordedCall& c, const int32_t* sheet) {
    // Returns the call handle's index in the ten-entry sheet, or -1 when the handle is not in the
    // sheet.
    for (int d = 0; d < 10; ++d)
      if (sheet[d] == c.handle) return d;
    return -1;
  }
};

// Expected fills are the shown value times the gauge length over the maximum, rounded down. For
// example, 537 × 200 / 1000 = 107.4 gives 107, 4 × 200 / 800 = 1, and 3 × 200 / 800 = 0.75 gives
// 0.
TEST_F(Hud, GaugesAtFullPartialAndZeroFill) {
  struct Case {
    const char* what;
    int maxHp, shownHp, spMax, shownSp;
    int hpFill, spFill;
  } cases[] = {
      {"full", 1000, 1000, 100, 100, 200, 100},
      {"partial", 1000, 537, 100, 37, 107, 37},
      {"partial of 1400", 1400, 700, 100, 50, 100, 50},
      {"one step short of empty", 800, 4, 100, 1, 1, 1},
      {"below one step", 800, 3, 100, 0, 0, 0},
      {"zero", 1000, 0, 100, 0, 0, 0},
  };
  // Each side runs through every case, and only the tested fighter's values change. The other
  // fighter keeps what SetUp gave it.
  for (int side = 1; side <= 2; ++side) {
    for (const Case& c : cases) {
      hitsfield::SetUp();
      Fighter& f = side == 1 ? p1 : p2;
      f.maxHp = c.maxHp;
      // Real HP is set full while shownHp varies, so the expected fill can only come from shownHp.
      f.hp = c.maxHp;
      f.shownHp = c.shownHp;
      f.spMax = c.spMax;
      f.shownSp = c.shownSp;
      // The other fighter's gauges use their own images too: tell them
      // apart by position.
      Draw();
      SCOPED_TRACE(testing::Message() << c.what << ", side " << side);
      for (bool hp : {true, false}) {
        const int image = hp ? Assets.HpGaugeImage : Assets.SpGaugeImage;
        const int fill = hp ? c.hpFill : c.spFill;
        const int length = hp ? 200 : 100;
        const int y = hp ? 25 : 46;
        std::vector<RecordedCall> mine;
        for (const RecordedCall& r : CallsOf(Call::DrawRectGraph, image)) {
          // Player 1's gauges sit at x 86 and 122 and player 2's at 354 and 418, so x < 320 is
          // enough to split them.
          const bool left = r.x < 320;
          if (left == (side == 1)) mine.push_back(r);
        }
        // Player 1's gauge always spans the full length, with the source offset by fill minus
        // length. A fill of 107 gives srcX -93, a full gauge gives 0, and zero fill gives -200.
        // Its right end stays at 86 + 200 = 286 for HP and 122 + 100 = 222 for SP.
        if (side == 1) {
          // Cut from the left and ending next to the screen centre.
          ASSERT_EQ(mine.size(), 1u);
          EXPECT_EQ(mine[0].x, hp ? 86 : 122);
          EXPECT_EQ(mine[0].y, y);
          EXPECT_EQ(mine[0].srcX, fill - length);
          EXPECT_EQ(mine[0].srcY, 0);
          EXPECT_EQ(mine[0].w, length);
          EXPECT_EQ(mine[0].h, 15);
          EXPECT_EQ(mine[0].mirrored, 0);
        } else if (fill == 0) {
          EXPECT_TRUE(mine.empty()) << "nothing drawn at zero fill";
        } else {
          ASSERT_EQ(mine.size(), 1u);
          // Player 2's gauge is mirrored. Its width equals the fill and its source always starts
          // at 0.
          EXPECT_EQ(mine[0].x, hp ? 354 : 418);
          EXPECT_EQ(mine[0].y, y);
          EXPECT_EQ(mine[0].srcX, 0);
          EXPECT_EQ(mine[0].w, fill);
          EXPECT_EQ(mine[0].h, 15);
          EXPECT_EQ(mine[0].mirrored, 1);
        }
      }
    }
  }
}

// Digits are listed units first, and each is drawn 20 px left of the one before. unitsOffset grows
// by 10 per extra digit. For 42 the units digit is at left + 48 and the tens at left + 28, so the
// edges are 28 and 68, which average to 48.
TEST_F(Hud, HpNumberCentredOnTheFightersPanel) {
  struct Case {
    int shownHp;
    std::vector<int> digits;  // units first
    int unitsOffset;
  } cases[] = {
      {0, {0}, 38}, {7, {7}, 38}, {42, {2, 4}, 48}, {999, {9, 9, 9}, 58}, {1000, {0, 0, 0, 1}, 68},
      {1400, {0, 0, 4, 1}, 68},
  };
  for (int side = 1; side <= 2; ++side) {
    for (const Case& c : cases) {
      hitsfield::SetUp();
      Fighter& f = side == 1 ? p1 : p2;
      Fighter& other = side == 1 ? p2 : p1;
      // The other fighter gets a different panel and a one-digit HP. Only calls at the tested
      // fighter's panel top + 51 are kept, which keeps the other fighter's digits out of the
      // count.
      hitsfield::Place(f, 3, side == 1 ? 1 : 6);
      hitsfield::Place(other, 1, side == 1 ? 6 : 1);
      f.maxHp = 1400;
      f.shownHp = c.shownHp;
      other.shownHp = 5;
      Draw();
      // The panel under the fighter is the reference for every expected position here.
      const Panel& p = hitsfield::Under(f);
      SCOPED_TRACE(testing::Message() << "side " << side << " hp " << c.shownHp);
      EXPECT_EQ(f.hpDigitsX, p.left + c.unitsOffset);
      std::vector<RecordedCall> digits;
      for (const RecordedCall& r : CallsOf(Call::DrawGraph, Assets.HpDigitImages, 10))
        if (r.y == p.top + 51) digits.push_back(r);
      ASSERT_EQ(digits.size(), c.digits.size());
      for (size_t i = 0; i < digits.size(); ++i) {
        EXPECT_EQ(Digit(digits[i], Assets.HpDigitImages), c.digits[i]);
        EXPECT_EQ(digits[i].x, f.hpDigitsX - 20 * static_cast<int>(i));
      }
      // Whatever the length, the number is centred on the panel's middle.
      const int leftEdge = digits.back().x, rightEdge = digits.front().x + 20;
      // Left edge plus right edge equals twice the centre, so one check covers every length. For
      // 1400 the edges are left + 8 and left + 88.
      EXPECT_EQ(leftEdge + rightEdge, 2 * (p.left + 48));
    }
  }
}

// The digits show shownSp, while SPMAX follows sp. So shownSp 100 with sp 99 shows the digits 1 0
// 0, and sp 100 with shownSp 60 shows SPMAX. Player 1's units digit moves right 5 px per extra
// digit (96, 101, 106), and player 2's is always 438 px further right.
TEST_F(Hud, SpNumberPositionsAndSpMax) {
  struct Case {
    int sp, shownSp;
    bool spMax;
    std::vector<int> digits;
    int x1, x2;  // units digit of player 1 and player 2
  } cases[] = {
      {0, 0, false, {0}, 96, 534},
      {9, 9, false, {9}, 96, 534},
      {42, 42, false, {2, 4}, 101, 539},
      {99, 100, false, {0, 0, 1}, 106, 544},
      {100, 60, true, {}, 0, 0},   // SPMAX follows the true SP
      {100, 100, true, {}, 0, 0},
  };
  for (const Case& c : cases) {
    hitsfield::SetUp();
    for (Fighter* f : {&p1, &p2}) {
      f->sp = c.sp;
      f->shownSp = c.shownSp;
    }
    Draw();
    SCOPED_TRACE(testing::Message() << "sp " << c.sp << " shown " << c.shownSp);
    // Each SPMAX mark is expected at most once per fighter. Index 0 belongs to player 1 and index
    // 1 to player 2.
    const auto maxMarks = CallsOf(Call::DrawGraph, Assets.SpMaxImages, 2);
    const auto digits = CallsOf(Call::DrawGraph, Assets.SpDigitImages, 10);
    if (c.spMax) {
      ASSERT_EQ(maxMarks.size(), 2u);
      EXPECT_EQ(maxMarks[0].handle, Assets.SpMaxImages[0]);
      EXPECT_EQ(maxMarks[0].x, 80);
      EXPECT_EQ(maxMarks[0].y, 45);
      EXPECT_EQ(maxMarks[1].handle, Assets.SpMaxImages[1]);
      EXPECT_EQ(maxMarks[1].x, 512);
      EXPECT_EQ(maxMarks[1].y, 45);
      EXPECT_TRUE(digits.empty());
      continue;
    }
    EXPECT_TRUE(maxMarks.empty());
    const size_t n = c.digits.size();
    // The first n digit calls are player 1's and the next n are player 2's, because player 1's
    // number is painted first. Digits step 11 px to the left.
    ASSERT_EQ(digits.size(), 2 * n);
    for (size_t i = 0; i < n; ++i) {
      EXPECT_EQ(Digit(digits[i], Assets.SpDigitImages), c.digits[i]);
      EXPECT_EQ(digits[i].x, c.x1 - 11 * static_cast<int>(i));
      EXPECT_EQ(digits[n + i].x, c.x2 - 11 * static_cast<int>(i));
      EXPECT_EQ(digits[i].y, 46);
    }
  }
}

// Player 2 stops one short of the maximum, so only player 1's mark, SpMaxImages[0], may appear.
TEST_F(Hud, SpMaxOnlyAtExactlyTheMaximum) {
  p1.spMax = 100;
  p1.sp = 100;
  p2.sp = 99;
  p2.shownSp = 99;
  Draw();
  const auto marks = CallsOf(Call::DrawGraph, Assets.SpMaxImages, 2);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0].handle, Assets.SpMaxImages[0]);
}

// Combos of 0 and 1 draw nothing. Player 1's number grows rightwards from 15: combo 12 puts the
// tens digit at 15, the units at 45 and the caption at 75, 30 px past the units digit. Player 2's
// units digit stays at 510 and its caption at 540, with higher digits 30 px further left each.
TEST_F(Hud, ComboShownFromTwo) {
  struct Case {
    int side, combo;
    std::vector<int> digits;
    std::vector<int> xs;
    int textX;  // -1: nothing shown
  } cases[] = {
      {1, 0, {}, {}, -1},
      {1, 1, {}, {}, -1},
      {1, 2, {2}, {15}, 45},
      {1, 12, {2, 1}, {45, 15}, 75},
      {1, 123, {3, 2, 1}, {75, 45, 15}, 105},
      {2, 1, {}, {}, -1},
      {2, 2, {2}, {510}, 540},
      {2, 12, {2, 1}, {510, 480}, 540},
      {2, 123, {3, 2, 1}, {510, 480, 450}, 540},
  };
  for (const Case& c : cases) {
    hitsfield::SetUp();
    (c.side == 1 ? p1 : p2).combo = c.combo;
    Draw();
    SCOPED_TRACE(testing::Message() << "side " << c.side << " combo " << c.combo);
    const auto digits = CallsOf(Call::DrawGraph, Assets.ComboDigitImages, 10);
    const auto text = CallsOf(Call::DrawGraph, Assets.ComboTextImage);
    ASSERT_EQ(digits.size(), c.digits.size());
    for (size_t i = 0; i < digits.size(); ++i) {
      EXPECT_EQ(Digit(digits[i], Assets.ComboDigitImages), c.digits[i]);
      EXPECT_EQ(digits[i].x, c.xs[i]);
      EXPECT_EQ(digits[i].y, 70);
    }
    if (c.textX < 0) {
      EXPECT_TRUE(text.empty());
    } else {
      ASSERT_EQ(text.size(), 1u);
      EXPECT_EQ(text[0].x, c.textX);
      EXPECT_EQ(text[0].y, 80);
    }
  }
}

// The five icons are drawn outermost first, in the order s-2, s-1, s+2, s+1, s, so the full-size
// selected icon is painted last. Neighbours wrap modulo twelve: selected 0 gives 10 and 11 on the
// left, and selected 11 gives 0 and 1 on the right.
TEST_F(Hud, CarouselNeighboursWrapAround) {
  struct Case {
    int centre, selected;
    int icons[5];  // s-2, s-1, s+2, s+1, s
  } cases[] = {
      {60, 0, {10, 11, 2, 1, 0}},
      {580, 11, {9, 10, 1, 0, 11}},
      {60, 5, {3, 4, 7, 6, 5}},
      {580, 1, {11, 0, 3, 2, 1}},
  };
  // The outer icons sit ±24 px out at y 444 and the inner icons ±16 px out at y 436, both at scale
  // 0.6. The selected icon is at y 420 at scale 1.0.
  const int dx[5] = {-24, -16, 24, 16, 0};
  const int y[5] = {444, 436, 444, 436, 420};
  const double scale[5] = {0.6, 0.6, 0.6, 0.6, 1.0};
  for (const Case& c : cases) {
    // Only the carousel is drawn here, so exactly its five calls must be in the recording.
    platform::ClearRecording();
    DrawItemCarousel(c.centre, c.selected);
    SCOPED_TRACE(testing::Message() << "centre " << c.centre << " selected " << c.selected);
    ASSERT_EQ(platform::RecordedCount(), 5);
    for (int i = 0; i < 5; ++i) {
      const RecordedCall& r = platform::Recorded(i);
      EXPECT_EQ(r.call, Call::DrawRotaGraph);
      EXPECT_EQ(r.handle, Assets.ItemIconImages[c.icons[i]]);
      EXPECT_EQ(r.x, c.centre + dx[i]);
      EXPECT_EQ(r.y, y[i]);
      EXPECT_DOUBLE_EQ(r.scale, scale[i]);
      EXPECT_DOUBLE_EQ(r.angle, 0.0);
      EXPECT_EQ(r.mirrored, 0);
    }
  }
}

// Ten icons in total. Index 4 is the last of player 1's five, its selected icon at x 60. Index 9
// is player 2's selected icon at x 580.
TEST_F(Hud, HudDrawsBothCarouselsAroundTheSelectedItems) {
  p1.selectedItem = 0;
  p2.selectedItem = 11;
  Draw();
  const auto icons = CallsOf(Call::DrawRotaGraph, Assets.ItemIconImages, 12);
  ASSERT_EQ(icons.size(), 10u);
  EXPECT_EQ(icons[4].handle, Assets.ItemIconImages[0]);
  EXPECT_EQ(icons[4].x, 60);
  EXPECT_EQ(icons[9].handle, Assets.ItemIconImages[11]);
  EXPECT_EQ(icons[9].x, 580);
}

// At rest the arrows sit at 21 and 89. L alone moves the left arrow 5 px outward to 16, and R
// alone moves the right arrow to 94. Both held, or any phase other than Fighting, leaves both
// arrows at rest.
TEST_F(Hud, ArrowsMoveOnlyWhileFightingWithOneOfLAndRHeld) {
  struct Case {
    const char* what;
    int phase, l, r;
    int left1, right1;  // player 1's arrows; player 2's are 520 further right
  } cases[] = {
      {"rest", Fighting, 0, 0, 21, 89},
      {"L held", Fighting, 1, 0, 16, 89},
      {"R held", Fighting, 0, 1, 21, 94},
      {"both held", Fighting, 1, 1, 21, 89},
      {"L during the countdown", Countdown, 1, 0, 21, 89},
      {"R after the end", Finished, 0, 1, 21, 89},
  };
  for (int side = 1; side <= 2; ++side) {
    for (const Case& c : cases) {
      hitsfield::SetUp();
      Battle.battlePhase = c.phase;
      Fighter& f = side == 1 ? p1 : p2;
      f.held[ButtonL] = c.l;
      f.held[ButtonR] = c.r;
      Draw();
      SCOPED_TRACE(testing::Message() << c.what << ", side " << side);
      // Both arrows use the same image. The left one is drawn with DrawTurnGraph and the right one
      // with DrawGraph, so the call kind tells them apart.
      const auto left = CallsOf(Call::DrawTurnGraph, Assets.ItemCursorImage);
      const auto right = CallsOf(Call::DrawGraph, Assets.ItemCursorImage);
      ASSERT_EQ(left.size(), 2u) << "the left arrow is always the mirrored one";
      ASSERT_EQ(right.size(), 2u);
      // Player 1's arrows are drawn first, so index side - 1 is the tested fighter's and 2 - side
      // is the other's.
      const int mine = side - 1, theirs = 2 - side;
      const int shift = side == 1 ? 0 : 520;
      EXPECT_EQ(left[mine].x, c.left1 + shift);
      EXPECT_EQ(right[mine].x, c.right1 + shift);
      EXPECT_EQ(left[mine].y, 395);
      EXPECT_EQ(left[theirs].x, side == 1 ? 541 : 21) << "the other player's arrows rest";
      EXPECT_EQ(right[theirs].x, side == 1 ? 609 : 89);
    }
  }
}

// Each case gives the item index and the expected name with its character count n. At font size
// 30, each character is 30 px wide.
TEST_F(Hud, SelectedItemNameAndCount) {
  struct Case {
    int item;
    const char* name;
    int n;
  } cases[] = {
      {0, "毒爆弾", 3}, {3, "救急セット", 5}, {4, "ダークパネル", 6},
      {5, "ホーリーパネル", 7}, {10, "バリア", 3}, {11, "パネルリターン", 7},
  };
  for (const Case& c : cases) {
    hitsfield::SetUp();
    p1.selectedItem = c.item;
    p2.selectedItem = c.item;
    p1.itemCount[c.item] = 0;
    p2.itemCount[c.item] = 7;
    Draw();
    SCOPED_TRACE(c.name);
    const auto texts = Strings();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_STREQ(texts[0].text, c.name) << "the name shows even with none left";
    EXPECT_EQ(texts[0].x, 101);
    EXPECT_EQ(texts[0].y, 400);
    EXPECT_EQ(texts[0].fontSize, 30);
    EXPECT_EQ(texts[0].color, Shell.ColorWhite);
    EXPECT_STREQ(texts[1].text, c.name);
    // Player 2's name is right-aligned so that it ends at 532. For example, バリア (n = 3) starts at
    // 442.
    EXPECT_EQ(texts[1].x, 532 - 30 * c.n);
    EXPECT_EQ(texts[1].y, 400);

    std::vector<RecordedCall> boxes;
    for (int i = 0; i < platform::RecordedCount(); ++i)
      if (platform::Recorded(i).call == Call::DrawBox) boxes.push_back(platform::Recorded(i));
    ASSERT_EQ(boxes.size(), 2u);
    // Underlines are 3 px high, at y 433 to 436. Player 1's runs from 104 to 104 + 30n, and player
    // 2's ends at 535 and starts 30n to the left of it.
    EXPECT_EQ(boxes[0].x, 104);
    EXPECT_EQ(boxes[0].x2, 104 + 30 * c.n);
    EXPECT_EQ(boxes[0].y, 433);
    EXPECT_EQ(boxes[0].y2, 436);
    EXPECT_EQ(boxes[0].filled, 1);
    EXPECT_EQ(boxes[1].x, 535 - 30 * c.n);
    EXPECT_EQ(boxes[1].x2, 535);

    const auto counts = CallsOf(Call::DrawGraph, Assets.ItemDigitImages, 10);
    ASSERT_EQ(counts.size(), 2u);
    // Counts are single digits from the item digit sheet. Player 1's 0 is drawn at x 62 and player
    // 2's 7 at x 582.
    EXPECT_EQ(counts[0].handle, Assets.ItemDigitImages[0]);
    EXPECT_EQ(counts[0].x, 62);
    EXPECT_EQ(counts[0].y, 420);
    EXPECT_EQ(counts[1].handle, Assets.ItemDigitImages[7]);
    EXPECT_EQ(counts[1].x, 582);
  }
}

// Player 1's caption always starts at x 5. Player 2's ends at the same place whatever its length:
// x is 625 - 30n, so eight characters give 385 and two give 565. A caption appears only during the
// darkening phase, either for a special move or for an item in use as 3 that belongs to a
// darkening kind.
TEST_F(Hud, TimeStopCaptions) {
  struct Case {
    const char* what;
    int timeStop, owner, moveKind, itemInUse, item;
    const char* text;  // nullptr: no caption
    int x;
  } cases[] = {
      {"player 1's move", TimeStopDarkening, 1, 4, 0, 0, "パリフレクション", 5},
      {"player 2's move of 8 characters", TimeStopDarkening, 2, 4, 0, 0, "パリフレクション", 385},
      {"player 2's move of 2", TimeStopDarkening, 2, 3, 0, 0, "竹槍", 565},
      {"player 2's move of 6", TimeStopDarkening, 2, 7, 0, 0, "デブリカット", 445},
      {"player 2's move of 7", TimeStopDarkening, 2, 6, 0, 0, "アッドキャノン", 415},
      {"player 2's move of 4", TimeStopDarkening, 2, 10, 0, 0, "キリサメ", 505},
      {"player 1's barrier", TimeStopDarkening, 1, 0, 3, 10, "バリア", 5},
      {"player 2's barrier", TimeStopDarkening, 2, 0, 3, 10, "バリア", 535},
      {"player 2's panel steal", TimeStopDarkening, 2, 0, 3, 9, "パネルスチール", 415},
      {"player 2's dark panel", TimeStopDarkening, 2, 0, 3, 4, "ダークパネル", 445},
      {"first aid is no darkening item", TimeStopDarkening, 1, 0, 3, 3, nullptr, 0},
      {"item not in use", TimeStopDarkening, 1, 0, 1, 10, nullptr, 0},
      {"during the effect", TimeStopEffect, 1, 4, 0, 0, nullptr, 0},
      {"no darkening", TimeStopNone, 1, 4, 0, 0, nullptr, 0},
  };
  for (const Case& c : cases) {
    hitsfield::SetUp();
    Battle.timeStop = c.timeStop;
    Fighter& f = c.owner == 1 ? p1 : p2;
    Fighter& other = c.owner == 1 ? p2 : p1;
    f.timeStopOwner = 1;
    f.specialMoveKind = c.moveKind;
    f.itemInUse = c.itemInUse;
    f.selectedItem = c.item;
    // The other fighter has a move kind set but not the darkening, and the test expects exactly
    // one string.
    other.specialMoveKind = 5;  // not the owner: no caption
    platform::ClearRecording();
    DrawTimeStopCaptions();
    SCOPED_TRACE(c.what);
    const auto texts = Strings();
    if (c.text == nullptr) {
      EXPECT_TRUE(texts.empty());
      continue;
    }
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_STREQ(texts[0].text, c.text);
    EXPECT_EQ(texts[0].x, c.x);
    EXPECT_EQ(texts[0].y, 110);
    EXPECT_EQ(texts[0].fontSize, 30);
  }
}

// Player 1's cell is the character number plus 14 for the combo face (combo of at least 10), or
// plus 28 for the low-HP face (HP at most a quarter of max). The low-HP face wins when both apply.
// Player 2's cell is 42 higher. For example, character 3 with 350 of 1400 HP gives 3 + 28 = 31 for
// player 1 and 73 for player 2.
TEST_F(Hud, PortraitCellByHpAndCombo) {
  struct Case {
    int character, maxHp, hp, combo;
    int cell1, cell2;
  } cases[] = {
      {0, 1000, 1000, 0, 0, 42},
      {0, 1000, 251, 9, 0, 42},
      {0, 1000, 251, 10, 14, 56},
      {0, 1000, 250, 10, 28, 70},  // low HP wins over the combo face
      {3, 1400, 351, 0, 3, 45},
      {3, 1400, 350, 0, 31, 73},
      {2, 800, 200, 0, 30, 72},
      {10, 800, 201, 12, 24, 66},
  };
  for (const Case& c : cases) {
    // Cases do not call SetUp in between, so RefreshHudValues must work out the cell from these
    // fields alone. The final Draw uses the last case's values.
    for (Fighter* f : {&p1, &p2}) {
      f->character = c.character;
      f->maxHp = c.maxHp;
      f->hp = c.hp;
      f->shownHp = c.maxHp;  // the real HP decides
      f->combo = c.combo;
      RefreshHudValues(*f);
    }
    SCOPED_TRACE(testing::Message() << "character " << c.character << " hp " << c.hp << " combo "
                                    << c.combo);
    EXPECT_EQ(p1.portraitCell, c.cell1);
    EXPECT_EQ(p2.portraitCell, c.cell2);
  }
  Draw();
  const auto windows = CallsOf(Call::DrawGraph, Assets.CharacterWindowImages, 84);
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_EQ(windows[0].handle, Assets.CharacterWindowImages[p1.portraitCell]);
  EXPECT_EQ(windows[0].x, 4);
  EXPECT_EQ(windows[1].handle, Assets.CharacterWindowImages[p2.portraitCell]);
  EXPECT_EQ(windows[1].x, 547);
  EXPECT_EQ(windows[1].y, 4);
}

// A ready attack shows the full image at panel left + 23, top + 40. Otherwise the empty frame is
// drawn there, with a mirrored fill 1 px further right whose width equals specialAttackRecharge,
// 35 here, and whose height is 7.
TEST_F(Hud, SpecialAttackGaugeUnderTheFighter) {
  p1.specialAttackReady = 1;
  p2.specialAttackReady = 0;
  p2.specialAttackRecharge = 35;
  Draw();
  const Panel& a = hitsfield::Under(p1);
  const Panel& b = hitsfield::Under(p2);
  const auto full = CallsOf(Call::DrawGraph, Assets.ChargeGaugeImages[2]);
  ASSERT_EQ(full.size(), 1u);
  EXPECT_EQ(full[0].x, a.left + 23);
  EXPECT_EQ(full[0].y, a.top + 40);
  const auto empty = CallsOf(Call::DrawGraph, Assets.ChargeGaugeImages[0]);
  ASSERT_EQ(empty.size(), 1u);
  EXPECT_EQ(empty[0].x, b.left + 23);
  const auto fill = CallsOf(Call::DrawRectGraph, Assets.ChargeGaugeImages[1]);
  ASSERT_EQ(fill.size(), 1u);
  EXPECT_EQ(fill[0].x, b.left + 24);
  EXPECT_EQ(fill[0].y, b.top + 40);
  EXPECT_EQ(fill[0].srcX, 0);
  EXPECT_EQ(fill[0].w, 35);
  EXPECT_EQ(fill[0].h, 7);
  EXPECT_EQ(fill[0].mirrored, 1);
}

TEST_F(Hud, NamePlatesFrameAndTheOrderOfElements) {
  p1.character = Kaguya;
  p2.character = Go;
  p1.combo = 3;
  p2.combo = 3;
  p1.sp = 10;
  p2.sp = 10;
  Draw();
  const RecordedCall& plate1 = platform::Recorded(0);
  const RecordedCall& plate2 = platform::Recorded(1);
  EXPECT_EQ(plate1.handle, Assets.CharacterNameImages[Kaguya]);
  EXPECT_EQ(plate1.x, 70);
  EXPECT_EQ(plate1.y, 0);
  // Player 2's name plate is taken 14 entries further into CharacterNameImages. The plates start
  // at x 70 and 399.
  EXPECT_EQ(plate2.handle, Assets.CharacterNameImages[14 + Go]);
  EXPECT_EQ(plate2.x, 399);
  EXPECT_EQ(platform::Recorded(2).handle, Assets.BattleUiImage);
  EXPECT_EQ(platform::Recorded(2).x, 0);

  // The first call of each element, in painting order.
  const int32_t order[] = {
      Assets.CharacterNameImages[Kaguya], Assets.BattleUiImage,
      Assets.CharacterWindowImages[p1.portraitCell], Assets.HpGaugeImage,
      Assets.HpDigitImages[0], Assets.SpGaugeImage,
      Assets.SpDigitImages[0], Assets.ChargeGaugeImages[2],
      Assets.ComboDigitImages[3], Assets.ItemIconImages[10],
      Assets.ItemCursorImage, Assets.ItemDigitImages[p1.itemCount[0]],
  };
  // For each element in turn, the first recorded call with its handle must come after the previous
  // element's first call. A handle that is never drawn fails at once.
  int last = -1;
  for (int32_t handle : order) {
    int at = -1;
    for (int i = 0; i < platform::RecordedCount() && at < 0; ++i)
      if (platform::Recorded(i).handle == handle) at = i;
    ASSERT_GE(at, 0) << "handle " << handle << " never drawn";
    EXPECT_GT(at, last) << "handle " << handle << " out of order";
    last = at;
  }
  // Any DrawString must follow the last listed element, the item counts.
  const int firstText = hitsfield::Find(Call::DrawString, -1);
  EXPECT_GT(firstText, last) << "the item names come last";
}

}  // namespace
