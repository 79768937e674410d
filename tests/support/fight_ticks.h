// Driving a set-up fight frame by frame through the real fighter update, for
// the tests of specials and items: ticks as the main loop runs them, panels
// found by a mark, and the sounds played, told apart by handle.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "battle/state/battle_state.h"

namespace fightticks {

// One battle frame as the main loop runs it: the frame counter moves on, the
// fighter update and the panel timers run, and the controller read that
// follows ages the buttons still held.
void Tick(int n = 1);

// Runs frames until pred holds after one, at most max frames; the number of
// frames run, or -1.
int TickUntil(int max, const std::function<bool()>& pred);

// A button pressed for one frame: the press is seen by that frame's input
// step, and the button is up again afterwards.
void Tap(Fighter& f, int button);

using Panels = std::vector<std::pair<int, int>>;

// The playable panels (row, column), row by row, where a field holds a value.
Panels PanelsWith(int32_t Panel::*field, int32_t value = 1);

// Every asset handle made distinct and call recording started afresh, so the
// sounds played can be counted by handle.
void RecordSounds();
int Sounds(int32_t handle);

}  // namespace fightticks
