// Globals of the program shell: the scene machine, the fade, the colours and
// the shared menu input of the title, selection and result screens.
#pragma once

#include <cstdint>

enum SceneId : int32_t { SceneBoot = 0, SceneTitle = 1, SceneSelect = 2, SceneBattle = 3, SceneResult = 4 };

struct ShellState {
  int32_t CurrentScene;    // SceneId
  int32_t FadeAlpha;       // 0 clear .. 255 opaque
  int32_t FadeOutRequest;  // 1 asks for a fade-out followed by the transition
  int32_t BootPassCount;
  int32_t ColorWhite;
  int32_t ColorBlack;
  int32_t ColorRed;
  int32_t ColorBlue;
  int32_t TitleBlinkCounter;  // never reset: the blink phase carries over between visits
  int32_t MenuButtons;        // keyboard and pad 1 read together
  int32_t MenuPressed;        // bits down now and not at the previous menu read
};

extern ShellState Shell;

void ResetShellState();

// Reads the shared menu input: keyboard and pad 1 together.
void ReadMenuInput();
