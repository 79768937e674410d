#include "screens/title.h"

#include "app/catalogue.h"
#include "app/shell_state.h"
#include "platform/platform.h"

void TitleDraw() {
  DrawGraph(0, 0, Assets.TitleBackgroundImage, 1);
  DrawGraph(0, 0, Assets.TitleLogoImage, 1);

  // The prompt shows for 29 frames and hides for 32: a period of 61 frames.
  Shell.TitleBlinkCounter += 1;
  if (Shell.TitleBlinkCounter < 30) {
    DrawGraph(181, 360, Assets.TitleTextImage, 1);
  } else if (Shell.TitleBlinkCounter > 60) {
    Shell.TitleBlinkCounter = 0;
  }

  SetFontSize(15);
  DrawString(580, 465, "Ver 1", Shell.ColorWhite);
}

void TitleInput() {
  ReadMenuInput();
  // Space (pad button 10) or X (pad button 2) confirms.
  if (Shell.MenuPressed & (0x2000 | 0x20)) {
    Shell.FadeOutRequest = 1;
    PlaySoundMem(Assets.DecideSound, PlayBack, 1);
  }
}
