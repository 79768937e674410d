#include "combat/display_values.h"

#include "battle/state/battle_state.h"

void RefreshHudValues(Fighter& f) {
  const bool p2 = f.side == 2;

  // Rows 0..2 of the window sheet are player 1's normal, combo and low-HP
  // faces, rows 3..5 player 2's. The real HP decides, not the shown one.
  const int32_t lowHp = (f.maxHp / 100) * 25;
  int32_t row;
  if (f.hp <= lowHp) {
    row = 2;
  } else if (f.combo >= 10) {
    row = 1;
  } else {
    row = 0;
  }
  f.portraitCell = f.character + 14 * (row + (p2 ? 3 : 0));

  // The HP number stays centred on the fighter's panel whatever its length.
  if (f.row >= 0 && f.row < GridRows && f.column >= 0 && f.column < GridColumns) {
    const int32_t shown = f.shownHp;
    f.hpDigitsX = PanelAt(f.row, f.column).left +
                  (shown < 10 ? 38 : shown < 100 ? 48 : shown < 1000 ? 58 : 68);
  }

  const int32_t spBase = p2 ? 534 : 96;
  f.spDigitsX = spBase + (f.shownSp < 10 ? 0 : f.shownSp < 100 ? 5 : 10);

  // Player 1's combo grows rightward from x = 15, player 2's leftward from 510.
  if (p2) {
    f.comboX = 510;
  } else {
    f.comboX = f.combo < 10 ? 15 : f.combo < 100 ? 45 : 75;
  }
}
