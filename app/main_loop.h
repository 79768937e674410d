// The program: one loop, one pass per displayed frame, a scene machine joined
// by fades through black or white.
#pragma once

// The game's entry: starts the platform, runs the loop until the window is
// closed, shuts down. -1 when the platform cannot start, else 0.
int RunGame();

// The loop in pieces, for the game and for the headless driver.
// GameStart: the start-up steps; false when the loop must not run (the
// platform failed, sets *exitCode to -1; or the window was closed at once).
bool GameStart(int* exitCode);
// One pass; false when the loop must end.
bool RunPass();
void GameEnd();

// The Boot scene: loading text, then the whole catalogue, then the title.
void BootScene();

// Once per pass after the scene: fade, transition, input types, panel timers.
void RunFadeStep();

// Sets both fighters' inputType from their activeControlType.
void AssignInputTypes();
