// Each player's virtual controller: twelve buttons with held flags and hold
// counts, fed by the player's device and by virtual presses (the computer
// opponent and the confusion status write cpuPress).
#pragma once

#include "battle/state/fighter.h"

// Reads the fighter's device once and updates every button. Called by the
// main loop for player 1, then player 2, while the screen is not fading.
void ReadVirtualController(Fighter& f);

// Releases every button and virtual press (scene transitions, end of
// confusion). Raw bits and the input type stay, so a key still held does not
// become a new edge, while its hold count restarts at 1 on the next read.
void ClearVirtualController(Fighter& f);

// The random walk of a confused fighter: now and then a new direction, each
// press held for two frames.
void ConfusionPresses(Fighter& f);
