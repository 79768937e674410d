#include "combat/actions.h"

#include "battle/movement.h"
#include "battle/state/battle_state.h"

void FighterInput(Fighter& self, Fighter& opponent) {
  (void)opponent;
  // Actions start only from Stand and never during a slide; TryMove checks
  // the same gate itself.
  if (self.action == Stand && self.slideMode == 0) {
    // A direction press moves one panel and starts Step.
    TryMove(self);
    // Action starts follow here, each one that applies overriding the last:
    // A starts Shot, then the special block (B special attack, C special move
    // with 50 SP), then D uses the selected item.
  }
  // Independently of the action: the charge, then the item cursor and item
  // use (InventoryInput).
}

void FighterActionStep(Fighter& self, Fighter& opponent) {
  (void)opponent;
  const AnimationRow& row = Battle.AnimationTable[self.character][self.action];

  // 1. End of action.
  if (self.actionFrame >= row.totalFrames) {
    if ((self.action == Hit || self.action == SpecialMove) && Battle.timeStop == TimeStopEffect) {
      // Held on the last frame until the darkening's effect is over.
      self.actionFrame = row.totalFrames - 1;
    } else {
      // A Step may instead hand over to a pending special continuation
      // (special attack 10, special moves 7 and 10).
      StartAction(self, Stand);
    }
  }

  // 2. Shot spawn at frame 2F of Shot.
  // 3. Throw spawn at frame 2F of Throw: the item bomb or the charged shot.
  // 4. Charge upkeep and the charge sounds.
  // 5. Special attack frames.
  // 6. End of the darkening.
  // 7. Special move frames.
  // 8. Cancel of a running special on a hit or paralysis.
  // 9. SP cap at 100.
  // 10. Knock-out and the knock-out burst.
  // 11. Display values of the heads-up display.

  // 12. Occupancy: the panel under the fighter is marked with its side.
  PanelAt(self.row, self.column).occupant = self.side;

  // 13. Invulnerability and blink.
  // 14. Special-attack recharge.
}

void StartAction(Fighter& f, int action) {
  f.action = action;
  f.actionFrame = 0;
}
