// The ten special attacks through the real fighter update: start values, the
// frame each warning and mark appears and clears, damage reaching the
// opponent, the flying objects of the special step, the cancel on a hit and
// the recharge.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/catalogue.h"
#include "battle/battle_frame.h"
#include "battle/darkening.h"
#include "battle/panel_timers.h"
#include "battle/state/battle_state.h"
#include "platform/platform.h"
#include "support/battle_helpers.h"
#include "support/duel.h"

using battlefix::BattleChoice;
using battlefix::PlaceOn;
using battlefix::Press;
using battlefix::Release;

using duel::Panels;
using duel::PanelsWith;
using duel::Sounds;
using duel::Tick;
using duel::TickUntil;

namespace {

// Aliases for the two fighters of the global battle, for the tests that set up both fighters
// through battlefix::SetUpFight rather than through a Duel.
Fighter& P1 = Battle.P1;
Fighter& P2 = Battle.P2;

using duel::Duel;

// B pressed for one frame: the attack starts in that frame's input step.
void UseSpecialAttack(Fighter& f) { duel::Tap(f, ButtonB); }

// Timings below are written as multiples of this value, the frames each cell of the character's
// special-attack animation is shown. So "4F" means 4 * F(fighter). With F = 2, the bomb's 6F throw
// falls on frame 12, as the recharge test notes.
int F(const Fighter& f) { return Battle.AnimationTable[f.character][SpecialAttack].framesPerCell; }

// Seed 1 by default. The seed matters only for the random character, whose draws the seed loop
// below walks through.
Duel SetUpDuel(int character, int side, int row, int column, uint32_t seed = 1) {
  return duel::SetUp(character, side, row, column, seed);
}

// ------------------------------------------------------------ start values

TEST(SpecialAttackStart, EachCharacterStartsItsOwnKindWithItsStartValues) {
  // The action a fighter is expected to be in right after the press.
  struct Case {
    int character;
    // The slice starts in Step and reaches SpecialAttack only after the step, so its case expects
    // Step.
    int action;  // Step for the slice, which leaves with a step first
  };
  const Case cases[] = {{JohnDoe, SpecialAttack},   {Knuckrow, SpecialAttack},
                        {Kaguya, SpecialAttack},    {Magnarian, SpecialAttack},
                        {Mk21, SpecialAttack},      {SotaiKun, SpecialAttack},
                        {Gunmar, SpecialAttack},    {Gears, SpecialAttack},
                        {Go, SpecialAttack},        {ShigotoShinobi, Step}};
  // Each case builds a fresh duel, so nothing from one character's attack carries into the next.
  for (const Case& c : cases) {
    SCOPED_TRACE("character " + std::to_string(c.character));
    Duel d = SetUpDuel(c.character, 1, 2, 2);
    // Both fields are preset to nonzero values, so a start that fails to reset them shows up in
    // the switch below.
    d.user.punchReach = 77;
    d.user.cannonOn = 1;  // stale from an earlier battle
    UseSpecialAttack(d.user);
    // The started kind is one more than the character's index, so the ten characters map onto
    // kinds 1 to 10 in catalogue order.
    EXPECT_EQ(d.user.specialAttackKind, c.character + 1);
    EXPECT_EQ(d.user.action, c.action);
    EXPECT_EQ(d.user.specialAttackReady, 0);
    EXPECT_EQ(d.user.specialAttackRecharge, 0);
    // Beyond the shared fields, only these four characters reset or record extra state at the
    // start. Every other character falls to the empty default.
    switch (c.character) {
      case Knuckrow:
        EXPECT_EQ(d.user.punchReach, 0);
        break;
      case Magnarian:
        EXPECT_EQ(d.user.aiming, 1);
        EXPECT_EQ(d.user.aimColumn, 1);
        break;
      case SotaiKun:
        EXPECT_EQ(d.user.cannonOn, 0);
        EXPECT_EQ(Sounds(Assets.CannonReadySound), 1);
        break;
      case ShigotoShinobi:
        EXPECT_EQ(d.user.sliceState, 1);
        // The home panel is the one SetUpDuel placed the fighter on (row 2, column 2). The home x
        // is its current x, which the slice returns to after it lands in front of the opponent.
        EXPECT_EQ(d.user.homeColumn, 2);
        EXPECT_EQ(d.user.homeRow, 2);
        EXPECT_EQ(d.user.homeX, d.user.x);
        break;
      default:
        break;
    }
  }
}

// The random character rewrites its own SpecialAttack animation row on each use. Every draw must
// keep totalFrames equal to cellCount times framesPerCell, or the attack's F-based timings would
// not fit its animation.
TEST(SpecialAttackStart, TheRandomCharacterDrawsAKindAndATimingForEveryUse) {
  // Indexed by kind directly, so slot 0 stays false: the asserts below stop any kind outside 1 to
  // 10.
  bool kindsSeen[11] = {};
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    Duel d = SetUpDuel(AsshukuKeishiki, 1, 2, 2, seed);
    UseSpecialAttack(d.user);
    const int kind = d.user.specialAttackKind;
    ASSERT_GE(kind, 1);
    ASSERT_LE(kind, 10);
    kindsSeen[kind] = true;
    const AnimationRow& row = Battle.AnimationTable[AsshukuKeishiki][SpecialAttack];
    EXPECT_GE(row.framesPerCell, 1);
    EXPECT_LE(row.framesPerCell, 5);
    EXPECT_EQ(row.totalFrames, row.cellCount * row.framesPerCell);
  }
  int distinct = 0;
  for (bool seen : kindsSeen) distinct += seen ? 1 : 0;
  // The threshold is six of ten, not all ten, so the check does not depend on forty draws covering
  // every kind.
  EXPECT_GE(distinct, 6) << "forty draws should show most of the ten kinds";
}

// ------------------------------------------------------------ kind 1: bomb

