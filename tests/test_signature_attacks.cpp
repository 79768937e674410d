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

using battlefix::AgeButtons;
using battlefix::BattleChoice;
using battlefix::PlaceOn;
using battlefix::Press;
using battlefix::Release;

namespace {

Fighter& P1 = Battle.P1;
Fighter& P2 = Battle.P2;

// One battle frame as the main loop runs it: the frame counter moves on, the
// fighter update runs, and the controller read that follows ages the buttons
// still held.
void Tick(int n = 1) {
  for (int i = 0; i < n; ++i) {
    Battle.battleFrame += 1;
    FighterUpdate();
    PanelTimers();
    AgeButtons(P1);
    AgeButtons(P2);
  }
}

// Runs frames until pred holds after one, at most max frames; the number of
// frames run, or -1.
int TickUntil(int max, const std::function<bool()>& pred) {
  for (int i = 1; i <= max; ++i) {
    Tick();
    if (pred()) return i;
  }
  return -1;
}

// B pressed for one frame: the attack starts in that frame's input step.
void UseSpecialAttack(Fighter& f) {
  Press(f, ButtonB);
  Tick();
  Release(f, ButtonB);
}

int F(const Fighter& f) { return Battle.AnimationTable[f.character][SpecialAttack].framesPerCell; }

// Attacker on the given side and panel, the other fighter on its own side
// out of the way unless placed again by the test. Both with plenty of HP.
struct Duel {
  Fighter& attacker;
  Fighter& target;
};

void RecordSounds();

Duel SetUpDuel(int character, int side, int row, int column, uint32_t seed = 1) {
  BattleChoice choice;
  if (side == 1) {
    choice.character1 = character;
    choice.character2 = JohnDoe;
  } else {
    choice.character1 = JohnDoe;
    choice.character2 = character;
  }
  battlefix::SetUpFight(choice, seed);
  Fighter& a = side == 1 ? P1 : P2;
  Fighter& t = side == 1 ? P2 : P1;
  a.hp = a.maxHp = 1000;
  t.hp = t.maxHp = 1000;
  PlaceOn(a, row, column);
  // The target waits on its back column, in the attacker's row unless moved.
  PlaceOn(t, row, side == 1 ? 6 : 1);
  RecordSounds();
  return {a, t};
}

// The playable panels (row, column) where a field is set to a value.
std::vector<std::pair<int, int>> PanelsWith(int32_t Panel::*field, int32_t value = 1) {
  std::vector<std::pair<int, int>> found;
  for (int r = 1; r <= 3; ++r) {
    for (int k = 1; k <= 6; ++k) {
      if (PanelAt(r, k).*field == value) found.emplace_back(r, k);
    }
  }
  return found;
}

using Panels = std::vector<std::pair<int, int>>;

int Sounds(int32_t handle) {
  int n = 0;
  for (int i = 0; i < platform::RecordedCount(); ++i) {
    const platform::RecordedCall& c = platform::Recorded(i);
    if (c.call == platform::Call::PlaySoundMem && c.handle == handle) ++n;
  }
  return n;
}

// Every asset handle distinct, so the recorded sounds tell which was played.
void RecordSounds() {
  auto* handles = reinterpret_cast<int32_t*>(&Assets);
  for (size_t i = 0; i < sizeof(AssetHandles) / sizeof(int32_t); ++i) {
    handles[i] = 1000 + static_cast<int32_t>(i);
  }
  platform::SetRecording(true);
  platform::ClearRecording();
}

// ------------------------------------------------------------ start values

TEST(SpecialAttackStart, EachCharacterStartsItsOwnKindWithItsStartValues) {
  struct Case {
    int character;
    int action;  // Step for the slice, which leaves with a step first
  };
  const Case cases[] = {{JohnDoe, SpecialAttack},   {Knuckrow, SpecialAttack},
                        {Kaguya, SpecialAttack},    {Magnarian, SpecialAttack},
                        {Mk21, SpecialAttack},      {SotaiKun, SpecialAttack},
                        {Gunmar, SpecialAttack},    {Gears, SpecialAttack},
                        {Go, SpecialAttack},        {ShigotoShinobi, Step}};
  for (const Case& c : cases) {
    SCOPED_TRACE("character " + std::to_string(c.character));
    Duel d = SetUpDuel(c.character, 1, 2, 2);
    d.attacker.punchReach = 77;
    d.attacker.cannonOn = 1;  // stale from an earlier battle
    UseSpecialAttack(d.attacker);
    EXPECT_EQ(d.attacker.specialAttackKind, c.character + 1);
    EXPECT_EQ(d.attacker.action, c.action);
    EXPECT_EQ(d.attacker.specialAttackReady, 0);
    EXPECT_EQ(d.attacker.specialAttackRecharge, 0);
    switch (c.character) {
      case Knuckrow:
        EXPECT_EQ(d.attacker.punchReach, 0);
        break;
      case Magnarian:
        EXPECT_EQ(d.attacker.aiming, 1);
        EXPECT_EQ(d.attacker.aimColumn, 1);
        break;
      case SotaiKun:
        EXPECT_EQ(d.attacker.cannonOn, 0);
        EXPECT_EQ(Sounds(Assets.CannonReadySound), 1);
        break;
      case ShigotoShinobi:
        EXPECT_EQ(d.attacker.sliceState, 1);
        EXPECT_EQ(d.attacker.homeColumn, 2);
        EXPECT_EQ(d.attacker.homeRow, 2);
        EXPECT_EQ(d.attacker.homeX, d.attacker.x);
        break;
      default:
        break;
    }
  }
}

TEST(SpecialAttackStart, TheRandomCharacterDrawsAKindAndATimingForEveryUse) {
  bool kindsSeen[11] = {};
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    Duel d = SetUpDuel(AsshukuKeishiki, 1, 2, 2, seed);
    UseSpecialAttack(d.attacker);
    const int kind = d.attacker.specialAttackKind;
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
  EXPECT_GE(distinct, 6) << "forty draws should show most of the ten kinds";
}

// ------------------------------------------------------------ kind 1: bomb

TEST(LobbedBomb, LandsOnTheColumnThreeAheadOnTheRowsAroundTheThrower) {
  struct Case {
    int side, row, column;
    Panels targets;
  };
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
    PlaceOn(d.target, 3 - (c.row == 3 ? 2 : 0), c.side == 1 ? 6 : 1);  // out of the blast
    UseSpecialAttack(d.attacker);
    Tick(6 * F(d.attacker));
    ASSERT_EQ(d.attacker.bombOn, 1) << "thrown at frame 6F";
    EXPECT_EQ(d.attacker.bombVy, -20);
    EXPECT_EQ(d.attacker.bombColumn, c.column);

    Tick();
    EXPECT_EQ(PanelsWith(&Panel::warning), c.targets) << "the landing panels glow in flight";
    Tick(13);
    EXPECT_EQ(d.attacker.bombOn, 1) << "still in the air after 14 frames";
    EXPECT_TRUE(PanelsWith(&Panel::bombBlastMark).empty());
    Tick();
    EXPECT_EQ(d.attacker.bombOn, 0) << "lands after 15 frames";
    EXPECT_EQ(PanelsWith(&Panel::bombBlastMark), c.targets);
    EXPECT_EQ(PanelsWith(&Panel::burstActive), c.targets);
    EXPECT_TRUE(PanelsWith(&Panel::warning).empty());
  }
}

