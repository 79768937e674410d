// The computer opponent in small fixed situations: placed fighters, marks and
// objects, a seeded generator. Most cases call it once and read the presses
// it wrote; a few let it play through the real fighter update.
#include <gtest/gtest.h>

#include <string>

#include "battle/battle_frame.h"
#include "battle/panel_timers.h"
#include "battle/state/battle_state.h"
#include "input/computer_opponent.h"
#include "input/virtual_controller.h"
#include "support/battle_helpers.h"

using battlefix::PlaceOn;

namespace {

// Aliases into the global Battle state, so tests read and write the same fighters the code under
// test sees.
Fighter& P1 = Battle.P1;
Fighter& P2 = Battle.P2;

// Player 1 is the computer under test, player 2 its opponent; both stand in
// the middle row on their start panels, with nothing planned.
void SetUpCpu(int character = JohnDoe, int opponentCharacter = JohnDoe, uint32_t seed = 1) {
  battlefix::BattleChoice choice;
  choice.character1 = character;
  choice.character2 = opponentCharacter;
  choice.type1 = Cpu;
  choice.type2 = Keyboard;
  battlefix::SetUpFight(choice, seed);
  // The plan and action are cleared after the fight is set up, so no earlier decision leaks into
  // the case.
  P1.cpuPlan = 0;
  P1.cpuAction = 0;
  // Columns 2 and 5 in row 2 put the opponent three columns ahead in the same row.
  PlaceOn(P1, 2, 2);
  PlaceOn(P2, 2, 5);
}

// Only a press value of exactly 1 counts.
bool Pressed(int button) { return CpuPressed(P1, button) == 1; }

// A battle frame followed by the controller reads that turn the computer's
// presses into buttons, as the main loop runs them.
void Tick(int n = 1) {
  for (int i = 0; i < n; ++i) {
  // The order follows the main loop: advance the frame, update the fighters, run the panel timers,
  // then read both controllers.
  Battle.battleFrame += 1;
  FighterUpdate();
  PanelTimers();
  P1.inputType = P2.inputType = 0;
  ReadVirtualController(P1);
  ReadVirtualController(P2);
  }
}

template <typename Pred>
int TickUntil(int max, Pred pred) {
  // Returns the 1-based tick on which pred first holds, or -1 if it never does within max. A pred
  // that turns true after the third tick gives 3, so callers test for a result greater than 0.
  for (int i = 1; i <= max; ++i) {
    Tick();
    if (pred()) return i;
  }
  return -1;
}

// Decisions only: step 1 runs, and a slide keeps step 2 from acting on them.
void DecideOnly() {
  // slideMode is restored right after, so later steps of the test see a normal fighter.
  P1.slideMode = 1;
  RunComputerOpponent(P1, P2);
  P1.slideMode = 0;
}

// Execution only: a paralysed fighter makes no decisions (and no item
// choices) but still carries out what it meant to do.
void ExecuteOnly() {
  // paralysed is reset after the one call, for the same reason.
  P1.paralysed = 1;
  RunComputerOpponent(P1, P2);
  P1.paralysed = 0;
}

// ------------------------------------------------------------ threats

TEST(ComputerThreats, MagnarianAnswersAWarnedPanelWithItsMoveAndOthersDodge) {
  struct Case {
    const char* name;
    int character, sp;
    bool moveExpected;  // C pressed (the special move, plan 8)
  };
  const Case cases[] = {{"Magnarian with 50 SP", Magnarian, 50, true},
                        {"Magnarian short of SP stays", Magnarian, 10, false},
                        {"anyone else dodges", Mk21, 50, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpCpu(c.character);
    P1.sp = c.sp;
    // cpuMove starts at 1, so a dodge would show up as a change.
    P1.cpuMove = 1;
    P1.cpuAction = 77;  // would be overwritten by any decision trial
    // The warning is on P1's own panel, row 2, column 2.
    PanelAt(2, 2).warning = 1;
    RunComputerOpponent(P1, P2);
    EXPECT_EQ(Pressed(ButtonC), c.moveExpected);
    // Only the Magnarian case without enough SP checks that it neither dodges nor runs decision
    // trials.
    if (c.character == Magnarian && !c.moveExpected) {
      EXPECT_EQ(P1.cpuMove, 1) << "Magnarian does not dodge";
      EXPECT_EQ(P1.cpuAction, 77) << "no decision trials after a threat on the panel";
    }
  }
}

TEST(ComputerThreats, AShotOrABombInTheRowSendsItUpOrDown) {
  struct Case {
    const char* name;
    void (*threat)();
  };
  const Case cases[] = {
      {"a shot", [] { P2.action = Shot; }},
      {"a throw", [] { P2.action = Throw; }},
      {"a bomb on its way", [] {
         P2.itemBombOn = 1;
         P2.bombEffect = 2;
         P2.itemTargetRow = 2;
       }},
  };
  for (const Case& c : cases) {
    // Six seeds vary the random draws, so the check is not tied to one sequence.
    for (uint32_t seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE(std::string(c.name) + " seed " + std::to_string(seed));
      SetUpCpu(Mk21, JohnDoe, seed);
      P1.cpuMove = 3;
      c.threat();
      P1.action = Shot;  // busy: no trials, no execution, only the reactions
      RunComputerOpponent(P1, P2);
      // The 1-in-6 random move may follow the dodge; without it the dodge
      // is always up or down.
      if (P1.cpuMove > 1) EXPECT_TRUE(P1.cpuMove == 2 || P1.cpuMove == 3);
    }
    // Out of the row nothing is dodged: cpuMove only changes by the random move.
  }
  // Counts, over 30 seeds, how often cpuMove ends at 1 or below after starting at 3, and requires
  // at least 20.
  int dodges = 0;
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    SetUpCpu(Mk21, JohnDoe, seed);
    P1.cpuMove = 3;
    P2.action = Shot;
    P1.action = Shot;
    RunComputerOpponent(P1, P2);
    dodges += P1.cpuMove <= 1 ? 1 : 0;
  }
  EXPECT_GE(dodges, 20) << "a shot in the row is dodged up or down nearly always";
}

// ------------------------------------------------------------ movement

TEST(ComputerMovement, StepsOnlyOntoSafePanels) {
  struct Mark {
    const char* name;
    int32_t Panel::*field;
  };
  // Each entry points to an int32 member of Panel, so one loop can set and clear every mark on the
  // same panel.
  const Mark marks[] = {{"warning", &Panel::warning},
                        {"bombBlastMark", &Panel::bombBlastMark},
                        {"punchMark", &Panel::punchMark},
                        {"specialMoveMark", &Panel::specialMoveMark},
                        {"objectHere", &Panel::objectHere},
                        {"whirlwindMark", &Panel::whirlwindMark},
                        {"blastMark", &Panel::blastMark},
                        {"missileMark", &Panel::missileMark},
                        {"cannonMark", &Panel::cannonMark},
                        {"bladeMark", &Panel::bladeMark},
                        {"waveMark", &Panel::waveMark},
                        {"slashMark", &Panel::slashMark},
                        {"sliceMark", &Panel::sliceMark}};
  for (const Mark& m : marks) {
    SCOPED_TRACE(m.name);
    SetUpCpu();
    P1.cpuMove = 3;
    CpuPressed(P1, ButtonLeft) = 1;
    // Left is held with 2 frames left on its count.
    CpuPressFrames(P1, ButtonLeft) = 2;
    // Panel (2,3) is the one just right of P1 at column 2.
    PanelAt(2, 3).*m.field = 1;
    ExecuteOnly();
    EXPECT_FALSE(Pressed(ButtonRight));
    // Cleared so the mark does not carry into the next case.
    PanelAt(2, 3).*m.field = 0;
  }
  // Control case: with no mark, Left held for 5 frames turns into a Right press, Left is let go,
  // and Right's count drops to 1.
  SetUpCpu();
  P1.cpuMove = 3;
  CpuPressed(P1, ButtonLeft) = 1;
  CpuPressFrames(P1, ButtonLeft) = 5;
  ExecuteOnly();
  EXPECT_TRUE(Pressed(ButtonRight));
  EXPECT_FALSE(Pressed(ButtonLeft)) << "the opposite direction is let go";
  EXPECT_EQ(CpuPressFrames(P1, ButtonRight), 1) << "one read, then counted down";
}

// ------------------------------------------------------------ charge and plans

TEST(ComputerCharge, HoldsAUntilTheChargeIsFullAndTheOpponentInLine) {
  struct Case {
    const char* name;
    int character;
    int chargeReady;
    int ownRow, opponentRow;
    bool held;
  };
  const Case cases[] = {{"charging", JohnDoe, 0, 2, 2, true},
                        {"full, out of line", JohnDoe, 1, 2, 1, true},
                        {"full, in line", JohnDoe, 1, 2, 2, false},
                        {"Gears: a row apart is in line", Gears, 1, 2, 1, false},
                        {"Gears: two rows apart is not", Gears, 1, 1, 3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpCpu(c.character);
    // Placing P1 after SetUpCpu overrides the default row 2 with the case's row.
    PlaceOn(P1, c.ownRow, 2);
    CpuPressed(P1, ButtonA) = 1;
    // Held for 7 frames; while the charge is not ready, one more execution should raise the count
    // to 8.
    CpuPressFrames(P1, ButtonA) = 7;
    P1.chargeReady = c.chargeReady;
    PlaceOn(P2, c.opponentRow, 5);
    ExecuteOnly();
    EXPECT_EQ(Pressed(ButtonA), c.held);
    if (c.held && !c.chargeReady) EXPECT_EQ(CpuPressFrames(P1, ButtonA), 8) << "a hold grows";
  }
}

TEST(ComputerCharge, WithNothingPlannedItChargesFromItsFirstFrames) {
  SetUpCpu(Mk21);
  PlaceOn(P1, 1, 2);  // out of reach of its missiles: nothing to plan
  PlaceOn(P2, 3, 6);
  // It must start charging within 20 ticks.
  ASSERT_GT(TickUntil(20, [] { return P1.charging == 1; }), 0);
  EXPECT_EQ(P1.held[ButtonA], 1);
}

TEST(ComputerPlans, APlanWhoseMomentHasNotComeIsDropped) {
  SetUpCpu(JohnDoe);
  P1.cpuAction = 1;  // the lobbed bomb wants the opponent three columns ahead
  // Column 6 is four columns ahead of column 2, not three, so the bomb is not thrown and the plan
  // is cleared.
  PlaceOn(P2, 2, 6);
  ExecuteOnly();
  EXPECT_FALSE(Pressed(ButtonB));
  EXPECT_EQ(P1.cpuPlan, 0);
  EXPECT_EQ(P1.cpuAction, 0);

  SetUpCpu(JohnDoe);
  P1.cpuAction = 1;
  // Column 5 is three ahead, a row off, so B is pressed and the plan is still cleared.
  PlaceOn(P2, 1, 5);
  ExecuteOnly();
  EXPECT_TRUE(Pressed(ButtonB));
  EXPECT_EQ(P1.cpuPlan, 0);
}

TEST(ComputerPlans, SomeMovesArePressedWhateverTheDistanceEvenWithoutTheSp) {
  struct Case {
    int character;
    int plan;
  };
  // The plan number only labels the trace; each case starts from cpuAction 2 with just 10 SP.
  for (const Case c : {Case{Mk21, 10}, Case{ShigotoShinobi, 20}}) {
    SCOPED_TRACE("plan " + std::to_string(c.plan));
    SetUpCpu(c.character);
    PlaceOn(P2, 3, 6);
    P1.sp = 10;
    P1.cpuAction = 2;
    ExecuteOnly();
    EXPECT_TRUE(Pressed(ButtonC));
    EXPECT_EQ(P1.cpuPlan, 0);
    EXPECT_EQ(P1.cpuAction, 0);
  }
}

TEST(ComputerPlans, MagnarianHoldsBToAimAndLetsGoOverTheOpponent) {
  SetUpCpu(Magnarian);
  PlaceOn(P2, 1, 4);
  P1.cpuAction = 1;
  ExecuteOnly();
  // Plan 7 is the aiming plan, which keeps B held.
  EXPECT_EQ(P1.cpuPlan, 7);
  EXPECT_TRUE(Pressed(ButtonB));
  const int frames = CpuPressFrames(P1, ButtonB);
  P1.aiming = 1;
  // aimColumn counts two short of the board column, so 1 is over column 3.
  P1.aimColumn = 1;  // over column 3: not yet
  // Five executions over column 3 keep B held, unless the random early release ends the plan
  // first.
  for (uint32_t i = 0; i < 5; ++i) {
    // The plan is restored before each call, because a release sets it to 0.
    P1.cpuPlan = 7;
    ExecuteOnly();
    if (P1.cpuPlan == 0) break;  // the 1-in-21 early release
    EXPECT_TRUE(Pressed(ButtonB));
    EXPECT_GE(CpuPressFrames(P1, ButtonB), frames) << "B is not counted down while aiming";
  }
  P1.cpuPlan = 7;
  P1.aimColumn = 2;  // over column 4, the opponent's
  ExecuteOnly();
  // Over the opponent's column, B is let go and the plan ends without pressing A.
  EXPECT_FALSE(Pressed(ButtonB));
  EXPECT_EQ(P1.cpuPlan, 0);
  EXPECT_FALSE(Pressed(ButtonA));
}

// ------------------------------------------------------------ character rules

TEST(ComputerRules, EachCharacterDecidesByItsOwnRules) {
  struct Case {
    const char* name;
    int character;
    int opponentRow, opponentColumn;
    void (*prepare)();
    int expected;
  };
  const Case cases[] = {
      {"JohnDoe: three ahead, a row apart", JohnDoe, 1, 5, [] {}, 1},
      {"JohnDoe: three ahead in the row with SP", JohnDoe, 2, 5, [] { P1.sp = 50; }, 2},
      {"Knuckrow: two ahead in the row", Knuckrow, 2, 4, [] {}, 1},
      {"Knuckrow: SP and a free front panel", Knuckrow, 1, 6, [] { P1.sp = 50; }, 2},
      {"Knuckrow: a block sliding in the row", Knuckrow, 1, 6,
       [] {
         // A block sliding in row 2 turns Knuckrow's choice from 2 into 1.
         Battle.FieldObjects[39].kind = 1;
         Battle.FieldObjects[39].row = 2;
         Battle.FieldObjects[39].pushDirection = 1;
       },
       1},
      {"Kaguya: two ahead, a row apart", Kaguya, 3, 4, [] {}, 1},
      {"Kaguya: SP and the opponent on its back edge", Kaguya, 1, 6, [] { P1.sp = 50; }, 2},
      {"Magnarian: close", Magnarian, 1, 4, [] {}, 1},
      {"Mk21: a row apart", Mk21, 3, 6, [] {}, 1},
      {"SotaiKun: in the row", SotaiKun, 2, 4, [] {}, 2},
      {"SotaiKun: opponent on its back edge", SotaiKun, 3, 6, [] {}, 2},
      {"Gunmar: in the row", Gunmar, 2, 6, [] {}, 1},
      {"Gunmar: jump-in slash fits", Gunmar, 1, 4, [] { PlaceOn(P1, 2, 1); }, 2},
      {"Gears: homing shot out", Gears, 3, 6, [] { P1.specialShotOn = 1; }, 1},
      {"Gears: close", Gears, 1, 4, [] {}, 2},
      {"Go: two ahead, a row apart", Go, 3, 4, [] {}, 1},
      {"Go: in the row", Go, 2, 5, [] {}, 2},
      {"ShigotoShinobi: shuriken out", ShigotoShinobi, 3, 6, [] { P1.shurikenOn = 1; }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fixed seed of 3 keeps the random draws the same in every case.
    SetUpCpu(c.character, JohnDoe, 3);
    PlaceOn(P2, c.opponentRow, c.opponentColumn);
    c.prepare();
    DecideOnly();
    EXPECT_EQ(P1.cpuAction, c.expected);
  }
}

TEST(ComputerRules, MagnarianCloseLetsGoOfItsAimAndTheRandomCharacterDrawsAPlan) {
  SetUpCpu(Magnarian, JohnDoe, 3);
  PlaceOn(P2, 1, 4);
  // With plan 7 and B held while the opponent is close, deciding must drop both.
  P1.cpuPlan = 7;
  CpuPressed(P1, ButtonB) = 1;
  DecideOnly();
  EXPECT_EQ(P1.cpuPlan, 0);
  EXPECT_FALSE(Pressed(ButtonB));

  for (uint32_t seed = 1; seed <= 10; ++seed) {
    SetUpCpu(AsshukuKeishiki, JohnDoe, seed);
    DecideOnly();
    // Across ten seeds, the random character's drawn plan always falls between 1 and 20.
    EXPECT_GE(P1.cpuPlan, 1);
    EXPECT_LE(P1.cpuPlan, 20);
  }
}

TEST(ComputerRules, HoldingTheChargeLeavesOnlyTheRandomDecisions) {
  int decided = 0;
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    SetUpCpu(Mk21, JohnDoe, seed);
    PlaceOn(P2, 2, 5);  // the rule would say 1 every trial
    CpuPressed(P1, ButtonA) = 1;
    P1.cpuAction = 9;
    DecideOnly();
    decided += P1.cpuAction != 9 ? 1 : 0;
    // Any change in cpuAction must come from a random draw, which only gives values from 0 to 3.
    EXPECT_TRUE(P1.cpuAction == 9 || (P1.cpuAction >= 0 && P1.cpuAction <= 3));
  }
  EXPECT_LT(decided, 20) << "with A held only the 1-in-51 draws decide";
}

// ------------------------------------------------------------ items

TEST(ComputerItems, ChoosesByItsRulesInOrder) {
  struct Case {
    const char* name;
    void (*prepare)();
    int expected;
  };
  // Cases are listed in the order of preference: barrier, first aid at half HP, poison bomb, a
  // bomb not yet in effect, holy panel, and -1 when nothing is left.
  const Case cases[] = {
      {"the barrier first", [] {}, Barrier},
      {"first aid at half HP", [] {
         P1.itemCount[Barrier] = 0;
         P1.hp = P1.maxHp / 2;
       },
       FirstAid},
      {"then the bombs", [] { P1.itemCount[Barrier] = 0; }, PoisonBomb},
      {"a bomb the opponent does not already suffer", [] {
         P1.itemCount[Barrier] = 0;
         P2.poisoned = 1;
       },
       ParalysisBomb},
      {"the holy panel off a light panel", [] {
         P1.itemCount[Barrier] = 0;
         for (int item = PoisonBomb; item <= ConfusionBomb; ++item) P1.itemCount[item] = 0;
       },
       HolyPanel},
      {"nothing left", [] { for (int32_t& n : P1.itemCount) n = 0; }, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpCpu();
    // Every item count starts at 2 before prepare, so each case only removes items.
    for (int32_t& n : P1.itemCount) n = 2;
    c.prepare();
    P1.selectedItem = 11;
    P1.action = Shot;  // no trials, no execution: only the items
    Battle.battleFrame = 1;  // not a multiple of 5: the cursor stays
    RunComputerOpponent(P1, P2);
    EXPECT_EQ(P1.cpuItemChoice, c.expected);
  }
}

TEST(ComputerItems, TheCursorWalksEveryFifthFrameAndTheItemIsUsedOnATenth) {
  SetUpCpu();
  for (int32_t& n : P1.itemCount) n = 0;
  P1.itemCount[FirstAid] = 1;
  P1.hp = 100;
  P1.selectedItem = 6;
  P1.action = Shot;  // only the items step acts
  struct Frame {
    int battleFrame;
    int button;  // expected press, -1 none
  };
  // Starting from item 6, frames 105 and 110 are multiples of 5 and press L; frames 101 and 106
  // press nothing.
  const Frame frames[] = {{101, -1}, {105, ButtonL}, {106, -1}, {110, ButtonL}};
  for (const Frame& f : frames) {
    SCOPED_TRACE("frame " + std::to_string(f.battleFrame));
    // All presses are cleared before each frame, so any press seen comes from that one call.
    for (int b = 0; b < VirtualPressCount; ++b) CpuPressed(P1, b) = CpuPressFrames(P1, b) = 0;
    Battle.battleFrame = f.battleFrame;
    RunComputerOpponent(P1, P2);
    EXPECT_EQ(Pressed(ButtonL), f.button == ButtonL);
    EXPECT_FALSE(Pressed(ButtonR));
    EXPECT_FALSE(Pressed(ButtonD));
  }
  P1.selectedItem = FirstAid;
  // Frame 115 is a multiple of 5 but not of 10, so D must wait; frame 120 presses it.
  Battle.battleFrame = 115;
  RunComputerOpponent(P1, P2);
  EXPECT_FALSE(Pressed(ButtonD)) << "used only on a multiple of ten";
  Battle.battleFrame = 120;
  RunComputerOpponent(P1, P2);
  EXPECT_TRUE(Pressed(ButtonD));
}

TEST(ComputerItems, PlayedThroughTheBattleItWalksToTheBarrierAndRaisesIt) {
  SetUpCpu();
  for (int32_t& n : P1.itemCount) n = 0;
  P1.itemCount[Barrier] = 1;
  P1.selectedItem = 7;
  // Three stages follow in order: the cursor reaches the barrier, time stops as the item is spent,
  // then the barrier comes up.
  ASSERT_GT(TickUntil(200, [] { return P1.selectedItem == Barrier; }), 0);
  ASSERT_GT(TickUntil(40, [] { return Battle.timeStop != TimeStopNone; }), 0);
  EXPECT_EQ(P1.itemCount[Barrier], 0);
  ASSERT_GT(TickUntil(200, [] { return P1.barrierOn == 1; }), 0);
}

// ------------------------------------------------------------ hit and buttons

TEST(ComputerButtons, AHitLetsGoOfEverythingButTheDirections) {
  SetUpCpu();
  for (int b = 0; b < VirtualPressCount; ++b) {
    CpuPressed(P1, b) = 1;
    // Every virtual button is held for 5 frames before the hit.
    CpuPressFrames(P1, b) = 5;
  }
  P1.action = Hit;
  RunComputerOpponent(P1, P2);
  for (int b : {ButtonA, ButtonB, ButtonC, ButtonD, ButtonL, ButtonR}) EXPECT_FALSE(Pressed(b));
  for (int b : {ButtonUp, ButtonDown, ButtonLeft, ButtonRight}) EXPECT_TRUE(Pressed(b));
}

TEST(ComputerButtons, NeverPressesStartOrSelectInALongBattle) {
  battlefix::BattleChoice choice;
  choice.character1 = Kaguya;
  choice.character2 = Go;
  choice.type1 = choice.type2 = Cpu;
  battlefix::SetUpFight(choice, 5);
  // Both sides are computers; the run stops at 3000 ticks or when the fighting phase ends.
  for (int i = 0; i < 3000 && Battle.battlePhase == Fighting; ++i) {
    Tick();
    ASSERT_EQ(Battle.paused, 0);
    // Every tick, neither side may hold Start or Select.
    ASSERT_EQ(P1.held[ButtonStart] + P2.held[ButtonStart] + P1.heldSelect + P2.heldSelect, 0);
  }
  EXPECT_LT(P1.hp + P2.hp, P1.maxHp + P2.maxHp) << "they fight";
}

}  // namespace
