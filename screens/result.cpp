#include "screens/result.h"

#include "app/catalogue.h"
#include "app/shell_state.h"
#include "battle/state/battle_state.h"
#include "platform/platform.h"
#include "screens/menu_keys.h"

namespace {

constexpr int MenuDown = 0x1;
constexpr int MenuUp = 0x8;
constexpr int MenuConfirm = 0x2000;  // Space, or pad 1 button 10
constexpr int Entries = 3;           // 0 rematch, 1 selection screen, 2 title

void Play(int32_t sound) { PlaySoundMem(sound, PlayBack, 1); }

void MoveCursor(bool up, bool down) {
  if (up) {
    Battle.pauseCursor = Battle.pauseCursor - 1 < 0 ? Entries - 1 : Battle.pauseCursor - 1;
    Play(Assets.SelectSound);
  } else if (down) {
    Battle.pauseCursor = Battle.pauseCursor + 1 >= Entries ? 0 : Battle.pauseCursor + 1;
    Play(Assets.SelectSound);
  }
}

// The rematch leaves through a white fade with the battle-start sound; the
// other entries through black with the decide sound.
void Confirm() {
  Shell.FadeOutRequest = 1;
  Play(Battle.pauseCursor == 0 ? Assets.BattleStartSound : Assets.DecideSound);
}

void PlayerInput(const Fighter& f) {
  if (IsComputerDriven(f)) return;
  MoveCursor(Pressed(f, ButtonUp), Pressed(f, ButtonDown));
  if (MenuConfirmPressed(f)) Confirm();
}

void MenuInput() {
  ReadMenuInput();
  MoveCursor(Shell.MenuPressed & MenuUp, Shell.MenuPressed & MenuDown);
  if (Shell.MenuPressed & MenuConfirm) Confirm();
}

int Cell(int32_t character) {
  return character >= 0 && character < CharacterCount ? character : 0;
}

void Draw() {
  const bool p1Won = Battle.P1.won != 0;
  const bool p2Won = Battle.P2.won != 0;

  DrawGraph(0, 0, Assets.TitleBackgroundImage, 1);
  // The winner's portrait; a draw shows none.
  if (p1Won && !p2Won) {
    DrawGraph(210, 30, Assets.ResultCharacterImages[Cell(Battle.P1.character)], 1);
  } else if (p2Won && !p1Won) {
    DrawGraph(210, 30, Assets.ResultCharacterImages[14 + Cell(Battle.P2.character)], 1);
  }
  DrawGraph(0, 0, Assets.ResultUiImage, 1);
  const int cursor = Battle.pauseCursor >= 0 && Battle.pauseCursor < Entries ? Battle.pauseCursor : 0;
  DrawGraph(80, Battle.menuCursorY, Assets.ResultCursorImages[cursor], 1);
  if (p1Won && p2Won) {
    DrawGraph(156, 400, Assets.ResultTextImages[2], 1);
  } else if (p1Won) {
    DrawGraph(156, 400, Assets.ResultTextImages[0], 1);
  } else if (p2Won) {
    DrawGraph(156, 400, Assets.ResultTextImages[1], 1);
  }
}

}  // namespace

void ResultScene() {
  Draw();
  if (Shell.FadeAlpha <= 0) {
    // With no human player left (computer or still confused), the shared
    // menu input drives the menu; otherwise only the humans' own controllers.
    if (IsComputerDriven(Battle.P1) && IsComputerDriven(Battle.P2)) {
      MenuInput();
    } else {
      PlayerInput(Battle.P1);
      PlayerInput(Battle.P2);
    }
  }
  Battle.menuCursorY = 115 + 85 * Battle.pauseCursor;
}
