// Per-panel timers (whirlwinds, bursts, panel changes, block sparks), run
// once per pass of the main loop while the battle is not paused.
#pragma once

void PanelTimers();
