#include "support/duel.h"

#include "app/catalogue.h"
#include "battle/battle_frame.h"
#include "battle/panel_timers.h"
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
  battlefix::PlaceOn(target, row, side == 1 ? 6 : 1);

  auto* handles = reinterpret_cast<int32_t*>(&Assets);
  for (size_t i = 0; i < sizeof(AssetHandles) / sizeof(int32_t); ++i) {
    handles[i] = 1000 + static_cast<int32_t>(i);
  }
  platform::SetRecording(true);
  platform::ClearRecording();
  return {user, target};
}

void Tick(int n) {
  for (int i = 0; i < n; ++i) {
    Battle.battleFrame += 1;
    FighterUpdate();
    PanelTimers();
    battlefix::AgeButtons(Battle.P1);
    battlefix::AgeButtons(Battle.P2);
  }
}

int TickUntil(int max, const std::function<bool()>& pred) {
  for (int i = 1; i <= max; ++i) {
    Tick();
    if (pred()) return i;
  }
  return -1;
}

void Tap(Fighter& f, int button) {
  battlefix::Press(f, button);
  Tick();
  battlefix::Release(f, button);
}

Panels PanelsWith(int32_t Panel::*field, int32_t value) {
  Panels found;
  for (int r = 1; r <= 3; ++r) {
    for (int k = 1; k <= 6; ++k) {
      if (PanelAt(r, k).*field == value) found.emplace_back(r, k);
    }
  }
  return found;
}

int Sounds(int32_t handle) {
  int n = 0;
  for (int i = 0; i < platform::RecordedCount(); ++i) {
    const platform::RecordedCall& c = platform::Recorded(i);
    if (c.call == platform::Call::PlaySoundMem && c.handle == handle) ++n;
  }
  return n;
}

void ClearSounds() { platform::ClearRecording(); }

int Blocks() {
  int n = 0;
  for (const FieldObject& o : Battle.FieldObjects) n += o.kind == 1 ? 1 : 0;
  return n;
}

}  // namespace duel