TEST(LobbedBomb, BlastStrikesATargetStandingUnderItForSixty) {
  Duel d = SetUpDuel(JohnDoe, 2, 2, 5);
  PlaceOn(d.target, 3, 2);
  UseSpecialAttack(d.attacker);
  ASSERT_GT(TickUntil(60, [&] { return d.target.hp < 1000; }), 0);
  EXPECT_EQ(d.target.hp, 940);
  EXPECT_EQ(d.target.action, Hit);
  EXPECT_EQ(d.target.invulnerableFrames, 59) << "60, less the frame's own count";
  EXPECT_EQ(d.attacker.sp, 3);
  EXPECT_EQ(PanelAt(3, 2).bombBlastMark, 0) << "consumed by the hit";
  EXPECT_EQ(PanelAt(2, 2).bombBlastMark, 1) << "the others lie until a hit takes them";
}

// ------------------------------------------------------------ kind 2: punch

TEST(Punch, WarnsThenStrikesTheTwoFrontPanelsAtFrame4FAndPullsBackAt7F) {
  for (int side : {1, 2}) {
    SCOPED_TRACE("side " + std::to_string(side));
    Duel d = SetUpDuel(Knuckrow, side, 2, side == 1 ? 2 : 5);
    PlaceOn(d.target, 1, side == 1 ? 5 : 2);
    const Panels front = {{2, 3}, {2, 4}};  // columns 3 and 4 from either side
    UseSpecialAttack(d.attacker);
    const int f = F(d.attacker);
    EXPECT_EQ(PanelsWith(&Panel::warning), front);
    Tick(4 * f - 1);
    EXPECT_EQ(PanelsWith(&Panel::warning), front);
    EXPECT_TRUE(PanelsWith(&Panel::punchMark).empty());
    Tick();
    EXPECT_EQ(PanelsWith(&Panel::punchMark), front);
    EXPECT_EQ(PanelsWith(&Panel::punchPush, side), front);
    EXPECT_TRUE(PanelsWith(&Panel::warning).empty());
    EXPECT_EQ(Sounds(Assets.PunchSound), 1);
    Tick(3 * f - 1);
    EXPECT_EQ(PanelsWith(&Panel::punchMark), front) << "frame 7F - 1";
    Tick();
    EXPECT_TRUE(PanelsWith(&Panel::punchMark).empty()) << "frame 7F";
    EXPECT_TRUE(PanelsWith(&Panel::punchPush, side).empty());
    Tick(2 * f);
    EXPECT_EQ(d.attacker.punchReach, 2 * f * 15 * (side == 1 ? 1 : -1))
        << "the fist reaches out 15 px a frame from 6F to 8F - 1";
  }
}

TEST(Punch, HitsTheFarPanelForEightyWithAFlinchButNoInvulnerability) {
  Duel d = SetUpDuel(Knuckrow, 1, 2, 2);
  PlaceOn(d.target, 2, 4);
  UseSpecialAttack(d.attacker);
  ASSERT_GT(TickUntil(20, [&] { return d.target.hp < 1000; }), 0);
  EXPECT_EQ(d.target.hp, 920);
  EXPECT_EQ(d.target.action, Hit);
  EXPECT_EQ(d.target.invulnerableFrames, 0);
  EXPECT_EQ(d.attacker.sp, 10);
  EXPECT_EQ(d.target.sp, 5);
}

