// Blocks standing on panels: their rise, lifetime, blink, slide and removal.
// A block keeps fighters from stepping onto its panel, soaks up shots (the
// block step of the hits), slides along its row when punched, and explodes
// under a fighter who ends up on its panel.
#pragma once

#include <cstdint>

// Places a new block on a panel in the first free record, rising from cell
// 0. False when all 40 records are in use.
bool PlaceBlock(int32_t row, int32_t column);

// Rise, lifetime, blink and the crush under a fighter, then the panels'
// objectHere flags. Every frame while not paused.
void FieldObjectLifetimes();

// Blocks pushed by a punch slide 20 px a frame until another block or the
// border stops them. While not paused and no darkening is in force.
void SlideFieldObjects();

// Frees every record whose durability is gone.
void RemoveDeadFieldObjects();
