// Battle setup: puts one fighter, the panels and the battle globals into their
// starting position.
#pragma once

#include "battle/state/fighter.h"

// Sets up one fighter, then everything shared (grid, panel kinds, fragments,
// field objects, missiles, globals). The transition into a battle calls it
// for player 1 and then player 2, so the shared state is the second call's.
void BattleSetup(Fighter& self);

// Geometry of every panel, border included, and the owner of each panel.
void InitPanelGrid();
// The kind of every panel from the stage (a draw per panel on the
// random-panels stage), and the image from kind and owner.
void AssignPanelKinds();