TEST(Punch, WaitsAtFrame4FMinus1UntilTheOpponentsDarkeningIsOver) {
  Duel d = SetUpDuel(Knuckrow, 1, 2, 2);
  d.target.sp = 50;
  UseSpecialAttack(d.attacker);
  const int f = F(d.attacker);
  Tick(4 * f - 1);
  ASSERT_EQ(d.attacker.actionFrame, 4 * f - 1);
  // The opponent asks for its special move in the frame the punch is due.
  Press(d.target, ButtonC);
  Tick();
  Release(d.target, ButtonC);
  ASSERT_EQ(Battle.timeStop, TimeStopDarkening);
  EXPECT_EQ(d.attacker.actionFrame, 4 * f - 1);
  EXPECT_TRUE(PanelsWith(&Panel::punchMark).empty());

  int darkFrames = 0;
  ASSERT_GT(TickUntil(200,
                      [&] {
                        if (Battle.timeStop == TimeStopNone) return true;
                        ++darkFrames;
                        EXPECT_EQ(d.attacker.actionFrame, 4 * f - 1);
                        EXPECT_TRUE(PanelsWith(&Panel::punchMark).empty());
                        return false;
                      }),
            0);
  EXPECT_GE(darkFrames, 60 + 80);
  // The frame the darkening lifts, the clock reaches 4F and the punch lands.
  EXPECT_EQ(d.attacker.actionFrame, 4 * f);
  EXPECT_EQ(PanelsWith(&Panel::punchMark), (Panels{{2, 3}, {2, 4}}));
}

// ------------------------------------------------------------ kind 3: whirlwinds

TEST(Whirlwinds, RiseTwoColumnsAheadAtFrame2FAndStrikeOnceForSixtyAndFiveCombo) {
  Duel d = SetUpDuel(Kaguya, 1, 2, 2);
  PlaceOn(d.target, 1, 4);
  UseSpecialAttack(d.attacker);
  const Panels column = {{1, 4}, {2, 4}, {3, 4}};
  EXPECT_EQ(PanelsWith(&Panel::warning), column);
  Tick(2 * F(d.attacker) - 1);
  EXPECT_TRUE(PanelsWith(&Panel::whirlwindOn).empty());
  Tick();
  EXPECT_EQ(PanelsWith(&Panel::whirlwindOn), column);
  EXPECT_EQ(PanelsWith(&Panel::whirlwindMark), column);
  EXPECT_TRUE(PanelsWith(&Panel::warning).empty());
  Tick();
  EXPECT_EQ(d.target.hp, 940) << "struck by the next hit step";
  EXPECT_EQ(PanelsWith(&Panel::whirlwindMark), Panels({{2, 4}, {3, 4}}));
  EXPECT_EQ(PanelsWith(&Panel::whirlwindOn), column) << "the whirlwind itself stands on";
}

TEST(Whirlwinds, StrikeAStandingTargetAndLiveTwentyFrames) {
  Duel d = SetUpDuel(Kaguya, 2, 3, 5);
  PlaceOn(d.target, 2, 3);
  UseSpecialAttack(d.attacker);
  const int struck = TickUntil(30, [&] { return d.target.hp < 1000; });
  ASSERT_GT(struck, 0);
  EXPECT_EQ(d.target.hp, 940);
  EXPECT_EQ(d.attacker.combo, 5);
  EXPECT_EQ(d.attacker.whirlwindOut, 1);
  EXPECT_GT(Sounds(Assets.TornadoSound), 0);
  // The whirlwinds stand 20 frames, then the attack can come back 10
  // frames later.
  ASSERT_GT(TickUntil(40, [&] { return d.attacker.whirlwindOut == 0; }), 0);
  EXPECT_TRUE(PanelsWith(&Panel::whirlwindOn).empty());
  EXPECT_TRUE(PanelsWith(&Panel::whirlwindMark).empty());
}

// ------------------------------------------------------------ kind 4: aimed explosion

TEST(AimedExplosion, CursorCyclesEveryFiveFramesWhileBIsHeldAndTheBlastFallsUnderIt) {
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
    PlaceOn(d.target, 2, c.blastColumn > 3 ? c.blastColumn : 6);
    Press(d.attacker, ButtonB);
    Tick();
    for (int i = 1; i < c.heldFrames; ++i) Tick();
    const int column = 2 + d.attacker.aimColumn;
    EXPECT_EQ(column, c.blastColumn);
    EXPECT_EQ(PanelsWith(&Panel::cursorMark), Panels({{1, column}, {2, column}, {3, column}}));
    EXPECT_LT(d.attacker.actionFrame, 5 * F(d.attacker) - 1) << "the aiming cells loop";

    Release(d.attacker, ButtonB);
    Tick();
    EXPECT_EQ(d.attacker.aiming, 0);
    EXPECT_EQ(d.attacker.actionFrame, 5 * F(d.attacker));
    EXPECT_EQ(PanelsWith(&Panel::warning), Panels({{1, column}, {2, column}, {3, column}}));
    EXPECT_TRUE(PanelsWith(&Panel::cursorMark).empty());
    Tick(F(d.attacker));
    EXPECT_EQ(PanelsWith(&Panel::burstActive), Panels({{1, column}, {2, column}, {3, column}}));
    EXPECT_EQ(PanelsWith(&Panel::blastMark), Panels({{1, column}, {2, column}, {3, column}}));
    EXPECT_TRUE(PanelsWith(&Panel::warning).empty());
    Tick();
    if (c.blastColumn > 3) EXPECT_EQ(d.target.hp, 940) << "struck by the next hit step";
  }
}

