// One cell of the 5 x 8 panel grid (3 x 6 playable panels inside a border of
// sentinel cells). Attacks never test shapes against each other: they write
// marks into the panels they cover, and the hit and block steps read them.
#pragma once

#include <cstdint>

constexpr int GridRows = 5;     // rows 0 and 4 are the border
constexpr int GridColumns = 8;  // columns 0 and 7 are the border

struct Panel {
  int32_t left;         // left x of the cell
  int32_t top;          // top y of the cell
  int32_t image;        // PanelImages cell = 2 x kind + ownerShown; -1 on the border
  int32_t burstActive;  // explosion effect running on the panel
  int32_t burstFrame;   // explosion cell; -1 when idle
  int32_t effectX;
  int32_t effectY;
  int32_t warning;      // an attack is about to strike the panel
  int32_t changeActive; // panel-change effect running
  int32_t changeCell;   // 0..10
  int32_t changeX;
  int32_t dropY;
  int32_t stealFrames;
  int32_t stolen;
  int32_t ownerShown;   // owner used for the image, 0 or 1 (blinks)
  int32_t trueOwner;    // owner a stolen panel returns to
  int32_t occupant;     // 0 none, 1 player 1, 2 player 2
  int32_t stealBlink;
  int32_t objectHere;   // a field object stands on the panel
  int32_t punchPush;
  int32_t shotMark;
  int32_t chargeShotMark;
  int32_t bombBlastMark;
  int32_t punchMark;
  int32_t itemBombMark;
  int32_t specialMoveMark;
  int32_t panelDropMark;
  int32_t whirlwindOn;
  int32_t whirlwindCell;
  int32_t whirlwindX;
  int32_t whirlwindY;
  int32_t whirlwindMark;
  int32_t whirlwindFrames;
  int32_t blastMark;
  int32_t cursorMark;
  int32_t missileMark;
  int32_t cannonMark;
  int32_t bladeMark;  // owner's side 1 or 2
  int32_t waveMark;   // owner's side 1 or 2
  int32_t slashMark;  // owner's side 1 or 2
  int32_t sliceMark;
};
static_assert(sizeof(Panel) == 41 * sizeof(int32_t), "a panel has 41 fields");
