// Every image and sound of the game: where it lives, how it is cut into
// cells, and the handle that keeps it. Everything is loaded once, in the first
// pass of the boot scene, in the order of the tables below; loading of a kind
// (images, sounds) stops at its first failure and the game runs on with what
// it has.
#pragma once

#include <cstdint>

constexpr int CharacterCount = 11;
constexpr int CharacterSheetCells = 40;

// One handle per image, one array of cell handles per cut sheet (cells row by
// row from the top-left), one handle per sound. Never-loaded handles stay 0.
struct AssetHandles {
  int32_t TitleBackgroundImage;
  int32_t TitleLogoImage;
  int32_t TitleTextImage;
  int32_t ControlSelectImage;
  int32_t CharacterSelectImage;
  int32_t SelectCursorImages[3];
  int32_t CharacterIconImages[30];
  int32_t StageSelectImage;
  int32_t BattleUiImage;
  int32_t PanelImages[12];
  int32_t HitAreaImage;
  int32_t BattleReadyImage;
  int32_t ReadyGaugeImage;
  int32_t BattleStartImage;
  int32_t BattleEndImage;
  int32_t CharacterWindowImages[84];
  int32_t CharacterNameImages[28];
  int32_t ShadowImage;
  int32_t ItemIconImages[36];
  int32_t ItemCursorImage;
  int32_t MagnumImage;
  int32_t CharacterSheets[CharacterCount][2][CharacterSheetCells];  // [CharacterId][sheet][cell]
  int32_t ChargeEffectImages[18];
  int32_t ExplosionImages[14];
  int32_t KoImages[3];
  int32_t ShotDamageImages[5];
  int32_t HealEffectImages[8];
  int32_t BarrierImages[5];
  int32_t PoisonEffectImages[5];
  int32_t ConfusionEffectImages[5];
  int32_t PanelChangeEffectImages[11];
  int32_t HalfDamageEffectImages[8];
  int32_t BombImages[4];
  int32_t LongSwordImages[4];
  int32_t BlockImages[10];
  int32_t SmashImages[2];
  int32_t KogarashiImages[3];
  int32_t BambooSpearImage;
  int32_t Missile1Images[2];
  int32_t Missile2Images[2];
  int32_t WaveImages[8];
  int32_t WideSwordImages[4];
  int32_t SpecialChargeShotImages[4];
  int32_t RitasizeImages[16];
  int32_t DreamSwordImages[4];
  int32_t ShurikenImages[6];
  int32_t HpDigitImages[10];
  int32_t SpDigitImages[10];
  int32_t SpMaxImages[2];
  int32_t ComboDigitImages[10];
  int32_t ComboTextImage;
  int32_t ItemDigitImages[10];
  int32_t HpGaugeImage;
  int32_t SpGaugeImage;
  int32_t ChargeGaugeImages[3];
  int32_t PauseBackgroundImage;
  int32_t PauseCursorImages[3];
  int32_t StageNormal1Image;
  int32_t StageNormal2Image;
  int32_t StageFireImages[12];
  int32_t StageWaterImages[6];
  int32_t StageIron1Image;
  int32_t StageIron2Image;
  int32_t StageLightImage;
  int32_t StageDarkImage;
  int32_t ResultUiImage;
  int32_t ResultCursorImages[3];
  int32_t ResultTextImages[3];
  int32_t ResultCharacterImages[28];

  int32_t DecideSound;
  int32_t CancelSound;
  int32_t SelectSound;
  int32_t ShotSound;
  int32_t ChargeSound;
  int32_t ChargeCompleteSound;
  int32_t ChargeShotSound;
  int32_t ExplosionSound;
  int32_t KoSound;
  int32_t NgSound;
  int32_t SlashSound;
  int32_t PanelChange1Sound;
  int32_t PanelChange2Sound;
  int32_t DarkenSound;
  int32_t BombShotSound;
  int32_t BattleStartSound;
  int32_t BarrierSound;
  int32_t HealSound;
  int32_t ItemSwitchSound;
  int32_t TornadoSound;
  int32_t CounterSound;
  int32_t MissileLaunchSound;
  int32_t CannonReadySound;
  int32_t CannonFireSound;
  int32_t RushSound;
  int32_t PunchSound;
  int32_t CharacterSelectBgm;
  int32_t MainBgm;
};

extern AssetHandles Assets;

// One row of the image table. cells == 0 means a whole image (LoadGraph);
// otherwise the file is cut into cells = columns x rows cells of cellWidth x
// cellHeight (LoadDivGraph).
struct ImageEntry {
  const char* path;
  const char* handleName;
  int32_t cells, columns, rows, cellWidth, cellHeight;
};

struct SoundEntry {
  const char* path;
  const char* handleName;
};

constexpr int CatalogueImageCount = 90;
constexpr int CatalogueSoundCount = 28;
extern const ImageEntry CatalogueImages[CatalogueImageCount];
extern const SoundEntry CatalogueSounds[CatalogueSoundCount];

// Where the handle(s) of a catalogue entry are stored in Assets.
int32_t* ImageHandleSlot(int index);
int32_t* SoundHandleSlot(int index);

// Loads all images, then all sounds, in catalogue order. Returns 0, or -1 when
// the last sound load failed (the caller ignores it).
int LoadCatalogue();
