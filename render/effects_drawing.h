// Projectiles and effects of the battle picture, each painted at its layer.
#pragma once

// Special-attack missiles, then blades (under the fighters).
void DrawMissilesAndBlades();
// Long swords, bombs, punches, bamboo spears, falling missiles, slashes,
// special charge shots, waves, dream swords, shuriken.
void DrawProjectiles();
// Barrier, ailments, healing, charge and shot-hit effects, block sparks,
// panel explosions and whirlwinds, knock-out fragments, damage halving.
void DrawEffects();
