// Drawing of the selection screen: the character grid with both icons, the
// control-type or stage panel under the overlay alpha, and the cursors.
#pragma once

void SelectDraw();