TEST(AimedExplosion, CursorStepsPlayTheSwitchSound) {
  Duel d = SetUpDuel(Magnarian, 2, 2, 5);
  Press(d.attacker, ButtonB);
  Tick();
  Tick(14);
  EXPECT_EQ(Sounds(Assets.ItemSwitchSound), 3);
  EXPECT_EQ(d.attacker.aimColumn, 1) << "after three steps the cursor is back in front";
  EXPECT_EQ(PanelsWith(&Panel::cursorMark), Panels({{1, 4}, {2, 4}, {3, 4}}));
}

// ------------------------------------------------------------ kind 5: missiles

TEST(TwinMissiles, LaunchFromTheRowsAboveAndBelowThatAreNotTheBorder) {
  struct Case {
    int side, row;
    bool upper, lower;
  };
  const Case cases[] = {{1, 2, true, true}, {1, 1, false, true}, {1, 3, true, false},
                        {2, 2, true, true}, {2, 1, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("side " + std::to_string(c.side) + " row " + std::to_string(c.row));
    Duel d = SetUpDuel(Mk21, c.side, c.row, c.side == 1 ? 2 : 5);
    const int first = c.side == 1 ? 2 : 4;
    UseSpecialAttack(d.attacker);
    Tick(4 * F(d.attacker));
    EXPECT_EQ(Battle.MissileSlots[first].active, c.upper ? 1 : 0);
    EXPECT_EQ(Battle.MissileSlots[first + 1].active, c.lower ? 1 : 0);
    if (c.upper) {
      EXPECT_EQ(Battle.MissileSlots[first].row, c.row - 1);
      EXPECT_EQ(Battle.MissileSlots[first].y, d.attacker.y + 33);
    }
    if (c.lower) {
      EXPECT_EQ(Battle.MissileSlots[first + 1].row, c.row + 1);
      EXPECT_EQ(Battle.MissileSlots[first + 1].y, d.attacker.y + 153);
    }
    EXPECT_EQ(Battle.MissileSlots[c.upper ? first : first + 1].x,
              d.attacker.x + (c.side == 1 ? 18 : 69));
    EXPECT_EQ(Sounds(Assets.MissileLaunchSound), 1);
  }
}

TEST(TwinMissiles, NoLaunchWhileOneOfTheSidesMissilesStillFlies) {
  Duel d = SetUpDuel(Mk21, 1, 2, 2);
  Battle.MissileSlots[3] = MissileSlot{1, 500, 300, 5, 3};
  UseSpecialAttack(d.attacker);
  Tick(4 * F(d.attacker));
  EXPECT_EQ(Battle.MissileSlots[2].active, 0);
  EXPECT_EQ(Sounds(Assets.MissileLaunchSound), 0);
}

TEST(TwinMissiles, FlyAlongTheirRowsAndStrikeForEighty) {
  Duel d = SetUpDuel(Mk21, 1, 2, 2);
  PlaceOn(d.target, 3, 5);
  UseSpecialAttack(d.attacker);
  ASSERT_GT(TickUntil(60, [&] { return d.target.hp < 1000; }), 0);
  EXPECT_EQ(d.target.hp, 920);
  EXPECT_EQ(Battle.MissileSlots[3].active, 0) << "the missile that struck stops";
  EXPECT_EQ(Battle.MissileSlots[2].active, 1) << "the other flies on";
  EXPECT_EQ(PanelAt(3, 5).burstActive, 1);
  ASSERT_GT(TickUntil(60, [] { return Battle.MissileSlots[2].active == 0; }), 0);
  EXPECT_TRUE(PanelsWith(&Panel::missileMark).empty()) << "no mark left behind at the edge";
}

TEST(TwinMissiles, MissilesOfBothSidesThatMeetDestroyEachOther) {
  battlefix::SetUpFight({Mk21, Mk21}, 1);
  PlaceOn(P1, 2, 2);
  PlaceOn(P2, 2, 5);
  // Launched a frame apart so that they stand on one panel as they cross.
  UseSpecialAttack(P1);
  UseSpecialAttack(P2);
  ASSERT_GT(TickUntil(60, [] { return Battle.MissileSlots[4].active == 1; }), 0);
  ASSERT_GT(TickUntil(60, [] {
              return Battle.MissileSlots[2].active == 0 && Battle.MissileSlots[4].active == 0;
            }),
            0);
  EXPECT_EQ(P1.hp, P1.maxHp);
  EXPECT_EQ(P2.hp, P2.maxHp);
  EXPECT_TRUE(PanelsWith(&Panel::missileMark).empty());
  EXPECT_EQ(PanelsWith(&Panel::burstActive), Panels({{1, 4}, {3, 4}})) << "one burst a pair";
}

// ------------------------------------------------------------ kind 6: cannon

TEST(Cannon, FiresAtFrame6FAndRunsOneColumnAFrameToTheTarget) {
  for (int side : {1, 2}) {
    SCOPED_TRACE("side " + std::to_string(side));
    Duel d = SetUpDuel(SotaiKun, side, 2, side == 1 ? 1 : 6);
    PlaceOn(d.target, 2, side == 1 ? 5 : 2);
    UseSpecialAttack(d.attacker);
    const int fwd = side == 1 ? 1 : -1;
    Tick(6 * F(d.attacker));
    ASSERT_EQ(d.attacker.cannonOn, 1);
    EXPECT_EQ(Sounds(Assets.CannonFireSound), 1);
    EXPECT_EQ(PanelsWith(&Panel::cannonMark), Panels({{2, d.attacker.column + fwd}}));
    Tick();
    EXPECT_EQ(PanelsWith(&Panel::cannonMark), Panels({{2, d.attacker.column + 2 * fwd}}));
    ASSERT_GT(TickUntil(5, [&] { return d.target.hp < 1000; }), 0);
    EXPECT_EQ(d.target.hp, 940);
    EXPECT_EQ(d.attacker.cannonOn, 0) << "a hit ends the cannon ball";
    Tick();
    EXPECT_TRUE(PanelsWith(&Panel::cannonMark).empty());
    EXPECT_EQ(d.attacker.cannonOffset, 0);
  }
}

TEST(Cannon, AMissEndsAtTheBorderWithoutLeavingAMark) {
  Duel d = SetUpDuel(SotaiKun, 1, 1, 2);
  PlaceOn(d.target, 3, 6);
  UseSpecialAttack(d.attacker);
  ASSERT_GT(TickUntil(40, [&] { return d.attacker.cannonOn == 1; }), 0);
  ASSERT_GT(TickUntil(10, [&] { return d.attacker.cannonOn == 0; }), 0);
  EXPECT_TRUE(PanelsWith(&Panel::cannonMark).empty());
  EXPECT_EQ(d.target.hp, 1000);
}

// ------------------------------------------------------------ kind 7: blade

TEST(Blade, LeavesAtFrame5FMarkedWithItsSideAndLungesOnItsLastCell) {
  Duel d = SetUpDuel(Gunmar, 1, 2, 2);
  UseSpecialAttack(d.attacker);
  Tick(5 * F(d.attacker));
  ASSERT_EQ(d.attacker.bladeOn, 1);
  EXPECT_EQ(d.attacker.bladeX, d.attacker.x + 122);
  EXPECT_EQ(d.attacker.bladeColumn, 3);
  Tick();
  EXPECT_EQ(PanelsWith(&Panel::bladeMark), Panels({{2, 3}}));
  // The blade moves only on frames whose cell is 7.
  const int x = d.attacker.bladeX;
  ASSERT_GT(TickUntil(20, [&] { return d.attacker.bladeX != x; }), 0);
  EXPECT_EQ(d.attacker.bladeX, x + 48);
  EXPECT_EQ(d.attacker.bladeCell, 7);
}

TEST(Blade, StrikesTheTargetInItsRowAndEnds) {
  Duel d = SetUpDuel(Gunmar, 2, 3, 4);
  PlaceOn(d.target, 3, 1);
  UseSpecialAttack(d.attacker);
  ASSERT_GT(TickUntil(200, [&] { return d.target.hp < 1000; }), 0);
  EXPECT_EQ(d.target.hp, 940);
  EXPECT_EQ(d.attacker.bladeOn, 0);
  EXPECT_TRUE(PanelsWith(&Panel::bladeMark, 2).empty());
}

TEST(Blade, AMissFliesOffTheScreenAndFreesTheAttack) {
  Duel d = SetUpDuel(Gunmar, 1, 2, 2);
  PlaceOn(d.target, 1, 6);
  UseSpecialAttack(d.attacker);
  ASSERT_GT(TickUntil(20, [&] { return d.attacker.bladeOn == 1; }), 0);
  ASSERT_GT(TickUntil(300, [&] { return d.attacker.bladeOn == 0; }), 0);
  EXPECT_TRUE(PanelsWith(&Panel::bladeMark, 1).empty());
  ASSERT_GT(TickUntil(20, [&] { return d.attacker.specialAttackReady == 1; }), 0);
}

// ------------------------------------------------------------ kind 8: wave

TEST(Wave, SweepsTheBottomRowClimbsTheFarColumnAndSweepsTheTopRowBack) {
  for (int side : {1, 2}) {
    SCOPED_TRACE("side " + std::to_string(side));
    Duel d = SetUpDuel(Gears, side, 2, side == 1 ? 2 : 5);
    PlaceOn(d.target, 2, side == 1 ? 5 : 2);  // off the wave's path
    UseSpecialAttack(d.attacker);
    Tick(5 * F(d.attacker));
    ASSERT_EQ(d.attacker.waveOn, 1);
    EXPECT_EQ(d.attacker.waveX, side == 1 ? -14 : 478);
    EXPECT_EQ(d.attacker.waveRow, 3);

    // Every panel the wave marks, in the order it marks them.
    Panels path;
    ASSERT_GT(TickUntil(200,
                        [&] {
                          for (const auto& p : PanelsWith(&Panel::waveMark, side)) {
                            if (path.empty() || path.back() != p) path.push_back(p);
                          }
                          return d.attacker.waveOn == 0;
                        }),
              0);
    const Panels expected =
        side == 1 ? Panels{{3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 6}, {2, 6}, {1, 6},
                           {1, 5}, {1, 4}, {1, 3}, {1, 2}, {1, 1}}
                  : Panels{{3, 6}, {3, 5}, {3, 4}, {3, 3}, {3, 2}, {3, 1}, {2, 1}, {1, 1},
                           {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}};
    EXPECT_EQ(path, expected);
    EXPECT_TRUE(PanelsWith(&Panel::waveMark, side).empty());
    EXPECT_EQ(d.target.hp, 1000);
  }
}

TEST(Wave, StrikesATargetOnceThoughItPassesTwoOfItsPanels) {
  Duel d = SetUpDuel(Gears, 1, 2, 2);
  PlaceOn(d.target, 3, 5);
  UseSpecialAttack(d.attacker);
  ASSERT_GT(TickUntil(100, [&] { return d.target.hp < 1000; }), 0);
  EXPECT_EQ(d.target.hp, 940);
  EXPECT_EQ(d.target.waveHitMe, 1);
  d.target.invulnerableFrames = 0;  // even without the invulnerability
  ASSERT_GT(TickUntil(200, [&] { return d.attacker.waveOn == 0; }), 0);
  EXPECT_EQ(d.target.hp, 940);
}

TEST(Wave, TwoWavesThatMeetEndBoth) {
  battlefix::SetUpFight({Gears, Gears}, 1);
  PlaceOn(P1, 2, 2);
  PlaceOn(P2, 2, 5);
  // Launched two frames apart so that they stand on one panel as they cross
  // (their animation cells never match, so neighbouring panels do not do).
  UseSpecialAttack(P1);
  Tick();
  UseSpecialAttack(P2);
  ASSERT_GT(TickUntil(40, [] { return P2.waveOn == 1; }), 0);
  ASSERT_GT(TickUntil(40, [] { return P1.waveOn == 0 || P2.waveOn == 0; }), 0);
  EXPECT_EQ(P1.waveOn, 0);
  EXPECT_EQ(P2.waveOn, 0);
  EXPECT_EQ(P1.waveRow, 3) << "they meet on the bottom row";
  EXPECT_TRUE(PanelsWith(&Panel::waveMark, 1).empty());
  EXPECT_TRUE(PanelsWith(&Panel::waveMark, 2).empty());
}

// ------------------------------------------------------------ kind 9: slash

TEST(Slash, WarnsTheColumnTwoAheadThenCutsItAtFrame5F) {
  for (int side : {1, 2}) {
    SCOPED_TRACE("side " + std::to_string(side));
    Duel d = SetUpDuel(Go, side, 1, side == 1 ? 2 : 5);
    const int column = side == 1 ? 4 : 3;
    PlaceOn(d.target, 3, column);
    UseSpecialAttack(d.attacker);
    EXPECT_EQ(PanelsWith(&Panel::warning), Panels({{1, column}, {2, column}}));
    Tick(5 * F(d.attacker));
    EXPECT_EQ(d.attacker.slashOn, 1);
    EXPECT_EQ(d.attacker.slashX, d.attacker.x + (side == 1 ? 260 : -50));
    EXPECT_EQ(PanelsWith(&Panel::slashMark, side), Panels({{1, column}, {2, column}}));
    EXPECT_TRUE(PanelsWith(&Panel::warning).empty());
    // The slash effect runs four cells of two frames, then its marks go.
    ASSERT_GT(TickUntil(12, [&] { return d.attacker.slashOn == 0; }), 0);
    EXPECT_TRUE(PanelsWith(&Panel::slashMark, side).empty());
    EXPECT_EQ(d.target.hp, 1000);
  }
}

TEST(Slash, StrikesATargetInTheColumn) {
  Duel d = SetUpDuel(Go, 1, 2, 2);
  PlaceOn(d.target, 3, 4);
  UseSpecialAttack(d.attacker);
  ASSERT_GT(TickUntil(20, [&] { return d.target.hp < 1000; }), 0);
  EXPECT_EQ(d.target.hp, 940);
  EXPECT_EQ(d.target.action, Hit);
}

// ------------------------------------------------------------ kind 10: slice

TEST(Slice, LeavesCutsFromInFrontOfTheOpponentHoldsAndComesHome) {
  for (int side : {1, 2}) {
    SCOPED_TRACE("side " + std::to_string(side));
    Duel d = SetUpDuel(ShigotoShinobi, side, 1, side == 1 ? 1 : 6);
    PlaceOn(d.target, 3, side == 1 ? 5 : 2);
    const int homeX = d.attacker.x, homeY = d.attacker.y;
    UseSpecialAttack(d.attacker);
    ASSERT_EQ(d.attacker.action, Step);
    ASSERT_GT(TickUntil(10, [&] { return d.attacker.action == SpecialAttack; }), 0);
    EXPECT_EQ(d.attacker.sliceState, 2);
    EXPECT_EQ(d.attacker.away, 1);
    Tick();  // frame 1: the jump
    const int frontColumn = side == 1 ? 4 : 3;
    EXPECT_EQ(d.attacker.column, frontColumn);
    EXPECT_EQ(d.attacker.row, 3);
    EXPECT_EQ(d.attacker.x, homeX + (side == 1 ? 3 : -3) * 96);
    EXPECT_EQ(d.attacker.y, homeY + 2 * 60);
    EXPECT_EQ(PanelAt(1, side == 1 ? 1 : 6).occupant, 0);
    EXPECT_EQ(PanelAt(3, frontColumn).occupant, side);

    ASSERT_GT(TickUntil(30, [&] { return d.target.hp < 1000; }), 0);
    EXPECT_EQ(d.attacker.actionFrame, 7 * F(d.attacker) + 1) << "cut at 7F, struck in the next hit step";
    EXPECT_EQ(d.target.hp, 940);

    // The fighter holds the second-last frame 15 frames, then steps home.
    const int hold = Battle.AnimationTable[ShigotoShinobi][SpecialAttack].totalFrames - 2;
    ASSERT_GT(TickUntil(30, [&] { return d.attacker.actionFrame == hold; }), 0);
    int held = 1;
    while (d.attacker.action == SpecialAttack && held < 40) {
      Tick();
      if (d.attacker.action == SpecialAttack) {
        EXPECT_EQ(d.attacker.actionFrame, hold);
        ++held;
      }
    }
    EXPECT_EQ(held, 14) << "the held frame shows 15 frames, the last as the step begins";
    EXPECT_EQ(d.attacker.action, Step);
    EXPECT_EQ(d.attacker.sliceState, 3);
    ASSERT_GT(TickUntil(10, [&] { return d.attacker.action == Stand; }), 0);
    EXPECT_EQ(d.attacker.x, homeX);
    EXPECT_EQ(d.attacker.y, homeY);
    EXPECT_EQ(d.attacker.column, side == 1 ? 1 : 6);
    EXPECT_EQ(d.attacker.row, 1);
    EXPECT_EQ(d.attacker.sliceState, 0);
    EXPECT_EQ(d.attacker.away, 0);
    EXPECT_EQ(PanelAt(3, frontColumn).occupant, 0);
    EXPECT_TRUE(PanelsWith(&Panel::sliceMark).empty());
  }
}

TEST(Slice, FizzlesBackToStandOnItsOwnPanelWhenThePanelInFrontOfTheOpponentIsTaken) {
  struct Case {
    const char* name;
    bool block;
  };
  for (const Case c : {Case{"own fighter in the way", false}, Case{"a block in the way", true}}) {
    SCOPED_TRACE(c.name);
    Duel d = SetUpDuel(ShigotoShinobi, 1, 2, 3);
    PlaceOn(d.target, 2, 4);
    if (c.block) {
      PlaceOn(d.attacker, 1, 2);
      PlaceOn(d.target, 1, 5);
      PanelAt(1, 4).objectHere = 1;
    }
    const int column = d.attacker.column, row = d.attacker.row, x = d.attacker.x;
    UseSpecialAttack(d.attacker);
    ASSERT_GT(TickUntil(10, [&] { return d.attacker.action != Step; }), 0);
    EXPECT_EQ(d.attacker.action, Stand);
    EXPECT_EQ(d.attacker.sliceState, 0);
    EXPECT_EQ(d.attacker.away, 0);
    EXPECT_EQ(d.attacker.column, column);
    EXPECT_EQ(d.attacker.row, row);
    EXPECT_EQ(d.attacker.x, x);
    EXPECT_EQ(d.target.hp, 1000);
    ASSERT_GT(TickUntil(20, [&] { return d.attacker.specialAttackReady == 1; }), 0);
  }
}

TEST(Slice, FizzlesWhenTheOpponentStepsOntoTheLandingPanelAsItLeaves) {
  for (int side : {1, 2}) {
    SCOPED_TRACE("side " + std::to_string(side));
    // The slicer's action step runs before or after the opponent's, by side.
    Duel d = SetUpDuel(ShigotoShinobi, side, 3, side == 1 ? 1 : 6);
    PlaceOn(d.target, 1, side == 1 ? 5 : 2);
    UseSpecialAttack(d.attacker);
    ASSERT_GT(TickUntil(10, [&] { return d.attacker.action == SpecialAttack; }), 0);
    // In the frame of the jump the opponent steps onto the landing panel.
    Press(d.target, side == 1 ? ButtonLeft : ButtonRight);
    Tick();
    Release(d.target, side == 1 ? ButtonLeft : ButtonRight);
    EXPECT_EQ(d.target.column, side == 1 ? 4 : 3);
    EXPECT_EQ(d.attacker.action, Stand);
    EXPECT_EQ(d.attacker.sliceState, 0);
    EXPECT_EQ(d.attacker.row, 3) << "still at home";
    EXPECT_EQ(PanelAt(1, d.target.column).occupant, d.target.side);
    EXPECT_EQ(PanelAt(3, d.attacker.column).occupant, d.attacker.side);
  }
}

TEST(Slice, PulledDuringItsLeavingStepItLeavesNoPanelMarkedBehind) {
  Duel d = SetUpDuel(ShigotoShinobi, 1, 1, 2);
  PlaceOn(d.target, 2, 5);
  UseSpecialAttack(d.attacker);
  ASSERT_EQ(d.attacker.action, Step);
  // A pull (a kind-1 charged shot against a barrier) moves it one column on.
  PanelAt(1, 2).occupant = 0;
  d.attacker.column = 3;
  d.attacker.slideMode = 1;
  d.attacker.slideTargetX = d.attacker.x + 96;
  ASSERT_GT(TickUntil(20, [&] { return d.attacker.column == 4; }), 0) << "the jump";
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(PanelAt(1, k).occupant, 0) << "column " << k;
  EXPECT_EQ(PanelAt(2, 4).occupant, 1);
}

TEST(Slice, ReplacedInItsOwnFrameByAnItemItIsAbandonedNotLeftPending) {
  Duel d = SetUpDuel(ShigotoShinobi, 1, 2, 2);
  d.attacker.selectedItem = MagmaPanel;
  d.attacker.itemCount[MagmaPanel] = 1;
  Press(d.attacker, ButtonB);
  Press(d.attacker, ButtonD);
  Tick();
  Release(d.attacker, ButtonB);
  Release(d.attacker, ButtonD);
  EXPECT_EQ(d.attacker.action, Throw) << "the item comes last and takes the action";
  EXPECT_EQ(d.attacker.sliceState, 0);
  ASSERT_GT(TickUntil(30, [&] { return d.attacker.action == Stand; }), 0);
  // A later step must not set the forgotten slice off.
  Press(d.attacker, ButtonUp);
  Tick();
  Release(d.attacker, ButtonUp);
  ASSERT_GT(TickUntil(20, [&] { return d.attacker.action != Step; }), 0);
  EXPECT_EQ(d.attacker.action, Stand);
  EXPECT_EQ(d.attacker.row, 1);
  EXPECT_EQ(PanelAt(2, 2).occupant, 0);
  EXPECT_EQ(PanelAt(1, 2).occupant, 1);
  ASSERT_GT(TickUntil(20, [&] { return d.attacker.specialAttackReady == 1; }), 0);
}

// ------------------------------------------------------------ cancel on a hit

TEST(SpecialAttackCancel, AHitTakesBackWhatHasNotLeftTheFighter) {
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
    Press(d.attacker, ButtonB);
    Tick();
    Tick(c.framesIn - 1);
    ASSERT_FALSE(PanelsWith(c.cleared).empty());
    d.attacker.action = Hit;  // as the hit step leaves it
    d.attacker.actionFrame = 0;
    Tick();
    Release(d.attacker, ButtonB);
    EXPECT_TRUE(PanelsWith(c.cleared).empty());
    EXPECT_TRUE(PanelsWith(&Panel::warning).empty());
    EXPECT_TRUE(PanelsWith(&Panel::punchPush, 1).empty());
    EXPECT_EQ(d.attacker.specialAttackKind, 0);
    EXPECT_EQ(d.attacker.aiming, 0);
  }
}

