// The layers of the battle picture that the battle screen paints itself:
// stage, veil, panels, shadows, fighters among the blocks, banners and the
// pause overlay. Only the battle screen and its tests include this.
#pragma once

#include <cstdint>

#include "platform/platform.h"

struct Fighter;

// Stage background of the running battle (battleStage), with its scrolling.
void DrawStageBackground();
// Black veil over the background while a darkening is in force.
void DrawDarkeningVeil();
// The 18 playable panels, top row first, with their highlight, panel-change
// effect and target cursor.
void DrawPanels();
// Player 1's shadow, then player 2's.
void DrawShadows();
// Both fighters and the blocks, what stands further back first.
void DrawFightersAndFieldObjects();
// One fighter's sprite; player is 1 or 2.
void DrawFighterSprite(const Fighter& f, int player);
// The sheet cell a fighter shows this frame (paralysed pose or animation);
// character and action must be in range.
int32_t FighterSheetCell(const Fighter& f);
// Ready, start and end banners by battle phase.
void DrawPhaseBanners();
// The pause menu over the whole picture, while paused.
void DrawPauseOverlay();

// Half-transparent draws: the blend is set for the one draw and put back to
// none right after, so nothing else is ever drawn blended by accident.
constexpr int HalfAlpha = 127;

inline void BeginAlpha(int value) { SetDrawBlendMode(BlendAlpha, value); }
inline void EndAlpha() { SetDrawBlendMode(BlendNone, 0); }
