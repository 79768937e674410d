#include "combat/actions.h"

#include "battle/movement.h"

void FighterInput(Fighter& self, Fighter&) { TryMove(self); }

void FighterActionStep(Fighter&, Fighter&) {}

void StartAction(Fighter& f, int action) {
  f.action = action;
  f.actionFrame = 0;
}
