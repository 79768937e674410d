/*
 * Builds a fighting duel for a user on either side: both fighters get 1000 HP and face each other
 * in one row. Sound recording starts only after setup, so setup sounds are not counted.
 */
#include "support/duel.h"

#include "app/catalogue.h"
#include "platform/platform.h"
#include "support/battle_helpers.h"

namespace duel {

Duel SetUp(int character, int side, int row, int column, uint32_t seed, int opponentCharacter) {
  battlefix::BattleChoice choice;
  choice.character1 = side == 1 ? character : opponentCharacter;
  choice.character2 = side == 1 ? opponentCharacter : character;
  battlefix::SetUpFight(choice, seed);
  Fighter& user = side == 1 ? Battle.P1 : Battle.P2;
  Fighter& target = side == 1 ? Battle.P2 : Battle.P1;
  user.hp = user.maxHp = 1000;
  target.hp = target.maxHp = 1000;
  battlefix::PlaceOn(user, row, column);
  // The target stands on column 6 opposite side 1, or on column 1 opposite side 2.
  battlefix::PlaceOn(target, row, side == 1 ? 6 : 1);

  fightticks::RecordSounds();
  return {user, target};
}

void ClearSounds() { platform::ClearRecording(); }

int Blocks() {
  int n = 0;
  // Counts field objects of kind 1.
  for (const FieldObject& o : Battle.FieldObjects) n += o.kind == 1 ? 1 : 0;
  return n;
}

}  // namespace duel
