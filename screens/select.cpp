#include "screens/select.h"

#include "app/catalogue.h"
#include "app/shell_state.h"
#include "battle/state/battle_state.h"
#include "platform/platform.h"
#include "screens/menu_keys.h"
#include "screens/select_draw.h"
#include "screens/select_state.h"

namespace {

// Bits of the shared menu input (keyboard and pad 1 together).
constexpr int MenuDown = 0x1;
constexpr int MenuLeft = 0x2;
constexpr int MenuRight = 0x4;
constexpr int MenuUp = 0x8;
constexpr int MenuCancel = 0x1000;   // Esc, or pad 1 button 9
constexpr int MenuConfirm = 0x2000;  // Space, or pad 1 button 10

constexpr int SelectGridColumns = 6;
constexpr int SelectGridRows = 2;
constexpr int StageEntries = 8;
constexpr int OverlayStep = 20;

// The character grid: two rows of six cells; the last cell is the random one.
constexpr int RandomCell = -1;
constexpr int32_t CharacterGrid[SelectGridRows][SelectGridColumns] = {
    {JohnDoe, Knuckrow, Kaguya, Magnarian, Mk21, SotaiKun},
    {Gunmar, Gears, Go, ShigotoShinobi, AsshukuKeishiki, RandomCell},
};

bool MenuHas(int bit) { return (Shell.MenuPressed & bit) != 0; }

// Confirm and cancel can arrive in the same read: a player mashing both, or
// the keyboard and pad 1 pressed at once on the shared menu input. The
// confirm is taken and the cancel of that read is dropped (also when the
// confirm is refused or has nothing to confirm), so one read moves the screen
// one step at most and plays one step's sound.
bool MenuCancelTaken() { return MenuHas(MenuCancel) && !MenuHas(MenuConfirm); }
bool PlayerCancelTaken(const Fighter& f) { return MenuCancelPressed(f) && !MenuConfirmPressed(f); }

void Play(int32_t sound) { PlaySoundMem(sound, PlayBack, 1); }

int Wrap(int value, int count) { return value < 0 ? count - 1 : (value >= count ? 0 : value); }

bool IsCpu(const Fighter& f) { return f.controlType == Cpu; }

// The NG sound of a refused choice, not restarted while it still sounds.
void Refuse() {
  if (CheckSoundMem(Assets.NgSound) != 1) Play(Assets.NgSound);
}

// The pad a player on a pad will read, by the types being edited: player 1
// reads pad 1; player 2 reads pad 2 when player 1 is on a pad too, else pad 1.
int PadInputOf(const Fighter& f) {
  if (&f == &Battle.P1) return InputPad1;
  return Battle.P1.activeControlType == Pad ? InputPad2 : InputPad1;
}

// A pad type whose pad is not plugged in would leave the player with no
// controller on the character step, so it is refused like two keyboards.
bool PadMissing(const Fighter& f) {
  return f.activeControlType == Pad && CheckPadConnected(PadInputOf(f)) != 1;
}

// The overlay has arrived for the current step: shown on the control-type
// and stage steps, gone on the character step.
bool OverlayArrived() {
  switch (Select.SelectStep) {
    case 0:
    case 1:
    case 3:
      return Select.SelectOverlayAlpha == 255;
    case 2:
      return Select.SelectOverlayAlpha == 0;
    default:
      return false;
  }
}

// Moves a character cursor; each direction is tested on its own and each
// plays the select sound.
void MoveCharacterCursor(Fighter& f, bool up, bool down, bool left, bool right) {
  if (up) {
    f.selectRow = Wrap(f.selectRow - 1, SelectGridRows);
    Play(Assets.SelectSound);
  }
  if (down) {
    f.selectRow = Wrap(f.selectRow + 1, SelectGridRows);
    Play(Assets.SelectSound);
  }
  if (left) {
    f.selectColumn = Wrap(f.selectColumn - 1, SelectGridColumns);
    Play(Assets.SelectSound);
  }
  if (right) {
    f.selectColumn = Wrap(f.selectColumn + 1, SelectGridColumns);
    Play(Assets.SelectSound);
  }
}

void MoveStageCursor(bool left, bool right) {
  if (left) {
    Select.StageCursor = Wrap(Select.StageCursor - 1, StageEntries);
    Play(Assets.SelectSound);
  }
  if (right) {
    Select.StageCursor = Wrap(Select.StageCursor + 1, StageEntries);
    Play(Assets.SelectSound);
  }
}

void MenuMovesCharacterCursor(Fighter& f) {
  MoveCharacterCursor(f, MenuHas(MenuUp), MenuHas(MenuDown), MenuHas(MenuLeft), MenuHas(MenuRight));
}

// Every step change goes through here, so the overlay always heads for the
// alpha at which the new step takes input: shown on the control-type and
// stage steps, gone on the character step and once the stage is confirmed.
// A step whose overlay never arrives would take no input again.
void EnterStep(int32_t step) {
  Select.SelectStep = step;
  Select.SelectOverlayTarget = (step == 2 || step == 4) ? 0 : 1;
}

void StartBattle() {
  Shell.FadeOutRequest = 1;
  EnterStep(4);
  Play(Assets.BattleStartSound);
}

void BackToCharacters() {
  EnterStep(2);
  Play(Assets.CancelSound);
}

void BackToControlTypes() {
  EnterStep(1);
  Play(Assets.CancelSound);
}

void ToStageStep() { EnterStep(3); }

// Control-type steps: player 1's type on step 0, player 2's on step 1.
void ControlTypeMenu() {
  Fighter& edited = Select.SelectStep == 0 ? Battle.P1 : Battle.P2;
  if (MenuHas(MenuLeft)) {
    edited.activeControlType = edited.activeControlType - 1 < Keyboard ? Cpu : edited.activeControlType - 1;
    Play(Assets.SelectSound);
  } else if (MenuHas(MenuRight)) {
    edited.activeControlType = edited.activeControlType + 1 > Cpu ? Keyboard : edited.activeControlType + 1;
    Play(Assets.SelectSound);
  }

  if (MenuHas(MenuConfirm)) {
    if (Select.SelectStep == 1 && Battle.P1.activeControlType == Keyboard &&
        Battle.P2.activeControlType == Keyboard) {
      Refuse();  // two players cannot share the keyboard
    } else if (PadMissing(edited)) {
      Refuse();
    } else {
      EnterStep(Select.SelectStep + 1);
      Play(Assets.DecideSound);
    }
    Battle.P1.controlType = Battle.P1.activeControlType;
    Battle.P2.controlType = Battle.P2.activeControlType;
  }

  if (MenuCancelTaken()) {
    if (Select.SelectStep == 0) {
      // The first player backed out: the panel fades with the screen on the
      // way to the title.
      Shell.FadeOutRequest = 1;
      Select.SelectOverlayTarget = 0;
    } else {
      EnterStep(Select.SelectStep - 1);
    }
    Play(Assets.CancelSound);
  }
}

// Character step with two computer players: the menu input picks for player
// 1 first, then for player 2.
void BothCpuCharacterMenu() {
  const bool drivingP1 = Battle.P1.characterChosen == 0;
  Fighter& driven = drivingP1 ? Battle.P1 : Battle.P2;
  MenuMovesCharacterCursor(driven);
  if (MenuHas(MenuConfirm)) {
    driven.characterChosen = 1;
    Play(Assets.DecideSound);
  }
  if (MenuCancelTaken()) {
    if (drivingP1) {
      BackToControlTypes();
    } else {
      Battle.P1.characterChosen = 0;
      Play(Assets.CancelSound);
    }
  }
}

// Character step with one computer player: the human picks first with their
// own controller, then the menu input picks for the computer player.
void OneCpuCharacterMenu(Fighter& cpu, Fighter& human) {
  if (cpu.characterChosen == 0) {
    if (human.characterChosen == 1) {
      MenuMovesCharacterCursor(cpu);
      if (MenuHas(MenuConfirm)) {
        cpu.characterChosen = 1;
        Play(Assets.DecideSound);
      }
    }
  } else if (human.characterChosen == 0) {
    if (MenuCancelTaken()) {
      cpu.characterChosen = 0;
      Play(Assets.CancelSound);
    }
  } else {
    ToStageStep();
  }
}

void StageMenu() {
  MoveStageCursor(MenuHas(MenuLeft), MenuHas(MenuRight));
  if (MenuHas(MenuConfirm)) StartBattle();
  if (MenuCancelTaken()) {
    Battle.P1.characterChosen = 0;
    Battle.P2.characterChosen = 0;
    BackToCharacters();
  }
}

// On the character step with nobody on the keyboard, the keyboard's Esc (the
// menu cancel) backs out to player 2's control type while nobody has chosen:
// a pad unplugged after its type was accepted, or one that does not answer,
// never leaves the screen without a way back. A keyboard player backs out
// with their own Esc, and two computer players with the menu's, as before.
bool KeyboardBacksOut(bool p1Cpu, bool p2Cpu) {
  return !(p1Cpu && p2Cpu) && Battle.P1.controlType != Keyboard && Battle.P2.controlType != Keyboard &&
         Battle.P1.characterChosen == 0 && Battle.P2.characterChosen == 0 && MenuCancelTaken();
}

void MenuInput() {
  ReadMenuInput();
  const bool p1Cpu = IsCpu(Battle.P1);
  const bool p2Cpu = IsCpu(Battle.P2);
  switch (Select.SelectStep) {
    case 0:
    case 1:
      ControlTypeMenu();
      break;
    case 2:
      if (KeyboardBacksOut(p1Cpu, p2Cpu)) {
        BackToControlTypes();
      } else if (p1Cpu && p2Cpu) {
        BothCpuCharacterMenu();
      } else if (p1Cpu) {
        OneCpuCharacterMenu(Battle.P1, Battle.P2);
      } else if (p2Cpu) {
        OneCpuCharacterMenu(Battle.P2, Battle.P1);
      }
      break;
    case 3:
      if (p1Cpu && p2Cpu) StageMenu();
      break;
    default:
      break;
  }
}

void CharacterInput(Fighter& f, Fighter& o) {
  if (f.characterChosen == 0) {
    MoveCharacterCursor(f, Pressed(f, ButtonUp), Pressed(f, ButtonDown), Pressed(f, ButtonLeft),
                        Pressed(f, ButtonRight));
    if (MenuConfirmPressed(f)) {
      f.characterChosen = 1;
      // A computer player picks after the human, so its pick is released.
      if (IsCpu(o)) o.characterChosen = 0;
      Play(Assets.DecideSound);
    }
    if (o.characterChosen == 0 && PlayerCancelTaken(f)) BackToControlTypes();
  } else if (o.characterChosen == 0) {
    if (PlayerCancelTaken(f)) {
      f.characterChosen = 0;
      Play(Assets.CancelSound);
    }
  } else {
    ToStageStep();
  }
}

// Either human player may drive the stage cursor.
void StageInput(Fighter& f) {
  MoveStageCursor(Pressed(f, ButtonLeft), Pressed(f, ButtonRight));
  if (MenuConfirmPressed(f)) StartBattle();
  if (PlayerCancelTaken(f)) {
    f.characterChosen = 0;
    BackToCharacters();
  }
}

// A player's own controller. Runs for computer players too, which press
// nothing. Player 1's input may already have changed the step; player 2 then
// acts only once the overlay of the new step has arrived, like any input.
void PlayerInput(Fighter& f, Fighter& o) {
  if (!OverlayArrived()) return;
  if (Select.SelectStep == 2) {
    CharacterInput(f, o);
  } else if (Select.SelectStep == 3) {
    StageInput(f);
  }
}

void MoveOverlay() {
  if (Select.SelectOverlayTarget == 1) {
    Select.SelectOverlayAlpha += OverlayStep;
    if (Select.SelectOverlayAlpha > 255) Select.SelectOverlayAlpha = 255;
  } else {
    Select.SelectOverlayAlpha -= OverlayStep;
    if (Select.SelectOverlayAlpha < 0) Select.SelectOverlayAlpha = 0;
  }
}

void PlaceCursors(Fighter& f) {
  const bool isP1 = &f == &Battle.P1;
  switch (Select.SelectStep) {
    case 0:
    case 1:
      f.selectCursorX = 120 * f.activeControlType + (isP1 ? 150 : 200);
      f.selectCursorY = 280;
      break;
    case 2:
      f.selectCursorX = 107 * f.selectColumn + (isP1 ? 3 : 52);
      f.selectCursorY = 105 * f.selectRow + 146;
      break;
    case 3:
      Select.StageCursorX = 80 * Select.StageCursor + 15;
      break;
    default:
      break;
  }
}

// The character under the cursor. The random cell shows a new character
// every three frames while the player is still choosing on the character
// step; a confirm there keeps the one shown at that moment. Once the stage is
// confirmed the choice is final: the cursors still rest on the chosen cells,
// so reading them again would change nothing, and the way into the battle
// (which tools and tests may also take with characters set directly) keeps
// the characters it was given.
void TakeCharacterUnderCursor(Fighter& f) {
  if (Select.SelectStep == 4) return;
  const int32_t cell = CharacterGrid[f.selectRow & 1][Wrap(f.selectColumn, SelectGridColumns)];
  if (cell != RandomCell) {
    f.character = cell;
  } else if (Select.SelectStep == 2 && f.characterChosen == 0 &&
             Select.SelectRouletteCounter % 3 == 0) {
    f.character = GetRand(10);
  }
}

void PerPlayerUpdate(Fighter& f) {
  f.selectIconAlpha = f.characterChosen ? 255 : 127;
  Select.SelectRouletteCounter += 1;
  // Runs for both players, so the overlay moves 40 per frame.
  MoveOverlay();
  PlaceCursors(f);
  TakeCharacterUnderCursor(f);
}

}  // namespace

void SelectScene() {
  SelectDraw();

  if (Shell.FadeAlpha <= 0) {
    if (OverlayArrived()) MenuInput();
    // With the values as the menu input left them.
    const bool playersMayAct = (Select.SelectStep == 2 && Select.SelectOverlayAlpha == 0) ||
                               (Select.SelectStep == 3 && Select.SelectOverlayAlpha == 255);
    if (playersMayAct) {
      PlayerInput(Battle.P1, Battle.P2);
      PlayerInput(Battle.P2, Battle.P1);
    }
  }

  PerPlayerUpdate(Battle.P1);
  PerPlayerUpdate(Battle.P2);

  if (CheckSoundMem(Assets.CharacterSelectBgm) != 1) {
    PlaySoundMem(Assets.CharacterSelectBgm, PlayLoop, 1);
  }
}
