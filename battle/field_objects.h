// Blocks standing on panels: their rise, lifetime, blink, slide and removal.
#pragma once

void FieldObjectLifetimes();
void SlideFieldObjects();
void RemoveDeadFieldObjects();
