// The rules the fuzz runner checks after every pass: they hold through a
// whole battle between computer players, and a broken one is named.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/invariants.h"
#include "app/shell_state.h"
#include "battle/battle_frame.h"
#include "battle/panel_timers.h"
#include "battle/state/battle_state.h"
#include "input/virtual_controller.h"
#include "support/battle_helpers.h"

namespace {

// Both fighters are computer players, on stage choice 6. The seed goes to SetUpFight, so each loop
// pass in the invariant test starts from its own seeded fight.
void SetUpCpuBattle(uint32_t seed) {
  battlefix::BattleChoice choice;
  choice.character1 = Magnarian;
  choice.character2 = ShigotoShinobi;
  choice.stageChoice = 6;
  choice.type1 = choice.type2 = Cpu;
  battlefix::SetUpFight(choice, seed);
}

// One battle pass: advance the frame counter, update the fighters, run the panel timers, then read
// both virtual controllers, which feed the next pass.
void Frame() {
  Battle.battleFrame += 1;
  FighterUpdate();
  PanelTimers();
  ReadVirtualController(Battle.P1);
  ReadVirtualController(Battle.P2);
}

TEST(Invariants, HoldThroughABattleBetweenComputerPlayers) {
  for (uint32_t seed : {1u, 2u}) {
    SetUpCpuBattle(seed);
    InvariantBreach breach;
    // The loop ends after 6000 frames or as soon as the phase leaves Fighting. Invariants are
    // checked after every frame, and a breach reports the seed and frame.
    for (int i = 0; i < 6000 && Battle.battlePhase == Fighting; ++i) {
      Frame();
      ASSERT_EQ(CheckInvariants(&breach), 0)
          << "seed " << seed << " frame " << i << ": " << breach.rule << " (" << breach.detail
          << ")";
    }
  }
}

TEST(Invariants, ABrokenRuleIsNamedWithItsValues) {
  struct Case {
    const char* rule;
    void (*breakIt)();
  };
  const Case cases[] = {
      {"a panel is marked as occupied only by the fighter standing on it",
       [] { PanelAt(1, 1).occupant = 2; }},
      {"SP stays between 0 and 100", [] { Battle.P2.sp = 101; }},
      {"attacks mark only playable panels", [] { PanelAt(0, 3).cannonMark = 1; }},
      {"only one fighter owns the darkening",
       [] { Battle.P1.timeStopOwner = Battle.P2.timeStopOwner = 1; }},
      {"missile records 0 and 1 are never used", [] { Battle.MissileSlots[1].active = 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    // Each case starts from a fresh fight and first confirms that no rule is broken after one
    // frame. The breach that follows can then come only from breakIt, and the named rule must
    // match the case's text exactly.
    SetUpCpuBattle(1);
    Frame();
    InvariantBreach breach;
    ASSERT_EQ(CheckInvariants(&breach), 0) << breach.rule;
    c.breakIt();
    EXPECT_GE(CheckInvariants(&breach), 1);
    EXPECT_STREQ(breach.rule, c.rule);
  }
}

}  // namespace
