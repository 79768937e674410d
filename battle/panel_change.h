// The panel-change effect that every change of a panel's kind or owner plays:
// an 11-cell animation and, in its falling form, a new panel dropping into
// place. The panel timers step the cells; the item that started the effect
// applies the change once the cells reach 10.
#pragma once

// Falling form (holy panel, panel steal, panel return): the new panel starts
// high above its place. The panel-change sound 1 plays when `sound` is true;
// each caller knows when its own start may be heard.
void StartFallingPanel(int row, int column, bool sound);

// One frame of the fall, advanced by the fighter that started it: the panel
// drops 30 px (not while paused) and, until it has landed, the animation
// waits at its fourth cell. A landed panel showing the fifth cell plays the
// panel-change sound 2.
void AdvanceFallingPanel(int row, int column);

// Flash form (dark, magma, aqua, iron panels): no fall, the animation starts
// at its sixth cell, with the panel-change sound 2 while the fight runs.
void StartFlashPanel(int row, int column);
