// The ten special moves through the real fighter update: the request and
// its refusals, the frame each move strikes, its damage with a combo, the
// opponent frozen through the darkening, and the move's end.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/catalogue.h"
#include "battle/field_objects.h"
#include "battle/state/battle_state.h"
#include "combat/actions.h"
#include "support/battle_helpers.h"
#include "support/duel.h"

using duel::Panels;
using duel::PanelsWith;
using duel::Sounds;
using duel::Tick;
using duel::TickUntil;

namespace {

Fighter& P1 = Battle.P1;
Fighter& P2 = Battle.P2;

// Column c as seen from player 1, for a fighter of the given side.
int Mirror(int side, int column) { return side == 1 ? column : 7 - column; }

// C pressed with 50 SP: the request is taken in this frame's input step.
void RequestMove(Fighter& f) {
  f.sp = 50;
  duel::Tap(f, ButtonC);
}

// The darkening's 60 dark frames after the request frame: at the end of the
// last one the move itself begins.
constexpr int DarkFrames = 60;

// ------------------------------------------------------------ the request

TEST(SpecialMoveRequest, RefusedWhereTheMoveHasNoRoomAndNothingIsSpent) {
  struct Case {
    const char* what;
    int character, side, row, column;
    int blockRow, blockColumn;  // side-1 view; 0 for none
    int targetRow, targetColumn;
  };
  const Case cases[] = {
      {"jump-in slash onto a block", Gunmar, 1, 2, 2, 2, 4, 2, 6},
      {"jump-in slash onto a block", Gunmar, 2, 2, 2, 2, 4, 2, 6},
      {"jump-in slash onto the opponent", Gunmar, 2, 3, 1, 0, 0, 3, 3},
      {"jump-in slash landing next to the border", Gunmar, 1, 1, 4, 0, 0, 2, 6},
      {"jump-in slash landing next to the border", Gunmar, 2, 1, 4, 0, 0, 2, 6},
      {"block with a block in front", Knuckrow, 2, 3, 2, 3, 3, 1, 6},
      {"counter stance while invulnerable", Magnarian, 2, 2, 2, 0, 0, 2, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + ", side " + std::to_string(c.side));
    duel::Duel d = duel::SetUp(c.character, c.side, c.row, Mirror(c.side, c.column));
    battlefix::PlaceOn(d.target, c.targetRow, Mirror(c.side, c.targetColumn));
    if (c.blockRow != 0) PanelAt(c.blockRow, Mirror(c.side, c.blockColumn)).objectHere = 1;
    if (c.character == Magnarian) d.user.invulnerableFrames = 30;
    const int x = d.user.x;
    RequestMove(d.user);
    EXPECT_EQ(d.user.sp, 50) << "no SP spent";
    EXPECT_EQ(d.user.specialMoveKind, 0);
    EXPECT_EQ(d.user.action, Stand);
    EXPECT_EQ(d.user.x, x);
    EXPECT_EQ(Battle.timeStop, TimeStopNone);
    EXPECT_EQ(d.user.counterStance, 0);
    EXPECT_EQ(Sounds(Assets.DarkenSound) + Sounds(Assets.CounterSound), 0);
    EXPECT_EQ(d.user.specialAttackReady, 1);
  }
}

TEST(SpecialMoveRequest, EachMoveStartsWithItsOwnValues) {
  struct Case {
    int character;
    int action;  // right after the request
    TimeStop timeStop;
  };
  const Case cases[] = {
      {JohnDoe, Stand, TimeStopDarkening},   {Knuckrow, Stand, TimeStopDarkening},
      {Kaguya, Stand, TimeStopDarkening},    {Magnarian, SpecialMove, TimeStopNone},
      {Mk21, Stand, TimeStopDarkening},      {SotaiKun, Stand, TimeStopDarkening},
      {Gunmar, Stand, TimeStopDarkening},    {Gears, Stand, TimeStopDarkening},
      {Go, Stand, TimeStopDarkening},        {ShigotoShinobi, Stand, TimeStopDarkening},
  };
  for (const Case& c : cases) {
    for (int side : {1, 2}) {
      SCOPED_TRACE("character " + std::to_string(c.character) + " side " + std::to_string(side));
      duel::Duel d = duel::SetUp(c.character, side, 2, Mirror(side, 2));
      d.user.blowBack = 1;  // stale values the request must put right
      d.user.decoyFrames = 5;
      RequestMove(d.user);
      EXPECT_EQ(d.user.specialMoveKind, c.character + 1);
      EXPECT_EQ(d.user.sp, 0);
      EXPECT_EQ(d.user.action, c.action);
      EXPECT_EQ(Battle.timeStop, c.timeStop);
      EXPECT_EQ(d.user.timeStopOwner, c.timeStop == TimeStopNone ? 0 : 1);
      EXPECT_EQ(Sounds(Assets.DarkenSound), c.timeStop == TimeStopNone ? 0 : 1);
      if (c.character == SotaiKun) EXPECT_EQ(d.user.blowBack, 0);
      if (c.character == Go) EXPECT_EQ(d.user.lungeStartX, d.user.x);
      if (c.character == ShigotoShinobi) EXPECT_EQ(d.user.decoyFrames, 1800);
    }
  }
}

// ------------------------------------------------------------ landing

// Every striking move lands on an opponent standing where it reaches, from
// either side, on the frame its animation strikes; the user's combo of 10
// adds 20 to the 300.
TEST(SpecialMoveStrike, EachMoveLandsOnAStandingOpponentOnItsFrame) {
  struct Case {
    const char* name;
    int character;
    int targetRow, targetColumn;  // side-1 view; the user stands on (2, 2)
    int strikeFrame;              // frames after the request frame
    int damage;                   // once the darkening is over
    int32_t AssetHandles::*sound;
    int sounds;
  };
  const Case cases[] = {
      // The sword appears at frame 2 of the move: the move's frame 0 shows
      // twice (the last dark frame and the first effect frame).
      {"long sword", JohnDoe, 2, 5, DarkFrames + 4, 320, &AssetHandles::SlashSound, 1},
      {"bamboo spears", Kaguya, 1, 6, DarkFrames + 3, 320, &AssetHandles::SlashSound, 1},
      // The first meteor leaves when the effect's count reaches 85 and
      // bursts 18 frames later.
      {"meteors", Mk21, 2, 5, DarkFrames + 24, 320, &AssetHandles::ExplosionSound, 10},
      // Fired at 5F = 10, three columns to run; then the back column
      // explodes under the thrown target, with no invulnerability between.
      {"cannon", SotaiKun, 2, 5, DarkFrames + 14, 620, &AssetHandles::CannonFireSound, 1},
      // A 6-frame step, then the cut at frame 5 from two panels ahead.
      {"jump-in slash", Gunmar, 1, 5, DarkFrames + 13, 320, &AssetHandles::SlashSound, 1},
      {"dream sword", Gears, 3, 4, DarkFrames + 5, 320, &AssetHandles::SlashSound, 1},
      {"dash", Go, 2, 5, DarkFrames + 10, 320, &AssetHandles::RushSound, 1},
  };
  for (const Case& c : cases) {
    for (int side : {1, 2}) {
      SCOPED_TRACE(std::string(c.name) + ", side " + std::to_string(side));
      duel::Duel d = duel::SetUp(c.character, side, 2, Mirror(side, 2));
      battlefix::PlaceOn(d.target, c.targetRow, Mirror(side, c.targetColumn));
      if (c.character == Mk21) {
        // Every meteor comes down on the one panel the opponent still owns.
        for (int r = 1; r <= 3; ++r) {
          for (int k = 1; k <= 6; ++k) {
            if (r == d.target.row && k == d.target.column) continue;
            Battle.SideGrid[r][k] = side == 1 ? 0 : 1;
          }
        }
      }
      d.user.combo = 10;
      RequestMove(d.user);
      const int struck = TickUntil(200, [&] { return d.target.hp < 1000; });
      EXPECT_EQ(struck, c.strikeFrame) << "counted from the request frame";
      EXPECT_EQ(d.target.action, Hit);
      ASSERT_GT(TickUntil(200, [] { return Battle.timeStop == TimeStopNone; }), 0);
      EXPECT_EQ(d.target.hp, 1000 - c.damage);
      EXPECT_EQ(Sounds(Assets.*c.sound), c.sounds);
      EXPECT_EQ(d.user.combo, 0);
      EXPECT_EQ(d.user.timeStopOwner, 0);
      EXPECT_EQ(d.user.action, Stand);
      EXPECT_TRUE(PanelsWith(&Panel::specialMoveMark).empty());
    }
  }
}

// The marks of the moves that strike from where the fighter stands: only
// playable panels, and nothing at all when the panel in front is the border.
TEST(SpecialMoveStrike, MarksTheKindsPanelsAndNoBorder) {
  struct Case {
    const char* what;
    int character, side, row, column;
    Panels marked;
  };
  const Case cases[] = {
      {"long sword", JohnDoe, 1, 1, 1, {{1, 2}, {1, 3}, {1, 4}}},
      {"long sword from a stolen panel", JohnDoe, 1, 2, 4, {{2, 5}, {2, 6}}},
      {"long sword against the border", JohnDoe, 2, 2, 1, {}},
      {"long sword", JohnDoe, 2, 3, 6, {{3, 3}, {3, 4}, {3, 5}}},
      {"dream sword", Gears, 1, 2, 2, {{1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 3}, {3, 4}}},
      {"dream sword from the top row", Gears, 2, 1, 5, {{1, 3}, {1, 4}, {2, 3}, {2, 4}}},
      {"dream sword from a stolen panel", Gears, 1, 3, 5, {{2, 6}, {3, 6}}},
      {"spears", Kaguya, 1, 3, 3, {{1, 6}, {2, 6}, {3, 6}}},
      {"spears", Kaguya, 2, 1, 4, {{1, 1}, {2, 1}, {3, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + ", side " + std::to_string(c.side));
    duel::Duel d = duel::SetUp(c.character, c.side, c.row, c.column);
    // The opponent out of the way, where none of these reach.
    battlefix::PlaceOn(d.target, c.row == 2 ? 1 : 2, c.side == 1 ? 5 : 2);
    if (c.character == Kaguya) battlefix::PlaceOn(d.target, c.row, c.side == 1 ? 5 : 2);
    RequestMove(d.user);
    Panels seen;
    TickUntil(DarkFrames + 20, [&] {
      if (seen.empty()) seen = PanelsWith(&Panel::specialMoveMark);
      return false;
    });
    EXPECT_EQ(seen, c.marked);
    EXPECT_EQ(d.target.hp, 1000);
  }
}

// Nobody acts during the darkening; in its effect the opponent stays frozen
// and only animates once struck, reeling while the effect holds its last
// frame of Hit.
TEST(SpecialMoveStrike, TheOpponentIsFrozenUntilStruckAndThenReels) {
  duel::Duel d = duel::SetUp(JohnDoe, 1, 2, 2);
  battlefix::PlaceOn(d.target, 2, 5);
  // The opponent asks for its own move in the very frame: not taken.
  d.target.sp = 50;
  battlefix::Press(d.target, ButtonC);
  RequestMove(d.user);
  battlefix::Release(d.target, ButtonC);
  EXPECT_EQ(d.target.specialMoveKind, 0);
  EXPECT_EQ(d.user.timeStopOwner, 1);

  for (int i = 0; i < DarkFrames + 3; ++i) {
    // Presses during the darkening start nothing.
    battlefix::Press(d.target, i % 2 == 0 ? ButtonUp : ButtonA);
    Tick();
    battlefix::ReleaseAll(d.target);
    ASSERT_EQ(d.target.action, Stand);
    ASSERT_EQ(d.target.actionFrame, 0);
    ASSERT_EQ(d.target.row, 2);
  }
  Tick();
  ASSERT_EQ(d.target.action, Hit);
  ASSERT_EQ(d.target.hp, 700);
  for (int i = 1; i < 11; ++i) {
    Tick();
    EXPECT_EQ(d.target.actionFrame, i) << "in Hit the opponent animates";
  }
  Tick(5);
  EXPECT_EQ(d.target.action, Hit);
  EXPECT_EQ(d.target.actionFrame, 11) << "held on its last frame";
  ASSERT_GT(TickUntil(100, [] { return Battle.timeStop == TimeStopNone; }), 0);
  Tick();
  EXPECT_EQ(d.target.action, Stand);
  EXPECT_EQ(d.target.sp, 60);
}

// The random character draws a kind per request and plays it with its own
// slower timing (2 frames a cell): its long sword strikes two frames later.
TEST(SpecialMoveStrike, TheRandomCharacterDrawsItsKindAndKeepsItsOwnTiming) {
  bool seen[11] = {};
  int swords = 0;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    duel::Duel d = duel::SetUp(AsshukuKeishiki, 1, 2, 2, seed);
    battlefix::PlaceOn(d.target, 2, 5);
    RequestMove(d.user);
    const int kind = d.user.specialMoveKind;
    ASSERT_GE(kind, 1) << "every kind has room here";
    ASSERT_LE(kind, 10);
    seen[kind] = true;
    if (kind != 1) continue;
    ++swords;
    const int struck = TickUntil(100, [&] { return d.target.hp < 1000; });
    EXPECT_EQ(struck, DarkFrames + 6);
  }
  int distinct = 0;
  for (bool s : seen) distinct += s ? 1 : 0;
  EXPECT_GE(distinct, 6) << "forty draws should show most of the ten kinds";
  EXPECT_GT(swords, 0) << "no long sword drawn: pick more seeds";
}

// ------------------------------------------------------------ kind 2

TEST(BlockOn, PlacesARisingBlockOnTheFrontPanelAtFrame1) {
  for (int side : {1, 2}) {
    SCOPED_TRACE("side " + std::to_string(side));
    duel::Duel d = duel::SetUp(Knuckrow, side, 3, Mirror(side, 3));
    RequestMove(d.user);
    Tick(DarkFrames + 1);
    EXPECT_EQ(duel::Blocks(), 0);
    Tick();
    ASSERT_EQ(duel::Blocks(), 1) << "frame 1 of the move";
    const FieldObject& b = Battle.FieldObjects[0];
    const int column = Mirror(side, 4);
    const Panel& p = PanelAt(3, column);
    EXPECT_EQ(b.kind, 1);
    EXPECT_EQ(b.row, 3);
    EXPECT_EQ(b.column, column);
    EXPECT_EQ(b.x, p.left + 8);
    EXPECT_EQ(b.y, p.top - 53);
    EXPECT_EQ(b.alive, 300);
    EXPECT_EQ(b.lifeFrames, 1500);
    EXPECT_EQ(b.visible, 1);
    EXPECT_EQ(b.riseCell, 0);
    EXPECT_EQ(p.objectHere, 1);
    EXPECT_EQ(Sounds(Assets.PanelChange2Sound), 1);
    ASSERT_GT(TickUntil(100, [] { return Battle.timeStop == TimeStopNone; }), 0);
    EXPECT_EQ(duel::Blocks(), 1) << "the block outlives the move";
    EXPECT_EQ(d.target.hp, 1000) << "it strikes nothing itself";
  }
}

TEST(BlockOn, WithEveryRecordInUseNoBlockComesAndTheSpAreGone) {
  duel::Duel d = duel::SetUp(Knuckrow, 1, 2, 2);
  for (FieldObject& o : Battle.FieldObjects) {
    o.kind = 1;
    o.alive = 300;
    o.row = 1;
    o.column = 1;
    o.riseCell = 9;
    o.lifeFrames = 1500;
  }
  RequestMove(d.user);
  Tick(DarkFrames + 5);
  EXPECT_EQ(PanelAt(2, 3).objectHere, 0);
  EXPECT_EQ(d.user.sp, 0);
  EXPECT_EQ(Sounds(Assets.PanelChange2Sound), 1) << "the sound plays in any case";
}

// A pause on the frame the block is placed must not stack blocks.
TEST(BlockOn, APauseOnThePlacingFramePlacesOneBlock) {
  duel::Duel d = duel::SetUp(Knuckrow, 1, 2, 2);
  RequestMove(d.user);
  Tick(DarkFrames + 2);
  ASSERT_EQ(d.user.actionFrame, 1);
  Battle.paused = 1;
  Tick(5);
  Battle.paused = 0;
  EXPECT_EQ(duel::Blocks(), 1);
  EXPECT_EQ(Sounds(Assets.PanelChange2Sound), 1) << "no sound while paused";
}

// A block stands in the way of another fighter's move: the move breaks it
// outright and strikes on past it.
TEST(BlockOn, AMoveThatMarksABlockBreaksIt) {
  duel::Duel d = duel::SetUp(JohnDoe, 1, 2, 2);
  battlefix::PlaceOn(d.target, 2, 5);
  ASSERT_TRUE(PlaceBlock(2, 3));
  RequestMove(d.user);
  ASSERT_GT(TickUntil(100, [&] { return d.target.hp < 1000; }), 0);
  EXPECT_EQ(d.target.hp, 700);
  EXPECT_EQ(PanelAt(2, 3).objectHere, 0);
  EXPECT_EQ(PanelAt(2, 3).burstActive, 1);
  Tick();
  EXPECT_EQ(duel::Blocks(), 0);
}

// ------------------------------------------------------------ kind 3

TEST(BambooSpears, ThrustToFullReachHoldTenFramesAndWithdraw) {
  struct Case {
    int side;
    int rest, reach, first;  // spearX at rest, at full reach, after frame 1
  };
  const Case cases[] = {{1, 640, 512, 620}, {2, -128, 0, -108}};
  for (const Case& c : cases) {
    SCOPED_TRACE("side " + std::to_string(c.side));
    duel::Duel d = duel::SetUp(Kaguya, c.side, 2, Mirror(c.side, 2));
    battlefix::PlaceOn(d.target, 1, Mirror(c.side, 5));  // off the back column
    d.user.combo = 3;
    RequestMove(d.user);
    Tick(DarkFrames + 2);
    ASSERT_EQ(d.user.actionFrame, 1);
    EXPECT_EQ(d.user.spearX, c.first);
    EXPECT_EQ(d.user.spearSide, c.side);
    EXPECT_EQ(d.user.spearY[0], 188);
    EXPECT_EQ(d.user.spearY[2], 309);
    const int back = Mirror(c.side, 6);
    EXPECT_EQ(PanelsWith(&Panel::specialMoveMark), Panels({{1, back}, {2, back}, {3, back}}));

    // Seven steps of 20 px to full reach, where it stays for ten frames.
    int frames = 0, reached = 0, atReach = 0;
    ASSERT_GT(TickUntil(30,
                        [&] {
                          ++frames;
                          if (d.user.spearX == c.reach && ++atReach == 1) reached = frames;
                          return d.user.spearSide == 0;
                        }),
              0);
    EXPECT_EQ(reached, 6) << "the 7th step, frame 1's being the first";
    EXPECT_EQ(atReach, 10);
    EXPECT_EQ(d.user.spearFrames, 10);
    EXPECT_EQ(d.user.combo, 0);
    Tick();
    EXPECT_EQ(d.user.spearX, c.reach + (c.side == 1 ? 20 : -20)) << "withdrawing";
    EXPECT_TRUE(PanelsWith(&Panel::specialMoveMark).empty());
    ASSERT_GT(TickUntil(20, [&] { return d.user.spearX == c.rest; }), 0);
    Tick(3);
    EXPECT_EQ(d.user.spearX, c.rest) << "at rest off the screen";
    EXPECT_EQ(d.target.hp, 1000);
  }
}

// ------------------------------------------------------------ kind 4

TEST(CounterStance, AStanceNeverStruckEndsAfterThirtyFrames) {
  for (int side : {1, 2}) {
    SCOPED_TRACE("side " + std::to_string(side));
    duel::Duel d = duel::SetUp(Magnarian, side, 2, Mirror(side, 2));
    d.user.combo = 4;
    RequestMove(d.user);
    EXPECT_EQ(d.user.hitEffectOn, 1);
    EXPECT_EQ(d.user.hitEffectX, d.user.x + (side == 1 ? 40 : 90));
    EXPECT_EQ(d.user.hitEffectY, d.user.y + 16);
    EXPECT_EQ(Sounds(Assets.CounterSound), 1);
    EXPECT_EQ(d.user.counterStanceFrames, 29) << "the request frame counts";
    int frames = 1;
    while (d.user.counterStance == 1 && frames < 60) {
      Tick();
      ++frames;
      if (d.user.counterStance == 1) {
        EXPECT_EQ(d.user.action, SpecialMove);
        EXPECT_EQ(d.user.actionFrame, 0) << "held on frame 0";
      }
    }
    EXPECT_EQ(frames, 30);
    EXPECT_EQ(d.user.action, Stand);
    EXPECT_EQ(d.user.combo, 0);
    EXPECT_EQ(d.user.sp, 0) << "the SP are gone";
    EXPECT_EQ(Battle.timeStop, TimeStopNone);
  }
}

// Any mark, even a shot, turns into the stance's own darkening; once it is
// over a shock runs along the row from frame 5F, one column a frame,
// bursting on every panel, and strikes whoever stands in the row.
TEST(CounterStance, AShotTurnsIntoTheCounterAndItsShockStrikesTheShooter) {
  for (int side : {1, 2}) {
    SCOPED_TRACE("side " + std::to_string(side));
    duel::Duel d = duel::SetUp(Magnarian, side, 2, Mirror(side, 2));
    battlefix::PlaceOn(d.target, 2, Mirror(side, 5));
    d.user.combo = 7;
    RequestMove(d.user);
    duel::Tap(d.target, ButtonA);
    const int counter = TickUntil(10, [] { return Battle.timeStop == TimeStopDarkening; });
    ASSERT_GT(counter, 0);
    EXPECT_EQ(d.user.hp, 1000) << "the shot does nothing";
    EXPECT_EQ(d.user.timeStopOwner, 1);
    EXPECT_EQ(d.user.counterStance, 0);
    EXPECT_EQ(d.user.counterArmed, 1);
    EXPECT_EQ(d.target.shotActive, 0) << "consumed";
    EXPECT_EQ(Sounds(Assets.DarkenSound), 1);

    // The move's frame 5 comes six frames after the darkening.
    Tick(DarkFrames + 5);
    EXPECT_TRUE(PanelsWith(&Panel::burstActive).empty());
    const Panels path = {{2, Mirror(side, 3)}, {2, Mirror(side, 4)}, {2, Mirror(side, 5)}};
    for (int i = 0; i < 3; ++i) {
      Tick();
      EXPECT_EQ(PanelsWith(&Panel::specialMoveMark), Panels({path[i]})) << "step " << i;
      EXPECT_EQ(PanelAt(path[i].first, path[i].second).burstActive, 1);
      EXPECT_EQ(d.user.counterColumn, (i + 1) * (side == 1 ? 1 : -1));
    }
    Tick();
    EXPECT_EQ(d.target.hp, 1000 - 314);
    EXPECT_EQ(d.target.action, Hit);
    ASSERT_GT(TickUntil(100, [] { return Battle.timeStop == TimeStopNone; }), 0);
    EXPECT_EQ(d.user.action, Stand);
    EXPECT_EQ(d.user.combo, 0);
    EXPECT_GE(Sounds(Assets.ExplosionSound), 4);
  }
}

// A stance waits out the opponent's darkening, then answers the move that
// strikes it with a darkening of its own.
TEST(CounterStance, TakesTheDarkeningOverFromTheOpponentsMove) {
  duel::Duel d = duel::SetUp(Magnarian, 1, 2, 3);
  battlefix::PlaceOn(d.target, 2, 4);  // the long sword will reach
  RequestMove(d.user);
  RequestMove(d.target);  // JohnDoe: the long sword
  ASSERT_EQ(d.target.timeStopOwner, 1);
  const int frames = d.user.counterStanceFrames;
  ASSERT_GT(TickUntil(80, [] { return Battle.timeStop == TimeStopEffect; }), 0);
  EXPECT_EQ(d.user.counterStanceFrames, frames) << "the stance's count waits";
  ASSERT_GT(TickUntil(10, [&] { return d.user.timeStopOwner == 1; }), 0);
  EXPECT_EQ(d.target.timeStopOwner, 0);
  EXPECT_EQ(Battle.timeStop, TimeStopDarkening);
  EXPECT_EQ(d.user.hp, 1000);
  ASSERT_GT(TickUntil(120, [&] { return d.target.hp < 1000; }), 0);
  EXPECT_EQ(d.target.hp, 700);
}

// ------------------------------------------------------------ kind 5

TEST(Meteors, OneLeavesEveryFiveEffectFramesAndEachBurstsEighteenFramesLater) {
  for (int side : {1, 2}) {
    SCOPED_TRACE("side " + std::to_string(side));
    duel::Duel d = duel::SetUp(Mk21, side, 2, Mirror(side, 2));
    battlefix::PlaceOn(d.target, 1, Mirror(side, 6));
    d.user.combo = 2;
    RequestMove(d.user);
    Tick(DarkFrames);
    int launched[FallingMissileCount], burst[FallingMissileCount];
    for (int i = 0; i < FallingMissileCount; ++i) launched[i] = burst[i] = -1;
    bool wasActive[FallingMissileCount] = {};
    for (int t = 1; t <= 90; ++t) {
      Tick();
      int newOnes = 0;
      for (int i = 0; i < FallingMissileCount; ++i) {
        const FallingMissile& m = Battle.FallingMissiles[i];
        if (m.active && !wasActive[i] && launched[i] < 0) {
          launched[i] = t;
          ++newOnes;
          EXPECT_EQ(Battle.SideGrid[m.row][m.column], side == 1 ? 1 : 0)
              << "on the opponent's side";
          EXPECT_EQ(m.y, PanelAt(m.row, m.column).top - 580);
        }
        if (!m.active && wasActive[i]) {
          burst[i] = t;
          EXPECT_EQ(PanelAt(m.row, m.column).burstActive, 1);
        }
        wasActive[i] = m.active;
      }
      EXPECT_LE(newOnes, 1) << "frame " << t;
      if (t == 67) EXPECT_EQ(d.user.combo, 2) << "before the last burst";
    }
    for (int i = 0; i < FallingMissileCount; ++i) {
      EXPECT_EQ(launched[i], 5 + 5 * i) << "meteor " << i;
      EXPECT_EQ(burst[i] - launched[i], 18) << "meteor " << i;
    }
    EXPECT_EQ(d.user.combo, 0);
    EXPECT_EQ(Sounds(Assets.ExplosionSound), 10);
  }
}

// ------------------------------------------------------------ kind 6

TEST(AddCannon, BlowsTheTargetToItsBackColumnWhereTheColumnExplodes) {
  for (int side : {1, 2}) {
    SCOPED_TRACE("side " + std::to_string(side));
    duel::Duel d = duel::SetUp(SotaiKun, side, 2, Mirror(side, 2));
    battlefix::PlaceOn(d.target, 2, Mirror(side, 4));
    RequestMove(d.user);
    Tick(DarkFrames + 2);
    EXPECT_EQ(Sounds(Assets.CannonReadySound), 1) << "frame 1";
    Tick(9);
    ASSERT_EQ(d.user.blowBack, 1) << "fired at frame 5F";
    EXPECT_EQ(PanelsWith(&Panel::specialMoveMark), Panels({{2, Mirror(side, 3)}}))
        << "one column out in the frame it is fired";
    ASSERT_GT(TickUntil(5, [&] { return d.target.hp < 1000; }), 0);
    EXPECT_EQ(d.target.hp, 700);
    EXPECT_EQ(d.target.invulnerableFrames, 0) << "no invulnerability from the cannon";
    EXPECT_EQ(d.target.column, Mirror(side, 6));
    EXPECT_EQ(d.target.slideMode, 2);
    EXPECT_EQ(d.target.slideFast, 1);
    EXPECT_EQ(d.user.blowBack, 0);
    const int back = Mirror(side, 6);
    EXPECT_EQ(PanelsWith(&Panel::burstActive), Panels({{1, back}, {2, back}, {3, back}}));
    Tick();
    EXPECT_EQ(d.target.hp, 400) << "struck again on its back column";
    ASSERT_GT(TickUntil(100, [] { return Battle.timeStop == TimeStopNone; }), 0);
    EXPECT_EQ(d.target.hp, 400) << "and no more";
    EXPECT_EQ(d.target.x, d.target.slideTargetX);
    EXPECT_EQ(d.target.slideMode, 0);
    EXPECT_TRUE(PanelsWith(&Panel::specialMoveMark).empty());
  }
}

// Thrown onto a block standing on its back column, the target sets it off:
// the back column's strike, then the block's own under it once the column's
// mark is gone (the fast slide clears the invulnerability in between).
TEST(AddCannon, ATargetThrownOntoABlockSetsItOff) {
  duel::Duel d = duel::SetUp(SotaiKun, 1, 2, 2);
  battlefix::PlaceOn(d.target, 2, 4);
  ASSERT_TRUE(PlaceBlock(2, 6));
  Tick(9);  // risen
  RequestMove(d.user);
  ASSERT_GT(TickUntil(100, [&] { return d.target.hp < 1000; }), 0);
  ASSERT_EQ(d.target.column, 6);
  ASSERT_EQ(duel::Blocks(), 1);
  ASSERT_GT(TickUntil(5, [] { return duel::Blocks() == 0; }), 0);
  EXPECT_EQ(PanelAt(2, 6).objectHere, 0);
  ASSERT_GT(TickUntil(100, [] { return Battle.timeStop == TimeStopNone; }), 0);
  EXPECT_EQ(d.target.hp, 100) << "cannon, back column, block: 300 each";
}

TEST(AddCannon, AMissStillBurstsTheBackColumn) {
  duel::Duel d = duel::SetUp(SotaiKun, 1, 2, 2);
  battlefix::PlaceOn(d.target, 3, 6);
  d.user.combo = 10;
  RequestMove(d.user);
  ASSERT_GT(TickUntil(100, [&] { return d.user.blowBackDone == 0 && d.user.blowBack == 0 &&
                                        !PanelsWith(&Panel::burstActive).empty(); }),
            0);
  EXPECT_EQ(PanelsWith(&Panel::burstActive), Panels({{1, 6}, {2, 6}, {3, 6}}));
  Tick();
  EXPECT_EQ(d.target.hp, 680);
  EXPECT_EQ(d.target.slideMode, 0) << "only the cannon throws";
}

// ------------------------------------------------------------ kind 7

TEST(JumpInSlash, StepsInJumpsTwoPanelsCutsHoldsAndComesBack) {
  for (int side : {1, 2}) {
    SCOPED_TRACE("side " + std::to_string(side));
    duel::Duel d = duel::SetUp(Gunmar, side, 2, Mirror(side, 1));
    battlefix::PlaceOn(d.target, 3, Mirror(side, 4));
    const int x = d.user.x;
    const int fwd = side == 1 ? 1 : -1;
    RequestMove(d.user);
    Tick(DarkFrames);
    EXPECT_EQ(d.user.action, Step);
    EXPECT_EQ(d.user.sliceState, 1);
    ASSERT_GT(TickUntil(10, [&] { return d.user.action == SpecialMove; }), 0);
    EXPECT_EQ(d.user.sliceState, 2);
    Tick();
    EXPECT_EQ(d.user.column, Mirror(side, 3)) << "frame 1: two panels in";
    EXPECT_EQ(d.user.x, x + 192 * fwd);
    EXPECT_EQ(PanelAt(2, Mirror(side, 1)).occupant, 0);
    EXPECT_EQ(PanelAt(2, Mirror(side, 3)).occupant, side);
    Tick(4);
    EXPECT_EQ(d.user.slashOn, 1) << "frame 5";
    EXPECT_EQ(d.user.slashX, d.user.x + (side == 1 ? 97 : -11));
    EXPECT_EQ(d.user.slashY, d.user.y + 34);
    const int cut = Mirror(side, 4);
    EXPECT_EQ(PanelsWith(&Panel::specialMoveMark), Panels({{1, cut}, {2, cut}, {3, cut}}));
    Tick();
    EXPECT_EQ(d.target.hp, 700);

    // 15 frames from frame total - 2 (struck above), the last as the step
    // back begins.
    const int standing = TickUntil(40, [&] { return d.user.action == Step; });
    EXPECT_EQ(standing, 14);
    EXPECT_EQ(d.user.sliceState, 3);
    ASSERT_GT(TickUntil(10, [&] { return d.user.action != Step; }), 0);
    EXPECT_EQ(d.user.action, Stand);
    EXPECT_EQ(d.user.column, Mirror(side, 1));
    EXPECT_EQ(d.user.x, x);
    EXPECT_EQ(d.user.sliceState, 0);
    EXPECT_EQ(PanelAt(2, Mirror(side, 3)).occupant, 0);
    EXPECT_EQ(d.user.slashOn, 0) << "the slash effect is long over";
    EXPECT_TRUE(PanelsWith(&Panel::specialMoveMark).empty());
    EXPECT_EQ(d.user.timeStopOwner, 1) << "the effect still holds";
  }
}

// ------------------------------------------------------------ kind 9

TEST(Dash, SweepsTheRowStrikesOnceAndComesBackToItsStart) {
  for (int side : {1, 2}) {
    SCOPED_TRACE("side " + std::to_string(side));
    duel::Duel d = duel::SetUp(Go, side, 3, Mirror(side, 1));
    battlefix::PlaceOn(d.target, 3, Mirror(side, 4));
    const int x = d.user.x;
    RequestMove(d.user);
    Tick(DarkFrames + 5);
    EXPECT_EQ(d.user.actionFrame, 4);
    EXPECT_EQ(d.user.x, x + (side == 1 ? 50 : -50));
    EXPECT_EQ(d.user.lunging, 1);
    EXPECT_EQ(d.user.column, Mirror(side, 1)) << "the column does not change";
    Panels swept;
    ASSERT_GT(TickUntil(30,
                        [&] {
                          for (const auto& p : PanelsWith(&Panel::specialMoveMark)) {
                            if (swept.empty() || swept.back() != p) swept.push_back(p);
                          }
                          d.target.invulnerableFrames = 0;  // even so, struck once
                          return d.user.action == Stand;
                        }),
              0);
    EXPECT_EQ(d.target.hp, 700);
    EXPECT_EQ(swept.front(), Panels::value_type(3, Mirror(side, 2)));
    EXPECT_EQ(swept.back(), Panels::value_type(3, Mirror(side, 6)));
    EXPECT_EQ(d.user.x, x);
    EXPECT_EQ(d.user.lunging, 0);
    EXPECT_EQ(d.user.specialMoveKind, 0);
    EXPECT_EQ(d.target.lungeHitMe, 0);
    EXPECT_TRUE(PanelsWith(&Panel::specialMoveMark).empty());
  }
}

// ------------------------------------------------------------ kind 10

TEST(Decoy, GoesUpInTheEffectAndLastsEighteenHundredFightingFrames) {
  duel::Duel d = duel::SetUp(ShigotoShinobi, 1, 2, 2);
  RequestMove(d.user);
  for (int i = 0; i < DarkFrames + 1; ++i) {
    Tick();
    ASSERT_EQ(d.user.action, Stand) << "frame " << i;
  }
  EXPECT_EQ(d.user.decoyState, 1);
  EXPECT_EQ(d.user.decoyHp, 100);
  EXPECT_EQ(d.user.drawAlpha, 127);
  // Unbreakable while its darkening lasts: restored every frame.
  d.user.decoyHp = -50;
  Tick();
  EXPECT_EQ(d.user.decoyState, 1);
  EXPECT_EQ(d.user.decoyHp, 100);
  EXPECT_EQ(d.user.decoyFrames, 1800) << "no count inside the darkening";
  ASSERT_GT(TickUntil(100, [] { return Battle.timeStop == TimeStopNone; }), 0);
  EXPECT_EQ(d.user.action, Stand);

  int shown = 0;
  for (int i = 0; i < 70; ++i) {
    Tick();
    shown += d.user.visible;
  }
  EXPECT_EQ(shown, 10) << "blinks like an invulnerable fighter: one frame in seven";
  const int left = d.user.decoyFrames;
  const int ended = TickUntil(2000, [&] { return d.user.decoyState == 0; });
  EXPECT_EQ(ended, left);
  EXPECT_EQ(d.user.visible, 1);
  EXPECT_EQ(d.user.drawAlpha, 255);
  EXPECT_EQ(d.user.hp, 1000);
}

// The decoy takes the blows; broken, the fighter steps out, cuts from
// behind the opponent, stands 30 frames and steps back home.
TEST(Decoy, BrokenItAnswersWithASlashFromBehindTheOpponent) {
  for (int side : {1, 2}) {
    SCOPED_TRACE("side " + std::to_string(side));
    duel::Duel d = duel::SetUp(ShigotoShinobi, side, 1, Mirror(side, 2));
    battlefix::PlaceOn(d.target, 2, Mirror(side, 4));
    const int x = d.user.x, y = d.user.y;
    RequestMove(d.user);
    ASSERT_GT(TickUntil(200, [] { return Battle.timeStop == TimeStopNone; }), 0);
    PanelAt(1, Mirror(side, 2)).punchMark = 1;
    Tick();
    EXPECT_EQ(d.user.decoyHp, 20);
    EXPECT_EQ(d.user.hp, 1000);
    EXPECT_EQ(d.user.action, Stand) << "no flinch";
    EXPECT_EQ(d.user.sp, 0) << "no SP for a decoy";
    EXPECT_EQ(d.user.decoyState, 1);

    PanelAt(1, Mirror(side, 2)).punchMark = 1;
    Tick();
    EXPECT_EQ(d.user.decoyState, 2);
    EXPECT_EQ(d.user.action, Step);
    EXPECT_EQ(d.user.decoyColumn, Mirror(side, 2));
    EXPECT_EQ(d.user.visible, 1);
    EXPECT_EQ(d.user.drawAlpha, 255);

    ASSERT_GT(TickUntil(10, [&] { return d.user.action == SpecialMove; }), 0);
    EXPECT_EQ(d.user.decoyState, 3);
    EXPECT_EQ(d.user.away, 1);
    d.user.combo = 3;
    Tick();
    EXPECT_EQ(d.user.column, Mirror(side, 5)) << "behind the opponent";
    EXPECT_EQ(d.user.row, 2);
    EXPECT_EQ(d.user.x, x + (side == 1 ? 2 * 96 + 48 : -2 * 96 - 48));
    EXPECT_EQ(d.user.y, y + 60);
    EXPECT_EQ(PanelAt(1, Mirror(side, 2)).occupant, 0);
    Tick();
    EXPECT_EQ(d.user.slashOn, 1) << "frame 2F";
    EXPECT_EQ(d.user.slashX, d.user.x + (side == 1 ? -11 : 97));
    const int cut = Mirror(side, 4);
    EXPECT_EQ(PanelsWith(&Panel::specialMoveMark), Panels({{1, cut}, {2, cut}, {3, cut}}));
    Tick();
    EXPECT_EQ(d.target.hp, 1000 - 306);
    EXPECT_EQ(d.user.combo, 0);

    const int hold = Battle.AnimationTable[ShigotoShinobi][SpecialMove].totalFrames - 2;
    ASSERT_GT(TickUntil(20, [&] { return d.user.actionFrame == hold; }), 0);
    EXPECT_TRUE(PanelsWith(&Panel::specialMoveMark).empty());
    const int standing = TickUntil(60, [&] { return d.user.action == Step; });
    EXPECT_EQ(standing, 29) << "30 frames on the held frame, the last as the step begins";
    EXPECT_EQ(d.user.decoyState, 4);
    ASSERT_GT(TickUntil(10, [&] { return d.user.action == Stand; }), 0);
    EXPECT_EQ(d.user.x, x);
    EXPECT_EQ(d.user.y, y);
    EXPECT_EQ(d.user.column, Mirror(side, 2));
    EXPECT_EQ(d.user.row, 1);
    EXPECT_EQ(PanelAt(2, Mirror(side, 5)).occupant, 0);
    EXPECT_EQ(d.user.decoyState + d.user.away + d.user.specialMoveKind + d.user.holdTimer, 0);
    ASSERT_GT(TickUntil(20, [&] { return d.user.specialAttackReady == 1; }), 0);
  }
}

TEST(Decoy, ACounterAttackWhoseFramesRanOutInADarkeningStillGoesHome) {
  // Found by the computer league: a counter-attack that ran its frames out
  // during a darkening (its cut and its stand wait for none) ended in Stand
  // behind the opponent, for the rest of the battle.
  duel::Duel d = duel::SetUp(ShigotoShinobi, 1, 1, 2);
  battlefix::PlaceOn(d.target, 2, 4);
  const int homeX = d.user.x, homeY = d.user.y;
  d.user.decoyX = homeX;
  d.user.decoyY = homeY;
  d.user.decoyColumn = 2;
  d.user.decoyRow = 1;
  battlefix::PlaceOn(d.user, 2, 5);  // behind the opponent
  d.user.decoyState = 3;
  d.user.away = 1;
  const int total = Battle.AnimationTable[ShigotoShinobi][SpecialMove].totalFrames;
  StartAction(d.user, SpecialMove);
  d.user.actionFrame = total - 1;
  d.user.timeStopOwner = 1;
  Battle.timeStop = TimeStopEffect;
  Battle.timeStopFrames = 1;
  ASSERT_GT(TickUntil(40, [&] { return d.user.decoyState == 0; }), 0);
  EXPECT_EQ(d.user.column, 2);
  EXPECT_EQ(d.user.row, 1);
  EXPECT_EQ(d.user.x, homeX);
  EXPECT_EQ(d.user.away, 0);
  EXPECT_EQ(PanelAt(2, 5).occupant, 0);
}

TEST(Decoy, NoRoomBehindTheOpponentAndTheFighterGoesStraightHome) {
  duel::Duel d = duel::SetUp(ShigotoShinobi, 2, 2, 5);
  battlefix::PlaceOn(d.target, 2, 1);  // behind it is the border
  RequestMove(d.user);
  ASSERT_GT(TickUntil(200, [] { return Battle.timeStop == TimeStopNone; }), 0);
  d.user.decoyHp = 0;  // as a hit leaves it
  Tick();
  ASSERT_EQ(d.user.decoyState, 2);
  ASSERT_GT(TickUntil(10, [&] { return d.user.action == SpecialMove; }), 0);
  Tick();
  EXPECT_EQ(d.user.decoyState, 4);
  EXPECT_EQ(d.user.action, Step);
  EXPECT_EQ(d.user.column, 5);
  ASSERT_GT(TickUntil(10, [&] { return d.user.action == Stand; }), 0);
  EXPECT_EQ(d.user.decoyState, 0);
  EXPECT_EQ(d.target.hp, 1000);
}

// The decoy may break while the vanishing slice has taken the fighter in
// front of the opponent: the answer still comes from the panel behind the
// opponent, and the way home is the slice's home.
TEST(Decoy, BrokenDuringTheSliceAnswersFromBehindAndGoesToTheSlicesHome) {
  duel::Duel d = duel::SetUp(ShigotoShinobi, 1, 1, 1);
  battlefix::PlaceOn(d.target, 3, 4);
  RequestMove(d.user);
  ASSERT_GT(TickUntil(200, [] { return Battle.timeStop == TimeStopNone; }), 0);
  const int homeX = d.user.x, homeY = d.user.y;
  ASSERT_GT(TickUntil(20, [&] { return d.user.specialAttackReady == 1; }), 0);
  duel::Tap(d.user, ButtonB);
  ASSERT_GT(TickUntil(10, [&] { return d.user.action == SpecialAttack; }), 0);
  Tick();
  ASSERT_EQ(d.user.column, 3) << "in front of the opponent";
  d.user.decoyHp = 0;
  Tick();
  ASSERT_EQ(d.user.decoyState, 2);
  EXPECT_EQ(d.user.decoyColumn, 1);
  EXPECT_EQ(d.user.decoyRow, 1);
  ASSERT_GT(TickUntil(10, [&] { return d.user.action == SpecialMove; }), 0);
  Tick();
  EXPECT_EQ(d.user.column, 5);
  EXPECT_EQ(d.user.row, 3);
  EXPECT_EQ(d.user.x, homeX + 3 * 96 + 48) << "placed from the decoy's home";
  EXPECT_EQ(d.user.y, homeY + 2 * 60);
  EXPECT_EQ(d.user.sliceState, 0);
  EXPECT_EQ(PanelAt(3, 3).occupant, 0) << "the slice's panel is left";
  ASSERT_GT(TickUntil(80, [&] { return d.user.action == Stand; }), 0);
  EXPECT_EQ(d.user.column, 1);
  EXPECT_EQ(d.user.row, 1);
  EXPECT_EQ(d.user.x, homeX);
  EXPECT_EQ(d.target.hp, 700);
}

// ------------------------------------------------------------ cancel on a hit

TEST(SpecialMoveCancel, AHitTakesBackWhatTheMoveCan) {
  struct Case {
    const char* what;
    int character;
    int framesIn;  // frames after the request when the hit lands
  };
  const Case cases[] = {
      {"jump-in slash, jumped in", Gunmar, DarkFrames + 12},
      {"jump-in slash, standing", Gunmar, DarkFrames + 20},
      {"dash", Go, DarkFrames + 7},
      {"meteors, before any bursts", Mk21, DarkFrames + 20},
  };
  for (const Case& c : cases) {
    for (int side : {1, 2}) {
      SCOPED_TRACE(std::string(c.what) + ", side " + std::to_string(side));
      duel::Duel d = duel::SetUp(c.character, side, 2, Mirror(side, 2));
      battlefix::PlaceOn(d.target, 1, Mirror(side, 6));
      const int x = d.user.x;
      RequestMove(d.user);
      Tick(c.framesIn - 1);
      ASSERT_NE(d.user.specialMoveKind, 0);
      d.user.action = Hit;  // as the hit step leaves it
      d.user.actionFrame = 0;
      Tick();
      EXPECT_EQ(d.user.specialMoveKind, 0);
      EXPECT_TRUE(PanelsWith(&Panel::specialMoveMark).empty());
      EXPECT_EQ(d.user.x, x) << "back where it started";
      EXPECT_EQ(d.user.column, Mirror(side, 2));
      EXPECT_EQ(PanelAt(2, Mirror(side, 2)).occupant, side);
      EXPECT_EQ(PanelAt(2, Mirror(side, 4)).occupant, 0);
      EXPECT_EQ(d.user.sliceState + d.user.holdTimer + d.user.slashOn + d.user.lunging, 0);
      EXPECT_TRUE(PanelsWith(&Panel::warning).empty());
      for (const FallingMissile& m : Battle.FallingMissiles) EXPECT_EQ(m.active + m.used, 0);
      ASSERT_GT(TickUntil(200, [] { return Battle.timeStop == TimeStopNone; }), 0);
      EXPECT_EQ(d.target.hp, 1000);
    }
  }
}

TEST(SpecialMoveCancel, ParalysisDropsTheStance) {
  duel::Duel d = duel::SetUp(Magnarian, 1, 2, 2);
  RequestMove(d.user);
  d.user.paralysed = 1;
  d.user.paralysisFrames = 30;
  Tick();
  EXPECT_EQ(d.user.counterStance, 0);
  EXPECT_EQ(d.user.specialMoveKind, 0);
  PanelAt(2, 2).punchMark = 1;
  Tick();
  EXPECT_EQ(d.user.hp, 920) << "no counter any more";
}

TEST(SpecialMoveCancel, ACounterAttackingDecoyStruckGoesHome) {
  duel::Duel d = duel::SetUp(ShigotoShinobi, 2, 3, 6);
  battlefix::PlaceOn(d.target, 1, 3);
  RequestMove(d.user);
  ASSERT_GT(TickUntil(200, [] { return Battle.timeStop == TimeStopNone; }), 0);
  const int x = d.user.x;
  d.user.decoyHp = 0;
  ASSERT_GT(TickUntil(20, [&] { return d.user.column == 2; }), 0);
  d.user.action = Hit;
  d.user.actionFrame = 0;
  Tick();
  EXPECT_EQ(d.user.column, 6);
  EXPECT_EQ(d.user.row, 3);
  EXPECT_EQ(d.user.x, x);
  EXPECT_EQ(PanelAt(1, 2).occupant, 0);
  EXPECT_EQ(d.user.decoyState + d.user.slashOn + d.user.away + d.user.holdTimer, 0);
  EXPECT_TRUE(PanelsWith(&Panel::specialMoveMark).empty());
  Tick(20);
  EXPECT_EQ(d.target.hp, 1000);
}

// A dash that runs into a counter stance is frozen by the counter's
// darkening; the shock that finds the dasher's own panel puts it back.
TEST(SpecialMoveCancel, ADashCounteredIsTakenBackByTheShock) {
  duel::Duel d = duel::SetUp(Go, 1, 2, 2, 1, Magnarian);
  battlefix::PlaceOn(d.target, 2, 5);
  RequestMove(d.target);  // the stance, before the dash's darkening
  RequestMove(d.user);
  const int x = d.user.x;
  ASSERT_GT(TickUntil(100, [&] { return d.target.timeStopOwner == 1; }), 0);
  EXPECT_EQ(d.target.hp, 1000);
  EXPECT_EQ(d.user.lunging, 1);
  EXPECT_NE(d.user.x, x);
  ASSERT_GT(TickUntil(100, [&] { return d.user.hp < 1000; }), 0);
  EXPECT_EQ(d.user.hp, 700);
  EXPECT_EQ(d.user.x, x);
  EXPECT_EQ(d.user.lunging, 0);
  EXPECT_EQ(d.target.lungeHitMe, 0);
}

}  // namespace