TEST(LobbedBomb, LandsOnTheColumnThreeAheadOnTheRowsAroundTheThrower) {
  // Each target is a {row, column} pair, the same order PlaceOn and PanelAt take.
  struct Case {
    int side, row, column;
    Panels targets;
  };
  // The landing column is three ahead of the thrower: from column 2 it is 5, from column 1 it is
  // 4, and for side 2 from column 5 it is 2. The rows are the thrower's row plus the rows above
  // and below that exist, so row 1 and row 3 give two panels each.
  const Case cases[] = {
      {1, 2, 2, {{1, 5}, {2, 5}, {3, 5}}},
      {1, 1, 2, {{1, 5}, {2, 5}}},  // the row above is the border
      {1, 3, 1, {{2, 4}, {3, 4}}},
      {2, 2, 5, {{1, 2}, {2, 2}, {3, 2}}},
      {2, 1, 6, {{1, 3}, {2, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("side " + std::to_string(c.side) + " row " + std::to_string(c.row) +
                 " column " + std::to_string(c.column));
    Duel d = SetUpDuel(JohnDoe, c.side, c.row, c.column);
    // The target goes to the far border column, on row 3, or on row 1 when the thrower is on row
    // 3. Either way it is off the landing column, so no hit consumes a blast mark before the
    // checks.
    PlaceOn(d.target, 3 - (c.row == 3 ? 2 : 0), c.side == 1 ? 6 : 1);  // out of the blast
    UseSpecialAttack(d.user);
    // 6F frames after the press reach the throw frame, where the bomb starts with vertical speed
    // -20 from the thrower's column.
    Tick(6 * F(d.user));
    ASSERT_EQ(d.user.bombOn, 1) << "thrown at frame 6F";
    EXPECT_EQ(d.user.bombVy, -20);
    EXPECT_EQ(d.user.bombColumn, c.column);

    // The first frame in flight lights the warning on the landing panels. Then 13 more frames
    // still leave it in the air, 14 in all, and the next frame (the 15th) lands it.
    Tick();
    EXPECT_EQ(PanelsWith(&Panel::warning), c.targets) << "the landing panels glow in flight";
    Tick(13);
    EXPECT_EQ(d.user.bombOn, 1) << "still in the air after 14 frames";
    EXPECT_TRUE(PanelsWith(&Panel::bombBlastMark).empty());
    Tick();
    // The landing swaps the warnings for blast marks and bursts on the same panels.
    EXPECT_EQ(d.user.bombOn, 0) << "lands after 15 frames";
    EXPECT_EQ(PanelsWith(&Panel::bombBlastMark), c.targets);
    EXPECT_EQ(PanelsWith(&Panel::burstActive), c.targets);
    EXPECT_TRUE(PanelsWith(&Panel::warning).empty());
  }
}

// Side 2 from column 5 lands on column 2. The target on row 3 of that column is struck once the
// bomb lands.
TEST(LobbedBomb, BlastStrikesATargetStandingUnderItForSixty) {
  Duel d = SetUpDuel(JohnDoe, 2, 2, 5);
  PlaceOn(d.target, 3, 2);
  UseSpecialAttack(d.user);
  // The tests treat a positive TickUntil result as the predicate having held within the frame
  // limit.
  ASSERT_GT(TickUntil(60, [&] { return d.target.hp < 1000; }), 0);
  EXPECT_EQ(d.target.hp, 940);
  EXPECT_EQ(d.target.action, Hit);
  // The hit grants 60 invulnerable frames, but that same frame's count already takes one off,
  // leaving 59.
  EXPECT_EQ(d.target.invulnerableFrames, 59) << "60, less the frame's own count";
  // The thrower gains 3 special points from the bomb's hit.
  EXPECT_EQ(d.user.sp, 3);
  EXPECT_EQ(PanelAt(3, 2).bombBlastMark, 0) << "consumed by the hit";
  // Only the struck panel's mark is consumed. The other landing panels keep theirs.
  EXPECT_EQ(PanelAt(2, 2).bombBlastMark, 1) << "the others lie until a hit takes them";
}

// ------------------------------------------------------------ kind 2: punch

TEST(Punch, WarnsThenStrikesTheTwoFrontPanelsAtFrame4FAndPullsBackAt7F) {
  // Side 1 from column 2 and side 2 from column 5 both face columns 3 and 4, so one expected list
  // serves both sides.
  for (int side : {1, 2}) {
    SCOPED_TRACE("side " + std::to_string(side));
    Duel d = SetUpDuel(Knuckrow, side, 2, side == 1 ? 2 : 5);
    // The target stands on row 1, away from the punched row, so no hit clears the marks under
    // test.
    PlaceOn(d.target, 1, side == 1 ? 5 : 2);
    const Panels front = {{2, 3}, {2, 4}};  // columns 3 and 4 from either side
    UseSpecialAttack(d.user);
    const int f = F(d.user);
    // The warning is on from the press frame itself, before any Tick.
    EXPECT_EQ(PanelsWith(&Panel::warning), front);
    // The warning lasts through frame 4F - 1. The tick onto 4F swaps it for the punch mark and a
    // push mark holding the puncher's side.
    Tick(4 * f - 1);
    EXPECT_EQ(PanelsWith(&Panel::warning), front);
    EXPECT_TRUE(PanelsWith(&Panel::punchMark).empty());
    Tick();
    EXPECT_EQ(PanelsWith(&Panel::punchMark), front);
    EXPECT_EQ(PanelsWith(&Panel::punchPush, side), front);
    EXPECT_TRUE(PanelsWith(&Panel::warning).empty());
    EXPECT_EQ(Sounds(Assets.PunchSound), 1);
    // The punch mark covers frames 4F to 7F - 1 and goes on the tick onto 7F, together with the
    // push mark.
    Tick(3 * f - 1);
    EXPECT_EQ(PanelsWith(&Panel::punchMark), front) << "frame 7F - 1";
    Tick();
    EXPECT_TRUE(PanelsWith(&Panel::punchMark).empty()) << "frame 7F";
    EXPECT_TRUE(PanelsWith(&Panel::punchPush, side).empty());
    // Two more F-long stretches bring the clock past 8F. At 15 px a frame for 2F frames, the reach
    // is 60 px when F is 2, negative for side 2, which punches toward lower x.
    Tick(2 * f);
    EXPECT_EQ(d.user.punchReach, 2 * f * 15 * (side == 1 ? 1 : -1))
        << "the fist reaches out 15 px a frame from 6F to 8F - 1";
  }
}

// Column 4, row 2 is the farther of the two punched panels from side 1's column 2.
TEST(Punch, HitsTheFarPanelForEightyWithAFlinchButNoInvulnerability) {
  Duel d = SetUpDuel(Knuckrow, 1, 2, 2);
  PlaceOn(d.target, 2, 4);
  UseSpecialAttack(d.user);
  ASSERT_GT(TickUntil(20, [&] { return d.target.hp < 1000; }), 0);
  EXPECT_EQ(d.target.hp, 920);
  EXPECT_EQ(d.target.action, Hit);
  // Unlike the bomb, the punch leaves the target without invulnerable frames. The puncher gains 10
  // special points and the target 5.
  EXPECT_EQ(d.target.invulnerableFrames, 0);
  EXPECT_EQ(d.user.sp, 10);
  EXPECT_EQ(d.target.sp, 5);
}

// With 50 special points, the opponent can use its special move on C, which starts the darkening
// time stop.
TEST(Punch, WaitsAtFrame4FMinus1UntilTheOpponentsDarkeningIsOver) {
  Duel d = SetUpDuel(Knuckrow, 1, 2, 2);
  d.target.sp = 50;
  UseSpecialAttack(d.user);
  const int f = F(d.user);
  Tick(4 * f - 1);
  ASSERT_EQ(d.user.actionFrame, 4 * f - 1);
  // The opponent asks for its special move in the frame the punch is due.
  Press(d.target, ButtonC);
  Tick();
  Release(d.target, ButtonC);
  ASSERT_EQ(Battle.timeStop, TimeStopDarkening);
  EXPECT_EQ(d.user.actionFrame, 4 * f - 1);
  EXPECT_TRUE(PanelsWith(&Panel::punchMark).empty());

  // Every darkened frame rechecks that the clock stays at 4F - 1 and that no punch mark appears.
  // The count must reach at least 140 before the time stop ends.
  int darkFrames = 0;
  ASSERT_GT(TickUntil(200,
                      [&] {
                        if (Battle.timeStop == TimeStopNone) return true;
                        ++darkFrames;
                        EXPECT_EQ(d.user.actionFrame, 4 * f - 1);
                        EXPECT_TRUE(PanelsWith(&Panel::punchMark).empty());
                        return false;
                      }),
            0);
  EXPECT_GE(darkFrames, 60 + 80);
  // The frame the darkening lifts, the clock reaches 4F and the punch lands.
  EXPECT_EQ(d.user.actionFrame, 4 * f);
  EXPECT_EQ(PanelsWith(&Panel::punchMark), (Panels{{2, 3}, {2, 4}}));
}

// ------------------------------------------------------------ kind 3: whirlwinds

TEST(Whirlwinds, RiseTwoColumnsAheadAtFrame2FAndStrikeOnceForSixtyAndFiveCombo) {
  // Side 1 from column 2 raises whirlwinds on all three rows of column 4. The target at row 1 of
  // that column is struck.
  Duel d = SetUpDuel(Kaguya, 1, 2, 2);
  PlaceOn(d.target, 1, 4);
  UseSpecialAttack(d.user);
  const Panels column = {{1, 4}, {2, 4}, {3, 4}};
  EXPECT_EQ(PanelsWith(&Panel::warning), column);
  // The whirlwinds and their marks appear on the tick onto 2F, replacing the warnings.
  Tick(2 * F(d.user) - 1);
  EXPECT_TRUE(PanelsWith(&Panel::whirlwindOn).empty());
  Tick();
  EXPECT_EQ(PanelsWith(&Panel::whirlwindOn), column);
  EXPECT_EQ(PanelsWith(&Panel::whirlwindMark), column);
  EXPECT_TRUE(PanelsWith(&Panel::warning).empty());
  // The next tick's hit step deals 60 and consumes only the mark under the target, on row 1. The
  // whirlwinds on all three panels stay standing.
  Tick();
  EXPECT_EQ(d.target.hp, 940) << "struck by the next hit step";
  EXPECT_EQ(PanelsWith(&Panel::whirlwindMark), Panels({{2, 4}, {3, 4}}));
  EXPECT_EQ(PanelsWith(&Panel::whirlwindOn), column) << "the whirlwind itself stands on";
}

// Side 2 from column 5 targets column 3. The target is placed on row 2 of it.
TEST(Whirlwinds, StrikeAStandingTargetAndLiveTwentyFrames) {
  Duel d = SetUpDuel(Kaguya, 2, 3, 5);
  PlaceOn(d.target, 2, 3);
  UseSpecialAttack(d.user);
  const int struck = TickUntil(30, [&] { return d.target.hp < 1000; });
  ASSERT_GT(struck, 0);
  EXPECT_EQ(d.target.hp, 940);
  // A hit by the whirlwinds sets the user's combo to 5, and whirlwindOut stays 1 while they stand.
  EXPECT_EQ(d.user.combo, 5);
  EXPECT_EQ(d.user.whirlwindOut, 1);
  EXPECT_GT(Sounds(Assets.TornadoSound), 0);
  // The whirlwinds stand 20 frames, then the attack can come back 10
  // frames later.
  ASSERT_GT(TickUntil(40, [&] { return d.user.whirlwindOut == 0; }), 0);
  EXPECT_TRUE(PanelsWith(&Panel::whirlwindOn).empty());
  EXPECT_TRUE(PanelsWith(&Panel::whirlwindMark).empty());
}

// ------------------------------------------------------------ kind 4: aimed explosion

TEST(AimedExplosion, CursorCyclesEveryFiveFramesWhileBIsHeldAndTheBlastFallsUnderIt) {
  // Each case gives how long B is held and the column the blast should fall in.
  struct Case {
    int heldFrames;  // frames B stays down after the press
    int blastColumn;
  };
  // Cursor one column ahead for frames 0..4, two ahead for 5..9, three for
  // 10..14, then back to one.
  const Case cases[] = {{2, 3}, {6, 4}, {11, 5}, {16, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE("held " + std::to_string(c.heldFrames));
    Duel d = SetUpDuel(Magnarian, 1, 2, 2);
    // The target stands in the blast column only when it is column 4 or 5. Otherwise it waits at
    // column 6, clear of the blast.
    PlaceOn(d.target, 2, c.blastColumn > 3 ? c.blastColumn : 6);
    // The press frame plus heldFrames - 1 more ticks keep B down for heldFrames frames in all.
    Press(d.user, ButtonB);
    Tick();
    for (int i = 1; i < c.heldFrames; ++i) Tick();
    const int column = 2 + d.user.aimColumn;
    EXPECT_EQ(column, c.blastColumn);
    EXPECT_EQ(PanelsWith(&Panel::cursorMark), Panels({{1, column}, {2, column}, {3, column}}));
    // While B is held, the aiming cells repeat, so the action clock never reaches 5F - 1.
    EXPECT_LT(d.user.actionFrame, 5 * F(d.user) - 1) << "the aiming cells loop";

    // Releasing B ends the aiming and jumps the clock to 5F. The cursor marks become warnings on
    // the chosen column.
    Release(d.user, ButtonB);
    Tick();
    EXPECT_EQ(d.user.aiming, 0);
    EXPECT_EQ(d.user.actionFrame, 5 * F(d.user));
    EXPECT_EQ(PanelsWith(&Panel::warning), Panels({{1, column}, {2, column}, {3, column}}));
    EXPECT_TRUE(PanelsWith(&Panel::cursorMark).empty());
    // After F more frames the burst and blast marks appear on the whole column. The hit step of
    // the frame after that strikes a target standing in it.
    Tick(F(d.user));
    EXPECT_EQ(PanelsWith(&Panel::burstActive), Panels({{1, column}, {2, column}, {3, column}}));
    EXPECT_EQ(PanelsWith(&Panel::blastMark), Panels({{1, column}, {2, column}, {3, column}}));
    EXPECT_TRUE(PanelsWith(&Panel::warning).empty());
    Tick();
    if (c.blastColumn > 3) EXPECT_EQ(d.target.hp, 940) << "struck by the next hit step";
  }
}

// For side 2 at column 5, aim 1 is column 4. Fifteen frames of holding cross three switches (at 5,
// 10 and 15), so the sound plays three times and the aim wraps to 1.
TEST(AimedExplosion, CursorStepsPlayTheSwitchSound) {
  Duel d = SetUpDuel(Magnarian, 2, 2, 5);
  Press(d.user, ButtonB);
  Tick();
  Tick(14);
  EXPECT_EQ(Sounds(Assets.ItemSwitchSound), 3);
  EXPECT_EQ(d.user.aimColumn, 1) << "after three steps the cursor is back in front";
  EXPECT_EQ(PanelsWith(&Panel::cursorMark), Panels({{1, 4}, {2, 4}, {3, 4}}));
}

// ------------------------------------------------------------ kind 5: missiles

TEST(TwinMissiles, LaunchFromTheRowsAboveAndBelowThatAreNotTheBorder) {
  // upper and lower say whether the rows above and below the launcher exist and so get a missile.
  struct Case {
    int side, row;
    bool upper, lower;
  };
  const Case cases[] = {{1, 2, true, true}, {1, 1, false, true}, {1, 3, true, false},
                        {2, 2, true, true}, {2, 1, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("side " + std::to_string(c.side) + " row " + std::to_string(c.row));
    Duel d = SetUpDuel(Mk21, c.side, c.row, c.side == 1 ? 2 : 5);
    // Side 1's missiles use slots 2 and 3 and side 2's use slots 4 and 5. The first slot of each
    // pair takes the upper row and the second the lower.
    const int first = c.side == 1 ? 2 : 4;
    UseSpecialAttack(d.user);
    Tick(4 * F(d.user));
    EXPECT_EQ(Battle.MissileSlots[first].active, c.upper ? 1 : 0);
    EXPECT_EQ(Battle.MissileSlots[first + 1].active, c.lower ? 1 : 0);
    if (c.upper) {
      EXPECT_EQ(Battle.MissileSlots[first].row, c.row - 1);
      // The two launch heights differ by 120 px (153 - 33), two rows of 60 px, matching one row
      // above and one below the launcher.
      EXPECT_EQ(Battle.MissileSlots[first].y, d.user.y + 33);
    }
    if (c.lower) {
      EXPECT_EQ(Battle.MissileSlots[first + 1].row, c.row + 1);
      EXPECT_EQ(Battle.MissileSlots[first + 1].y, d.user.y + 153);
    }
    // The launch x is checked on whichever slot is used, 18 px ahead for side 1 and 69 px for side
    // 2.
    EXPECT_EQ(Battle.MissileSlots[c.upper ? first : first + 1].x,
              d.user.x + (c.side == 1 ? 18 : 69));
    EXPECT_EQ(Sounds(Assets.MissileLaunchSound), 1);
  }
}

TEST(TwinMissiles, NoLaunchWhileOneOfTheSidesMissilesStillFlies) {
  Duel d = SetUpDuel(Mk21, 1, 2, 2);
  // An active missile in slot 3, side 1's lower slot, stands for a missile still flying. No
  // missile may launch and no launch sound may play while it does.
  Battle.MissileSlots[3] = MissileSlot{1, 500, 300, 5, 3};
  UseSpecialAttack(d.user);
  Tick(4 * F(d.user));
  EXPECT_EQ(Battle.MissileSlots[2].active, 0);
  EXPECT_EQ(Sounds(Assets.MissileLaunchSound), 0);
}

// The target stands on row 3, the lower missile's row, so only slot 3's missile reaches it.
TEST(TwinMissiles, FlyAlongTheirRowsAndStrikeForEighty) {
  Duel d = SetUpDuel(Mk21, 1, 2, 2);
  PlaceOn(d.target, 3, 5);
  UseSpecialAttack(d.user);
  ASSERT_GT(TickUntil(60, [&] { return d.target.hp < 1000; }), 0);
  EXPECT_EQ(d.target.hp, 920);
  EXPECT_EQ(Battle.MissileSlots[3].active, 0) << "the missile that struck stops";
  EXPECT_EQ(Battle.MissileSlots[2].active, 1) << "the other flies on";
  EXPECT_EQ(PanelAt(3, 5).burstActive, 1);
  // The upper missile flies on to the screen edge. Ending there must leave no missile mark on any
  // panel.
  ASSERT_GT(TickUntil(60, [] { return Battle.MissileSlots[2].active == 0; }), 0);
  EXPECT_TRUE(PanelsWith(&Panel::missileMark).empty()) << "no mark left behind at the edge";
}

// Both fighters face each other on row 2, each launching an upper and a lower missile along rows 1
// and 3.
TEST(TwinMissiles, MissilesOfBothSidesThatMeetDestroyEachOther) {
  battlefix::SetUpFight({Mk21, Mk21}, 1);
  PlaceOn(P1, 2, 2);
  PlaceOn(P2, 2, 5);
  // Launched a frame apart so that they stand on one panel as they cross.
  UseSpecialAttack(P1);
  UseSpecialAttack(P2);
  // First wait for side 2's upper missile (slot 4) to exist, then for it and side 1's upper
  // missile (slot 2) to destroy each other.
  ASSERT_GT(TickUntil(60, [] { return Battle.MissileSlots[4].active == 1; }), 0);
  ASSERT_GT(TickUntil(60, [] {
              return Battle.MissileSlots[2].active == 0 && Battle.MissileSlots[4].active == 0;
            }),
            0);
  EXPECT_EQ(P1.hp, P1.maxHp);
  EXPECT_EQ(P2.hp, P2.maxHp);
  EXPECT_TRUE(PanelsWith(&Panel::missileMark).empty());
  // Each meeting pair leaves one burst, at column 4 of rows 1 and 3. Neither fighter loses HP.
  EXPECT_EQ(PanelsWith(&Panel::burstActive), Panels({{1, 4}, {3, 4}})) << "one burst a pair";
}

// ------------------------------------------------------------ kind 6: cannon

TEST(Cannon, FiresAtFrame6FAndRunsOneColumnAFrameToTheTarget) {
  // Side 1 fires from column 1 and side 2 from column 6, each at a target four columns ahead on
  // row 2.
  for (int side : {1, 2}) {
    SCOPED_TRACE("side " + std::to_string(side));
    Duel d = SetUpDuel(SotaiKun, side, 2, side == 1 ? 1 : 6);
    PlaceOn(d.target, 2, side == 1 ? 5 : 2);
    UseSpecialAttack(d.user);
    const int fwd = side == 1 ? 1 : -1;
    // At 6F the ball appears one column ahead and then moves a column a frame. From column 1 it
    // marks 2, then 3, and the target at 5 is struck within the next five frames.
    Tick(6 * F(d.user));
    ASSERT_EQ(d.user.cannonOn, 1);
    EXPECT_EQ(Sounds(Assets.CannonFireSound), 1);
    EXPECT_EQ(PanelsWith(&Panel::cannonMark), Panels({{2, d.user.column + fwd}}));
    Tick();
    EXPECT_EQ(PanelsWith(&Panel::cannonMark), Panels({{2, d.user.column + 2 * fwd}}));
    ASSERT_GT(TickUntil(5, [&] { return d.target.hp < 1000; }), 0);
    EXPECT_EQ(d.target.hp, 940);
    // The hit ends the ball at once. Its mark and offset are cleared on the following frame.
    EXPECT_EQ(d.user.cannonOn, 0) << "a hit ends the cannon ball";
    Tick();
    EXPECT_TRUE(PanelsWith(&Panel::cannonMark).empty());
    EXPECT_EQ(d.user.cannonOffset, 0);
  }
}

// The target stands on another row, so the ball runs to the border. There it ends and clears its
// mark without dealing damage.
TEST(Cannon, AMissEndsAtTheBorderWithoutLeavingAMark) {
  Duel d = SetUpDuel(SotaiKun, 1, 1, 2);
  PlaceOn(d.target, 3, 6);
  UseSpecialAttack(d.user);
  ASSERT_GT(TickUntil(40, [&] { return d.user.cannonOn == 1; }), 0);
  ASSERT_GT(TickUntil(10, [&] { return d.user.cannonOn == 0; }), 0);
  EXPECT_TRUE(PanelsWith(&Panel::cannonMark).empty());
  EXPECT_EQ(d.target.hp, 1000);
}

// ------------------------------------------------------------ kind 7: blade

TEST(Blade, LeavesAtFrame5FMarkedWithItsSideAndLungesOnItsLastCell) {
  // The blade leaves at 5F, 122 px ahead of the thrower, in column 3. It marks its panel on the
  // next frame.
  Duel d = SetUpDuel(Gunmar, 1, 2, 2);
  UseSpecialAttack(d.user);
  Tick(5 * F(d.user));
  ASSERT_EQ(d.user.bladeOn, 1);
  EXPECT_EQ(d.user.bladeX, d.user.x + 122);
  EXPECT_EQ(d.user.bladeColumn, 3);
  Tick();
  EXPECT_EQ(PanelsWith(&Panel::bladeMark), Panels({{2, 3}}));
  // The blade moves only on frames whose cell is 7.
  const int x = d.user.bladeX;
  // The first change of x shows a single 48 px move made on a frame whose cell is 7.
  ASSERT_GT(TickUntil(20, [&] { return d.user.bladeX != x; }), 0);
  EXPECT_EQ(d.user.bladeX, x + 48);
  EXPECT_EQ(d.user.bladeCell, 7);
}

// Side 2 from column 4 throws along row 3 toward the target at column 1. The hit ends the blade
// and removes its side-2 marks.
TEST(Blade, StrikesTheTargetInItsRowAndEnds) {
  Duel d = SetUpDuel(Gunmar, 2, 3, 4);
  PlaceOn(d.target, 3, 1);
  UseSpecialAttack(d.user);
  ASSERT_GT(TickUntil(200, [&] { return d.target.hp < 1000; }), 0);
  EXPECT_EQ(d.target.hp, 940);
  EXPECT_EQ(d.user.bladeOn, 0);
  EXPECT_TRUE(PanelsWith(&Panel::bladeMark, 2).empty());
}

// The target is off the blade's row, so the blade flies off screen. The attack becomes ready again
// within 20 frames of the blade ending.
TEST(Blade, AMissFliesOffTheScreenAndFreesTheAttack) {
  Duel d = SetUpDuel(Gunmar, 1, 2, 2);
  PlaceOn(d.target, 1, 6);
  UseSpecialAttack(d.user);
  ASSERT_GT(TickUntil(20, [&] { return d.user.bladeOn == 1; }), 0);
  ASSERT_GT(TickUntil(300, [&] { return d.user.bladeOn == 0; }), 0);
  EXPECT_TRUE(PanelsWith(&Panel::bladeMark, 1).empty());
  ASSERT_GT(TickUntil(20, [&] { return d.user.specialAttackReady == 1; }), 0);
}

// ------------------------------------------------------------ kind 8: wave

TEST(Wave, SweepsTheBottomRowClimbsTheFarColumnAndSweepsTheTopRowBack) {
  // Each side starts on the bottom row, entering from x -14 for side 1 and 478 for side 2. The
  // target on row 2 stays off the path.
  for (int side : {1, 2}) {
    SCOPED_TRACE("side " + std::to_string(side));
    Duel d = SetUpDuel(Gears, side, 2, side == 1 ? 2 : 5);
    PlaceOn(d.target, 2, side == 1 ? 5 : 2);  // off the wave's path
    UseSpecialAttack(d.user);
    Tick(5 * F(d.user));
    ASSERT_EQ(d.user.waveOn, 1);
    EXPECT_EQ(d.user.waveX, side == 1 ? -14 : 478);
    EXPECT_EQ(d.user.waveRow, 3);

    // Every panel the wave marks, in the order it marks them.
    Panels path;
    ASSERT_GT(TickUntil(200,
                        [&] {
                          for (const auto& p : PanelsWith(&Panel::waveMark, side)) {
                            if (path.empty() || path.back() != p) path.push_back(p);
                          }
                          return d.user.waveOn == 0;
                        }),
              0);
    const Panels expected =
        side == 1 ? Panels{{3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 6}, {2, 6}, {1, 6},
                           {1, 5}, {1, 4}, {1, 3}, {1, 2}, {1, 1}}
                  : Panels{{3, 6}, {3, 5}, {3, 4}, {3, 3}, {3, 2}, {3, 1}, {2, 1}, {1, 1},
                           {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}};
    // The path runs along the bottom row to the far column, up that column, and back along the top
    // row to the first column: thirteen panels.
    EXPECT_EQ(path, expected);
    EXPECT_TRUE(PanelsWith(&Panel::waveMark, side).empty());
    EXPECT_EQ(d.target.hp, 1000);
  }
}

// The target at row 3, column 5 is struck once for 60, and waveHitMe records that this wave hit
// it.
TEST(Wave, StrikesATargetOnceThoughItPassesTwoOfItsPanels) {
  Duel d = SetUpDuel(Gears, 1, 2, 2);
  PlaceOn(d.target, 3, 5);
  UseSpecialAttack(d.user);
  ASSERT_GT(TickUntil(100, [&] { return d.target.hp < 1000; }), 0);
  EXPECT_EQ(d.target.hp, 940);
  EXPECT_EQ(d.target.waveHitMe, 1);
  // With the invulnerability cleared, only waveHitMe keeps the same wave from striking again.
  d.target.invulnerableFrames = 0;  // even without the invulnerability
  ASSERT_GT(TickUntil(200, [&] { return d.user.waveOn == 0; }), 0);
  EXPECT_EQ(d.target.hp, 940);
}

// Both fighters wave toward each other. The two waves travel the bottom row in opposite
// directions.
TEST(Wave, TwoWavesThatMeetEndBoth) {
  battlefix::SetUpFight({Gears, Gears}, 1);
  PlaceOn(P1, 2, 2);
  PlaceOn(P2, 2, 5);
  // Launched two frames apart so that they stand on one panel as they cross
  // (their animation cells never match, so neighbouring panels do not do).
  UseSpecialAttack(P1);
  // The extra Tick after side 1's tap puts the second launch two frames later.
  Tick();
  UseSpecialAttack(P2);
  ASSERT_GT(TickUntil(40, [] { return P2.waveOn == 1; }), 0);
  // Once either wave ends, both must already be ended, on the bottom row, with neither side's
  // marks left.
  ASSERT_GT(TickUntil(40, [] { return P1.waveOn == 0 || P2.waveOn == 0; }), 0);
  EXPECT_EQ(P1.waveOn, 0);
  EXPECT_EQ(P2.waveOn, 0);
  EXPECT_EQ(P1.waveRow, 3) << "they meet on the bottom row";
  EXPECT_TRUE(PanelsWith(&Panel::waveMark, 1).empty());
  EXPECT_TRUE(PanelsWith(&Panel::waveMark, 2).empty());
}

// ------------------------------------------------------------ kind 9: slash

TEST(Slash, WarnsTheColumnTwoAheadThenCutsItAtFrame5F) {
  // Side 1 from column 2 slashes column 4 and side 2 from column 5 column 3. From row 1 only rows
  // 1 and 2 are covered, so the target on row 3 stays unhurt.
  for (int side : {1, 2}) {
    SCOPED_TRACE("side " + std::to_string(side));
    Duel d = SetUpDuel(Go, side, 1, side == 1 ? 2 : 5);
    const int column = side == 1 ? 4 : 3;
    PlaceOn(d.target, 3, column);
    UseSpecialAttack(d.user);
    EXPECT_EQ(PanelsWith(&Panel::warning), Panels({{1, column}, {2, column}}));
    Tick(5 * F(d.user));
    EXPECT_EQ(d.user.slashOn, 1);
    // The slash effect appears at 5F, 260 px ahead for side 1 and 50 px behind x for side 2. Its
    // marks replace the warnings.
    EXPECT_EQ(d.user.slashX, d.user.x + (side == 1 ? 260 : -50));
    EXPECT_EQ(PanelsWith(&Panel::slashMark, side), Panels({{1, column}, {2, column}}));
    EXPECT_TRUE(PanelsWith(&Panel::warning).empty());
    // The slash effect runs four cells of two frames, then its marks go.
    ASSERT_GT(TickUntil(12, [&] { return d.user.slashOn == 0; }), 0);
    EXPECT_TRUE(PanelsWith(&Panel::slashMark, side).empty());
    EXPECT_EQ(d.target.hp, 1000);
  }
}

// From row 2 the slashed column reaches row 3, where the target stands.
TEST(Slash, StrikesATargetInTheColumn) {
  Duel d = SetUpDuel(Go, 1, 2, 2);
  PlaceOn(d.target, 3, 4);
  UseSpecialAttack(d.user);
  ASSERT_GT(TickUntil(20, [&] { return d.target.hp < 1000; }), 0);
  EXPECT_EQ(d.target.hp, 940);
  EXPECT_EQ(d.target.action, Hit);
}

// ------------------------------------------------------------ kind 10: slice

TEST(Slice, LeavesCutsFromInFrontOfTheOpponentHoldsAndComesHome) {
  // The slicer starts at its home corner on row 1. The landing panel is the one in front of the
  // target, on the target's row 3.
  for (int side : {1, 2}) {
    SCOPED_TRACE("side " + std::to_string(side));
    Duel d = SetUpDuel(ShigotoShinobi, side, 1, side == 1 ? 1 : 6);
    PlaceOn(d.target, 3, side == 1 ? 5 : 2);
    // Home position, saved to check that the slice returns the fighter exactly there.
    const int homeX = d.user.x, homeY = d.user.y;
    UseSpecialAttack(d.user);
    ASSERT_EQ(d.user.action, Step);
    ASSERT_GT(TickUntil(10, [&] { return d.user.action == SpecialAttack; }), 0);
    EXPECT_EQ(d.user.sliceState, 2);
    EXPECT_EQ(d.user.away, 1);
    // The jump covers 3 columns of 96 px and 2 rows of 60 px in one frame. It frees the home panel
    // and occupies the landing panel with the slicer's side.
    Tick();  // frame 1: the jump
    const int frontColumn = side == 1 ? 4 : 3;
    EXPECT_EQ(d.user.column, frontColumn);
    EXPECT_EQ(d.user.row, 3);
    EXPECT_EQ(d.user.x, homeX + (side == 1 ? 3 : -3) * 96);
    EXPECT_EQ(d.user.y, homeY + 2 * 60);
    EXPECT_EQ(PanelAt(1, side == 1 ? 1 : 6).occupant, 0);
    EXPECT_EQ(PanelAt(3, frontColumn).occupant, side);

    ASSERT_GT(TickUntil(30, [&] { return d.target.hp < 1000; }), 0);
    // The cut comes at 7F and the target is struck in the hit step of the frame after.
    EXPECT_EQ(d.user.actionFrame, 7 * F(d.user) + 1) << "cut at 7F, struck in the next hit step";
    EXPECT_EQ(d.target.hp, 940);

    // The fighter holds the second-last frame 15 frames, then steps home.
    const int hold = Battle.AnimationTable[ShigotoShinobi][SpecialAttack].totalFrames - 2;
    ASSERT_GT(TickUntil(30, [&] { return d.user.actionFrame == hold; }), 0);
    // held starts at 1 for the frame that reaches hold and counts each later frame still at hold.
    // The frame on which the return Step begins is not counted.
    int held = 1;
    while (d.user.action == SpecialAttack && held < 40) {
      Tick();
      if (d.user.action == SpecialAttack) {
        EXPECT_EQ(d.user.actionFrame, hold);
        ++held;
      }
    }
    EXPECT_EQ(held, 14) << "the held frame shows 15 frames, the last as the step begins";
    EXPECT_EQ(d.user.action, Step);
    EXPECT_EQ(d.user.sliceState, 3);
    // The return step ends in Stand at the exact home x, y, column and row. It clears sliceState,
    // away, the landing panel's occupant and every slice mark.
    ASSERT_GT(TickUntil(10, [&] { return d.user.action == Stand; }), 0);
    EXPECT_EQ(d.user.x, homeX);
    EXPECT_EQ(d.user.y, homeY);
    EXPECT_EQ(d.user.column, side == 1 ? 1 : 6);
    EXPECT_EQ(d.user.row, 1);
    EXPECT_EQ(d.user.sliceState, 0);
    EXPECT_EQ(d.user.away, 0);
    EXPECT_EQ(PanelAt(3, frontColumn).occupant, 0);
    EXPECT_TRUE(PanelsWith(&Panel::sliceMark).empty());
  }
}

// Each case blocks the panel in front of the opponent, either with the slicer itself or with an
// object.
TEST(Slice, FizzlesBackToStandOnItsOwnPanelWhenThePanelInFrontOfTheOpponentIsTaken) {
  struct Case {
    const char* name;
    bool block;
  };
  for (const Case c : {Case{"own fighter in the way", false}, Case{"a block in the way", true}}) {
    SCOPED_TRACE(c.name);
    // Without a block, the slicer at row 2, column 3 already stands on the landing panel, the one
    // just in front of the target at column 4.
    Duel d = SetUpDuel(ShigotoShinobi, 1, 2, 3);
    PlaceOn(d.target, 2, 4);
    if (c.block) {
      // With a block, both fighters move to row 1 and an object takes column 4, the panel in front
      // of the target at column 5.
      PlaceOn(d.user, 1, 2);
      PlaceOn(d.target, 1, 5);
      PanelAt(1, 4).objectHere = 1;
    }
    const int column = d.user.column, row = d.user.row, x = d.user.x;
    UseSpecialAttack(d.user);
    // The leaving step must end in Stand on the unchanged home panel, with no damage dealt. The
    // attack then recharges as after any use.
    ASSERT_GT(TickUntil(10, [&] { return d.user.action != Step; }), 0);
    EXPECT_EQ(d.user.action, Stand);
    EXPECT_EQ(d.user.sliceState, 0);
    EXPECT_EQ(d.user.away, 0);
    EXPECT_EQ(d.user.column, column);
    EXPECT_EQ(d.user.row, row);
    EXPECT_EQ(d.user.x, x);
    EXPECT_EQ(d.target.hp, 1000);
    ASSERT_GT(TickUntil(20, [&] { return d.user.specialAttackReady == 1; }), 0);
  }
}

TEST(Slice, FizzlesWhenTheOpponentStepsOntoTheLandingPanelAsItLeaves) {
  for (int side : {1, 2}) {
    SCOPED_TRACE("side " + std::to_string(side));
    // The slicer's action step runs before or after the opponent's, by side.
    Duel d = SetUpDuel(ShigotoShinobi, side, 3, side == 1 ? 1 : 6);
    PlaceOn(d.target, 1, side == 1 ? 5 : 2);
    UseSpecialAttack(d.user);
    ASSERT_GT(TickUntil(10, [&] { return d.user.action == SpecialAttack; }), 0);
    // In the frame of the jump the opponent steps onto the landing panel.
    Press(d.target, side == 1 ? ButtonLeft : ButtonRight);
    Tick();
    Release(d.target, side == 1 ? ButtonLeft : ButtonRight);
    EXPECT_EQ(d.target.column, side == 1 ? 4 : 3);
    EXPECT_EQ(d.user.action, Stand);
    EXPECT_EQ(d.user.sliceState, 0);
    EXPECT_EQ(d.user.row, 3) << "still at home";
    // The occupant fields must agree with both fighters' final panels, so no panel is left claimed
    // by a fighter that is not on it.
    EXPECT_EQ(PanelAt(1, d.target.column).occupant, d.target.side);
    EXPECT_EQ(PanelAt(3, d.user.column).occupant, d.user.side);
  }
}

TEST(Slice, PulledDuringItsLeavingStepItLeavesNoPanelMarkedBehind) {
  Duel d = SetUpDuel(ShigotoShinobi, 1, 1, 2);
  PlaceOn(d.target, 2, 5);
  UseSpecialAttack(d.user);
  ASSERT_EQ(d.user.action, Step);
  // A pull (a kind-1 charged shot against a barrier) moves it one column on.
  PanelAt(1, 2).occupant = 0;
  d.user.column = 3;
  d.user.slideMode = 1;
  d.user.slideTargetX = d.user.x + 96;
  // The jump still lands in front of the target, on row 2 at column 4, and none of row 1's first
  // three columns keeps an occupant.
  ASSERT_GT(TickUntil(20, [&] { return d.user.column == 4; }), 0) << "the jump";
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(PanelAt(1, k).occupant, 0) << "column " << k;
  EXPECT_EQ(PanelAt(2, 4).occupant, 1);
}

TEST(Slice, ReplacedInItsOwnFrameByAnItemItIsAbandonedNotLeftPending) {
  Duel d = SetUpDuel(ShigotoShinobi, 1, 2, 2);
  d.user.selectedItem = MagmaPanel;
  d.user.itemCount[MagmaPanel] = 1;
  // B and D are pressed in one frame. The item throw, handled after the special attack, takes the
  // action and leaves the slice unset.
  Press(d.user, ButtonB);
  Press(d.user, ButtonD);
  Tick();
  Release(d.user, ButtonB);
  Release(d.user, ButtonD);
  EXPECT_EQ(d.user.action, Throw) << "the item comes last and takes the action";
  EXPECT_EQ(d.user.sliceState, 0);
  ASSERT_GT(TickUntil(30, [&] { return d.user.action == Stand; }), 0);
  // A later step must not set the forgotten slice off.
  Press(d.user, ButtonUp);
  Tick();
  Release(d.user, ButtonUp);
  ASSERT_GT(TickUntil(20, [&] { return d.user.action != Step; }), 0);
  EXPECT_EQ(d.user.action, Stand);
  EXPECT_EQ(d.user.row, 1);
  EXPECT_EQ(PanelAt(2, 2).occupant, 0);
  EXPECT_EQ(PanelAt(1, 2).occupant, 1);
  ASSERT_GT(TickUntil(20, [&] { return d.user.specialAttackReady == 1; }), 0);
}

// ------------------------------------------------------------ cancel on a hit

TEST(SpecialAttackCancel, AHitTakesBackWhatHasNotLeftTheFighter) {
  // framesIn is when the hit lands. cleared names a panel mark that must exist just before the hit
  // and be gone after it.
  struct Case {
    int character;
    int framesIn;  // frames after the start when the hit lands
    int32_t Panel::*cleared;
  };
  const Case cases[] = {
      {Knuckrow, 3, &Panel::warning},    // before the punch
      {Knuckrow, 13, &Panel::punchMark},  // during it
      {Kaguya, 2, &Panel::warning},
      {Magnarian, 6, &Panel::cursorMark},
      {Go, 5, &Panel::warning},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("character " + std::to_string(c.character) + " frame " +
                 std::to_string(c.framesIn));
    Duel d = SetUpDuel(c.character, 1, 2, 2);
    PlaceOn(d.target, 1, 6);
    // B is held rather than tapped, so Magnarian keeps aiming until the hit. The press tick plus
    // framesIn - 1 more put the hit at frame framesIn.
    Press(d.user, ButtonB);
    Tick();
    Tick(c.framesIn - 1);
    ASSERT_FALSE(PanelsWith(c.cleared).empty());
    // Setting the action and clock directly puts the fighter in the state a hit step leaves,
    // without an opponent's attack.
    d.user.action = Hit;  // as the hit step leaves it
    d.user.actionFrame = 0;
    Tick();
    Release(d.user, ButtonB);
    // Beyond the named mark, no warnings or side-1 push marks may remain. The kind and aiming flag
    // must be reset.
    EXPECT_TRUE(PanelsWith(c.cleared).empty());
    EXPECT_TRUE(PanelsWith(&Panel::warning).empty());
    EXPECT_TRUE(PanelsWith(&Panel::punchPush, 1).empty());
    EXPECT_EQ(d.user.specialAttackKind, 0);
    EXPECT_EQ(d.user.aiming, 0);
  }
}

// At 2F + 1 the whirlwinds already stand. A hit on the user must leave them and whirlwindOut in
// place.
TEST(SpecialAttackCancel, StandingWhirlwindsAndFlyingObjectsSurviveTheHit) {
  Duel d = SetUpDuel(Kaguya, 1, 2, 2);
  PlaceOn(d.target, 1, 6);
  UseSpecialAttack(d.user);
  Tick(2 * F(d.user) + 1);
  d.user.action = Hit;
  d.user.actionFrame = 0;
  Tick();
  EXPECT_EQ(PanelsWith(&Panel::whirlwindOn).size(), 3u);
  EXPECT_EQ(d.user.whirlwindOut, 1);

  // At 4F both missiles are in their slots. The hit on the launcher must not stop them.
  Duel m = SetUpDuel(Mk21, 1, 2, 2);
  PlaceOn(m.target, 1, 6);
  UseSpecialAttack(m.user);
  Tick(4 * F(m.user));
  m.user.action = Hit;
  m.user.actionFrame = 0;
  Tick();
  EXPECT_EQ(Battle.MissileSlots[2].active, 1);
  EXPECT_EQ(Battle.MissileSlots[3].active, 1);
}

TEST(SpecialAttackCancel, ASliceStruckAwayGoesStraightHome) {
  Duel d = SetUpDuel(ShigotoShinobi, 1, 1, 1);
  PlaceOn(d.target, 3, 5);
  UseSpecialAttack(d.user);
  // Three frames after the jump starts, the slicer stands at column 4, in front of the target at
  // column 5.
  ASSERT_GT(TickUntil(10, [&] { return d.user.action == SpecialAttack; }), 0);
  Tick(3);
  ASSERT_EQ(d.user.column, 4);
  d.user.action = Hit;
  d.user.actionFrame = 0;
  Tick();
  // The hit puts the slicer back on its home panel at row 1, column 1, and frees the panel it had
  // jumped to.
  EXPECT_EQ(d.user.column, 1);
  EXPECT_EQ(d.user.row, 1);
  EXPECT_EQ(d.user.sliceState, 0);
  EXPECT_EQ(d.user.away, 0);
  EXPECT_EQ(PanelAt(3, 4).occupant, 0);
  EXPECT_EQ(PanelAt(1, 1).occupant, 1);
}

TEST(SpecialAttackCancel, AHitDuringTheJumpInSlashDoesNotUseTheSlicesHome) {
  // The jump-in slash special move keeps its steps in the same state field
  // as the vanishing slice; the slice's home is unset and must not be used.
  Duel d = SetUpDuel(Gunmar, 1, 2, 4);
  PlaceOn(d.target, 1, 6);
  d.user.specialMoveKind = 7;
  d.user.sliceState = 2;
  d.user.action = Hit;
  d.user.actionFrame = 0;
  Tick();
  // The fighter must stay on a real panel (columns 1 to 6, rows 1 to 3) with a nonzero x, rather
  // than being sent to an unset home.
  EXPECT_GE(d.user.column, 1);
  EXPECT_LE(d.user.column, 6);
  EXPECT_GE(d.user.row, 1);
  EXPECT_LE(d.user.row, 3);
  EXPECT_NE(d.user.x, 0);
}

// ------------------------------------------------------------ recharge

TEST(SpecialAttackRecharge, ComesBackTenFramesAfterTheLastObjectEnds) {
  Duel d = SetUpDuel(JohnDoe, 1, 2, 2);
  UseSpecialAttack(d.user);
  // The action (20 frames) outlasts nothing: the bomb lands 15 frames after
  // its throw at frame 12.
  ASSERT_GT(TickUntil(60, [&] { return d.user.bombOn == 1; }), 0);
  ASSERT_GT(TickUntil(60, [&] { return d.user.bombOn == 0; }), 0);
  // The landing frame's own action step counts the first 5 of the 50.
  const int frames = TickUntil(60, [&] { return d.user.specialAttackReady == 1; });
  // Nine further frames make the attack ready, ten counting the landing frame.
  EXPECT_EQ(frames, 9);
  Press(d.user, ButtonB);
  Tick();
  EXPECT_EQ(d.user.action, SpecialAttack) << "usable again";
}

// The throwing action returns to Stand while the blade still flies.
TEST(SpecialAttackRecharge, ASecondPressWhileTheBladeFliesDoesNothing) {
  Duel d = SetUpDuel(Gunmar, 1, 2, 2);
  PlaceOn(d.target, 1, 6);
  UseSpecialAttack(d.user);
  ASSERT_GT(TickUntil(40, [&] { return d.user.action == Stand; }), 0);
  ASSERT_EQ(d.user.bladeOn, 1);
  // A press then must neither start a new attack nor make the attack ready.
  Press(d.user, ButtonB);
  Tick();
  EXPECT_EQ(d.user.action, Stand);
  EXPECT_EQ(d.user.specialAttackReady, 0);
}

}  // namespace
