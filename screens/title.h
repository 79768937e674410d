// The title screen: the title picture, a blinking prompt and the version
// label; Space or X on the shared menu input leaves for the selection screen.
#pragma once

// Every frame of the Title scene, also while fading.
void TitleDraw();
// Only once the fade-in is over.
void TitleInput();
