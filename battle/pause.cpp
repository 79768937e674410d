#include "battle/pause.h"

#include "app/catalogue.h"
#include "app/shell_state.h"
#include "battle/state/battle_state.h"
#include "platform/platform.h"

namespace {

constexpr int EntryCount = 3;  // resume, to the selection screen, to the title
constexpr int MenuTopY = 169;
constexpr int MenuEntrySpacing = 58;

// The watcher's buttons on the shared menu input.
constexpr int WatcherStart = PadButton(10);
constexpr int WatcherConfirm = PadButton(3);
constexpr int WatcherCancel = PadButton(9);

void PlayIfSilent(int32_t sound) {
  if (CheckSoundMem(sound) == 0) PlaySoundMem(sound, PlayBack);
}

void TogglePause() {
  if (!Battle.paused) {
    Battle.paused = 1;
    PlayIfSilent(Assets.DecideSound);
  } else {
    Battle.paused = 0;
    Battle.pauseCursor = 0;
    PlayIfSilent(Assets.CancelSound);
  }
}

void MoveCursor(int delta) {
  Battle.pauseCursor = (Battle.pauseCursor + delta + EntryCount) % EntryCount;
  PlaySoundMem(Assets.SelectSound, PlayBack);
}

// Entry 0 resumes; the others fade out, and the menu stays open until the
// transition leaves the battle.
void Confirm() {
  if (Battle.pauseCursor == 0) {
    Battle.paused = 0;
  } else {
    Shell.FadeOutRequest = 1;
  }
  PlayIfSilent(Assets.DecideSound);
}

void Cancel() {
  Battle.paused = 0;
  Battle.pauseCursor = 0;
  PlayIfSilent(Assets.CancelSound);
}

void PlaceCursor() { Battle.menuCursorY = MenuTopY + MenuEntrySpacing * Battle.pauseCursor; }

}  // namespace

void PauseControl(Fighter& f) {
  if (Pressed(f, ButtonStart)) TogglePause();

  if (Battle.paused && f.activeControlType != Cpu) {
    if (Pressed(f, ButtonUp)) {
      MoveCursor(-1);
    } else if (Pressed(f, ButtonDown)) {
      MoveCursor(1);
    }

    // Keyboard players confirm with A and cancel with Select, pad players
    // with C and B. A confused player has neither.
    int confirm = -1;
    int cancel = -1;
    if (f.activeControlType == Keyboard) {
      confirm = ButtonA;
      cancel = ButtonSelect;
    } else if (f.activeControlType == Pad) {
      confirm = ButtonC;
      cancel = ButtonB;
    }
    if (confirm >= 0 && Pressed(f, confirm)) {
      Confirm();
    } else if (cancel >= 0 && Pressed(f, cancel)) {
      Cancel();
    }
  }

  PlaceCursor();
}

void WatcherPauseControl() {
  ReadMenuInput();
  const int32_t pressed = Shell.MenuPressed;

  if (pressed & WatcherStart) TogglePause();

  if (Battle.paused) {
    if (pressed & PadUp) {
      MoveCursor(-1);
    } else if (pressed & PadDown) {
      MoveCursor(1);
    }
    if (pressed & WatcherConfirm) {
      Confirm();
    } else if (pressed & WatcherCancel) {
      Cancel();
    }
  }

  PlaceCursor();
}