TEST(SpecialAttackCancel, StandingWhirlwindsAndFlyingObjectsSurviveTheHit) {
  Duel d = SetUpDuel(Kaguya, 1, 2, 2);
  PlaceOn(d.target, 1, 6);
  UseSpecialAttack(d.attacker);
  Tick(2 * F(d.attacker) + 1);
  d.attacker.action = Hit;
  d.attacker.actionFrame = 0;
  Tick();
  EXPECT_EQ(PanelsWith(&Panel::whirlwindOn).size(), 3u);
  EXPECT_EQ(d.attacker.whirlwindOut, 1);

  Duel m = SetUpDuel(Mk21, 1, 2, 2);
  PlaceOn(m.target, 1, 6);
  UseSpecialAttack(m.attacker);
  Tick(4 * F(m.attacker));
  m.attacker.action = Hit;
  m.attacker.actionFrame = 0;
  Tick();
  EXPECT_EQ(Battle.MissileSlots[2].active, 1);
  EXPECT_EQ(Battle.MissileSlots[3].active, 1);
}

TEST(SpecialAttackCancel, ASliceStruckAwayGoesStraightHome) {
  Duel d = SetUpDuel(ShigotoShinobi, 1, 1, 1);
  PlaceOn(d.target, 3, 5);
  UseSpecialAttack(d.attacker);
  ASSERT_GT(TickUntil(10, [&] { return d.attacker.action == SpecialAttack; }), 0);
  Tick(3);
  ASSERT_EQ(d.attacker.column, 4);
  d.attacker.action = Hit;
  d.attacker.actionFrame = 0;
  Tick();
  EXPECT_EQ(d.attacker.column, 1);
  EXPECT_EQ(d.attacker.row, 1);
  EXPECT_EQ(d.attacker.sliceState, 0);
  EXPECT_EQ(d.attacker.away, 0);
  EXPECT_EQ(PanelAt(3, 4).occupant, 0);
  EXPECT_EQ(PanelAt(1, 1).occupant, 1);
}

