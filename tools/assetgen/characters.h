// The eleven fighters: their proportions, palettes, gear and the pose of
// every cell of their sprite sheets, and the busts used by the portraits.
//
// Sheet cells follow the animation rows of the battle: 0 stand, 1-4 hit,
// 5 down (also the flash of a paralysed fighter), 6-8 step, 9 a second stand,
// 10-14 shot, 15-19 throw, 20-29 and 30-39 the special attack and the special
// move (for Gears the two rows are the other way round).
#pragma once

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/figure.h"

namespace assetgen {

constexpr int FighterCount = 11;

// Player colours: team 0 is player 1 (red), team 1 player 2 (blue).
Color TeamColor(int team);
Color TeamDark(int team);

// Player 1's portrait window (drawn at 4, 4) and the bezel round it are cut
// away below and right of this screen point, so the SP number and the SP MAX
// badge beside the portrait never sit on them; player 2's are the mirror
// image (x = 640 - this).
constexpr float PortraitNotchX = 73;
constexpr float PortraitNotchY = 38;

// True for the fighters on the large 300 x 240 cells.
bool IsLargeFighter(int character);

// Where the feet of a fighter stand inside its cell, and its scale there.
Vec CellAnchor(int character);
float CellScale(int character);

// The pose of one cell.
Pose CellPose(int character, int cell);

// Paints one sheet cell into the rectangle (its top-left is the cell's).
void PaintFighterCell(Canvas& canvas, Rect cell, int character, int team, int cellIndex);

// Paints the fighter standing with its feet at anchor, at a scale, with an
// expression: the portraits and icons.
void PaintFighterBust(Canvas& canvas, Rect clip, int character, int team, Face face, Vec anchor,
                      float scale, bool victory = false);

// Where the head centre of the standing figure lies from its feet, in figure
// units (x forward, y down).
Vec HeadOffset(int character);

// Height of the standing figure from the feet to the top of the head, in
// figure units.
float FigureHeight(int character);

// The character's shot and aura colour.
Color EnergyColor(int character);

}  // namespace assetgen
