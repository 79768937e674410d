// The makers of every picture and sound of the game, one per catalogue entry,
// grouped by the file that draws them. A maker of a sheet receives its
// catalogue row so the sheet is exactly columns x cell width by rows x cell
// height; a maker of a whole picture chooses the size the screens need.
#pragma once

#include <vector>

#include "app/catalogue.h"
#include "tools/assetgen/canvas.h"

namespace assetgen {

inline Canvas NewSheet(const ImageEntry& e) { return Canvas(e.columns * e.cellWidth, e.rows * e.cellHeight); }
inline Rect CellRect(const ImageEntry& e, int i) {
  return {(i % e.columns) * e.cellWidth, (i / e.columns) * e.cellHeight, e.cellWidth, e.cellHeight};
}

using ImageMaker = Canvas (*)(const ImageEntry& e);

// fighters.cpp: sprite sheets, selection icons, HUD windows, name plates,
// result portraits.
Canvas MakeCharacterSheet(const ImageEntry& e);
Canvas MakeCharacterIcons(const ImageEntry& e);
Canvas MakeCharacterWindows(const ImageEntry& e);
Canvas MakeCharacterNames(const ImageEntry& e);
Canvas MakeResultCharacters(const ImageEntry& e);

// battle_ui.cpp: the battle frame, panels, gauges, digits, items, banners,
// pause menu.
Canvas MakeBattleUi(const ImageEntry& e);
Canvas MakePanels(const ImageEntry& e);
Canvas MakeHitArea(const ImageEntry& e);
Canvas MakeShadow(const ImageEntry& e);
Canvas MakeMagnum(const ImageEntry& e);
Canvas MakeItemIcons(const ImageEntry& e);
Canvas MakeItemCursor(const ImageEntry& e);
Canvas MakeHpDigits(const ImageEntry& e);
Canvas MakeSpDigits(const ImageEntry& e);
Canvas MakeSpMax(const ImageEntry& e);
Canvas MakeComboDigits(const ImageEntry& e);
Canvas MakeComboText(const ImageEntry& e);
Canvas MakeItemDigits(const ImageEntry& e);
Canvas MakeHpGauge(const ImageEntry& e);
Canvas MakeSpGauge(const ImageEntry& e);
Canvas MakeChargeGauge(const ImageEntry& e);
Canvas MakeBattleReady(const ImageEntry& e);
Canvas MakeReadyGauge(const ImageEntry& e);
Canvas MakeBattleStart(const ImageEntry& e);
Canvas MakeBattleEnd(const ImageEntry& e);
Canvas MakePauseBackground(const ImageEntry& e);
Canvas MakePauseCursor(const ImageEntry& e);

// effects.cpp: animated effects on fighters and panels.
Canvas MakeChargeEffect(const ImageEntry& e);
Canvas MakeExplosion(const ImageEntry& e);
Canvas MakeKo(const ImageEntry& e);
Canvas MakeShotDamage(const ImageEntry& e);
Canvas MakeHealEffect(const ImageEntry& e);
Canvas MakeBarrier(const ImageEntry& e);
Canvas MakePoison(const ImageEntry& e);
Canvas MakeConfusion(const ImageEntry& e);
Canvas MakePanelChange(const ImageEntry& e);
Canvas MakeHalfDamage(const ImageEntry& e);

// objects.cpp: what the specials and charged shots throw.
Canvas MakeBomb(const ImageEntry& e);
Canvas MakeLongSword(const ImageEntry& e);
Canvas MakeBlock(const ImageEntry& e);
Canvas MakeSmash(const ImageEntry& e);
Canvas MakeKogarashi(const ImageEntry& e);
Canvas MakeBambooSpear(const ImageEntry& e);
Canvas MakeMissile1(const ImageEntry& e);
Canvas MakeMissile2(const ImageEntry& e);
Canvas MakeWave(const ImageEntry& e);
Canvas MakeWideSword(const ImageEntry& e);
Canvas MakeSpecialChargeShot(const ImageEntry& e);
Canvas MakeRitasize(const ImageEntry& e);
Canvas MakeDreamSword(const ImageEntry& e);
Canvas MakeShuriken(const ImageEntry& e);

// stages.cpp: battle backgrounds.
Canvas MakeStageNormal1(const ImageEntry& e);
Canvas MakeStageNormal2(const ImageEntry& e);
Canvas MakeStageFire(const ImageEntry& e);
Canvas MakeStageWater(const ImageEntry& e);
Canvas MakeStageIron1(const ImageEntry& e);
Canvas MakeStageIron2(const ImageEntry& e);
Canvas MakeStageLight(const ImageEntry& e);
Canvas MakeStageDark(const ImageEntry& e);

// screens.cpp: title, selection and result screens.
Canvas MakeTitleBackground(const ImageEntry& e);
Canvas MakeTitleLogo(const ImageEntry& e);
Canvas MakeTitleText(const ImageEntry& e);
Canvas MakeControlSelect(const ImageEntry& e);
Canvas MakeCharacterSelect(const ImageEntry& e);
Canvas MakeSelectCursor(const ImageEntry& e);
Canvas MakeStageSelect(const ImageEntry& e);
Canvas MakeResultUi(const ImageEntry& e);
Canvas MakeResultCursor(const ImageEntry& e);
Canvas MakeResultText(const ImageEntry& e);

// sounds.cpp and music.cpp: every sound, mono, at this rate.
constexpr int SampleRate = 22050;
// The samples of a catalogue sound, by its handle name; empty when unknown.
std::vector<float> MakeSound(const char* handleName);
std::vector<float> MakeSelectMusic();
std::vector<float> MakeBattleMusic();

// Where each menu element sits, shared by the pictures and the previews.
namespace layout {
// Selection grid tile of (row, column): x = 3 + 107 column, y = 74 + 105 row;
// the cursors land in its bottom 32 px (y 146 + 105 row).
constexpr int TileX0 = 3, TileStepX = 107, TileW = 101;
constexpr int TileY0 = 74, TileStepY = 105, TileH = 104;
// Control-type boxes (x = 150 + 120 type), above the cursors at y 280.
constexpr int ControlX0 = 150, ControlStep = 120, ControlW = 100, ControlY = 150, ControlH = 126;
// Stage entries (x = 15 + 80 entry), above the stage cursor at y 168.
constexpr int StageX0 = 15, StageStep = 80, StageY = 104, StageW = 74, StageH = 60;
}  // namespace layout

// Names shown on screen.
extern const char* const CharacterNames[11];
extern const char* const ItemNames[12];

}  // namespace assetgen