TEST(SpecialAttackCancel, AHitDuringTheJumpInSlashDoesNotUseTheSlicesHome) {
  // The jump-in slash special move keeps its steps in the same state field
  // as the vanishing slice; the slice's home is unset and must not be used.
  Duel d = SetUpDuel(Gunmar, 1, 2, 4);
  PlaceOn(d.target, 1, 6);
  d.attacker.specialMoveKind = 7;
  d.attacker.sliceState = 2;
  d.attacker.action = Hit;
  d.attacker.actionFrame = 0;
  Tick();
  EXPECT_GE(d.attacker.column, 1);
  EXPECT_LE(d.attacker.column, 6);
  EXPECT_GE(d.attacker.row, 1);
  EXPECT_LE(d.attacker.row, 3);
  EXPECT_NE(d.attacker.x, 0);
}

// ------------------------------------------------------------ recharge

TEST(SpecialAttackRecharge, ComesBackTenFramesAfterTheLastObjectEnds) {
  Duel d = SetUpDuel(JohnDoe, 1, 2, 2);
  UseSpecialAttack(d.attacker);
  // The action (20 frames) outlasts nothing: the bomb lands 15 frames after
  // its throw at frame 12.
  ASSERT_GT(TickUntil(60, [&] { return d.attacker.bombOn == 1; }), 0);
  ASSERT_GT(TickUntil(60, [&] { return d.attacker.bombOn == 0; }), 0);
  // The landing frame's own action step counts the first 5 of the 50.
  const int frames = TickUntil(60, [&] { return d.attacker.specialAttackReady == 1; });
  EXPECT_EQ(frames, 9);
  Press(d.attacker, ButtonB);
  Tick();
  EXPECT_EQ(d.attacker.action, SpecialAttack) << "usable again";
}

TEST(SpecialAttackRecharge, ASecondPressWhileTheBladeFliesDoesNothing) {
  Duel d = SetUpDuel(Gunmar, 1, 2, 2);
  PlaceOn(d.target, 1, 6);
  UseSpecialAttack(d.attacker);
  ASSERT_GT(TickUntil(40, [&] { return d.attacker.action == Stand; }), 0);
  ASSERT_EQ(d.attacker.bladeOn, 1);
  Press(d.attacker, ButtonB);
  Tick();
  EXPECT_EQ(d.attacker.action, Stand);
  EXPECT_EQ(d.attacker.specialAttackReady, 0);
}

}  // namespace
