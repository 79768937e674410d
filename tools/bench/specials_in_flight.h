// A battle frame with every special-attack object out at once, for the
// benchmark: both fighters' bombs, thrown item bombs, all four missiles,
// blades, waves, slashes, cannon balls, whirlwinds, a punch, the aiming
// cursor and explosions on panels.
#pragma once

#include "battle/state/battle_state.h"

// Puts every special object into the fight held in `state`, in flight.
void ArmEverySpecial(BattleState& state);
