/*
 * Loads every image and sound of the game into the one global Assets record, driven by two tables.
 * Each row of CatalogueImages gives a file and, for a cut sheet, its cell grid. ImageHandleSlot
 * maps the same row index to where that row's handle or handles go in Assets, and CatalogueSounds
 * and SoundHandleSlot pair up the same way. LoadCatalogue walks the image rows in order between
 * BeginGraphLoads and EndGraphLoads, then walks the sound rows, writing each handle through its
 * slot. The tables and the slot lists are tied only by index, so they must stay in the same order,
 * row for row.
 */
#include "app/catalogue.h"

#include "platform/platform.h"

// Has static storage, so every handle starts at 0 and stays 0 unless LoadCatalogue stores a result
// into it.
AssetHandles Assets;

// The largest sheet of the catalogue (the character windows) has 84 cells.
constexpr int MaxSheetCells = 84;

// Row i is read together with ImageHandleSlot(i), and handleName spells the Assets member that
// slot points into. Zero cells means one whole picture. Otherwise cells must equal columns times
// rows, must not exceed MaxSheetCells, and must not exceed the length of the Assets array. For
// example, the character window row cuts 14 columns by 6 rows of 89 x 59 pixels into 84 handles,
// filling CharacterWindowImages[0..83] row by row. Each character has two 40-cell sheets of 10 x 4
// cells.
const ImageEntry CatalogueImages[CatalogueImageCount] = {
    {"画像/タイトル画面/タイトル画面(背景).png", "TitleBackgroundImage", 0, 0, 0, 0, 0},  // 1
    {"画像/タイトル画面/タイトルロゴ.png", "TitleLogoImage", 0, 0, 0, 0, 0},  // 2
    {"画像/タイトル画面/タイトル画面(文字).png", "TitleTextImage", 0, 0, 0, 0, 0},  // 3
    {"画像/キャラセレクト画面/操作セレクト.png", "ControlSelectImage", 0, 0, 0, 0, 0},  // 4
    {"画像/キャラセレクト画面/キャラセレクト.png", "CharacterSelectImage", 0, 0, 0, 0, 0},  // 5
    {"画像/キャラセレクト画面/カーソル.png", "SelectCursorImages", 3, 3, 1, 50, 32},  // 6
    {"画像/キャラセレクト画面/アイコン(キャラ).png", "CharacterIconImages", 30, 15, 2, 313, 193},  // 7
    {"画像/キャラセレクト画面/ステージセレクト.png", "StageSelectImage", 0, 0, 0, 0, 0},  // 8
    {"画像/戦闘画面/UI.png", "BattleUiImage", 0, 0, 0, 0, 0},  // 9
    {"画像/戦闘画面/パネル.png", "PanelImages", 12, 2, 6, 96, 72},  // 10
    {"画像/戦闘画面/判定.png", "HitAreaImage", 0, 0, 0, 0, 0},  // 11
    {"画像/戦闘画面/戦闘準備.png", "BattleReadyImage", 0, 0, 0, 0, 0},  // 12
    {"画像/戦闘画面/戦闘準備(3秒ゲージ).png", "ReadyGaugeImage", 0, 0, 0, 0, 0},  // 13
    {"画像/戦闘画面/戦闘開始.png", "BattleStartImage", 0, 0, 0, 0, 0},  // 14
    {"画像/戦闘画面/戦闘終了.png", "BattleEndImage", 0, 0, 0, 0, 0},  // 15
    {"画像/戦闘画面/キャラウィンドウ.png", "CharacterWindowImages", 84, 14, 6, 89, 59},  // 16
    {"画像/戦闘画面/キャラネーム.png", "CharacterNameImages", 28, 14, 2, 173, 18},  // 17
    {"画像/戦闘画面/影.png", "ShadowImage", 0, 0, 0, 0, 0},  // 18
    {"画像/戦闘画面/アイテムアイコン.png", "ItemIconImages", 36, 12, 3, 50, 50},  // 19
    {"画像/戦闘画面/アイテムカーソル.png", "ItemCursorImage", 0, 0, 0, 0, 0},  // 20
    {"画像/その他/マグナム.png", "MagnumImage", 0, 0, 0, 0, 0},  // 21
    {"画像/キャラ/ジョン・ドゥ1_1.png", "CharacterSheets[0][0]", 40, 10, 4, 180, 144},  // 22
    {"画像/キャラ/ジョン・ドゥ1_2.png", "CharacterSheets[0][1]", 40, 10, 4, 180, 144},  // 23
    {"画像/キャラ/ナックロウ1_1.png", "CharacterSheets[1][0]", 40, 10, 4, 180, 144},  // 24
    {"画像/キャラ/ナックロウ1_2.png", "CharacterSheets[1][1]", 40, 10, 4, 180, 144},  // 25
    {"画像/キャラ/かぐや1_1.png", "CharacterSheets[2][0]", 40, 10, 4, 180, 144},  // 26
    {"画像/キャラ/かぐや1_2.png", "CharacterSheets[2][1]", 40, 10, 4, 180, 144},  // 27
    {"画像/キャラ/マグナリアン1_1.png", "CharacterSheets[3][0]", 40, 10, 4, 180, 144},  // 28
    {"画像/キャラ/マグナリアン1_2.png", "CharacterSheets[3][1]", 40, 10, 4, 180, 144},  // 29
    {"画像/キャラ/Mk-21_1.png", "CharacterSheets[4][0]", 40, 10, 4, 180, 144},  // 30
    {"画像/キャラ/Mk-21_2.png", "CharacterSheets[4][1]", 40, 10, 4, 180, 144},  // 31
    {"画像/キャラ/素体くん1_1.png", "CharacterSheets[5][0]", 40, 10, 4, 180, 144},  // 32
    {"画像/キャラ/素体くん1_2.png", "CharacterSheets[5][1]", 40, 10, 4, 180, 144},  // 33
    {"画像/キャラ/グンマー1_1.png", "CharacterSheets[6][0]", 40, 10, 4, 180, 144},  // 34
    {"画像/キャラ/グンマー1_2.png", "CharacterSheets[6][1]", 40, 10, 4, 180, 144},  // 35
    {"画像/キャラ/ギアーズ1_1.png", "CharacterSheets[7][0]", 40, 10, 4, 300, 240},  // 36
    {"画像/キャラ/ギアーズ1_2.png", "CharacterSheets[7][1]", 40, 10, 4, 300, 240},  // 37
    {"画像/キャラ/剛1_1.png", "CharacterSheets[8][0]", 40, 10, 4, 300, 240},  // 38
    {"画像/キャラ/剛1_2.png", "CharacterSheets[8][1]", 40, 10, 4, 300, 240},  // 39
    {"画像/キャラ/仕事忍1_1.png", "CharacterSheets[9][0]", 40, 10, 4, 180, 144},  // 40
    {"画像/キャラ/仕事忍1_2.png", "CharacterSheets[9][1]", 40, 10, 4, 180, 144},  // 41
    {"画像/キャラ/圧縮形式1_1.png", "CharacterSheets[10][0]", 40, 10, 4, 180, 144},  // 42
    {"画像/キャラ/圧縮形式1_2.png", "CharacterSheets[10][1]", 40, 10, 4, 180, 144},  // 43
    {"画像/エフェクト/チャージエフェクト.png", "ChargeEffectImages", 18, 6, 3, 140, 140},  // 44
    {"画像/エフェクト/爆発.png", "ExplosionImages", 14, 7, 2, 88, 88},  // 45
    {"画像/エフェクト/KO.png", "KoImages", 3, 3, 1, 40, 40},  // 46
    {"画像/エフェクト/ショットダメージ.png", "ShotDamageImages", 5, 5, 1, 50, 50},  // 47
    {"画像/エフェクト/HP回復.png", "HealEffectImages", 8, 8, 1, 96, 120},  // 48
    {"画像/エフェクト/バリア.png", "BarrierImages", 5, 5, 1, 130, 130},  // 49
    {"画像/エフェクト/毒.png", "PoisonEffectImages", 5, 5, 1, 100, 90},  // 50
    {"画像/エフェクト/混乱.png", "ConfusionEffectImages", 5, 5, 1, 100, 90},  // 51
    {"画像/エフェクト/パネル変更.png", "PanelChangeEffectImages", 11, 11, 1, 120, 75},  // 52
    {"画像/エフェクト/ダメージ半減.png", "HalfDamageEffectImages", 8, 8, 1, 96, 120},  // 53
    {"画像/その他/爆弾.png", "BombImages", 4, 4, 1, 40, 40},  // 54
    {"画像/その他/ロングソード.png", "LongSwordImages", 4, 4, 1, 240, 60},  // 55
    {"画像/その他/ブロック.png", "BlockImages", 10, 10, 1, 80, 104},  // 56
    {"画像/その他/スマッシュ.png", "SmashImages", 2, 2, 1, 256, 120},  // 57
    {"画像/その他/コガラシ.png", "KogarashiImages", 3, 3, 1, 72, 120},  // 58
    {"画像/その他/竹槍.png", "BambooSpearImage", 0, 0, 0, 0, 0},  // 59
    {"画像/その他/ミサイル1.png", "Missile1Images", 2, 1, 2, 92, 16},  // 60
    {"画像/その他/ミサイル2.png", "Missile2Images", 2, 2, 1, 74, 74},  // 61
    {"画像/その他/ウェーブ.png", "WaveImages", 8, 8, 1, 80, 88},  // 62
    {"画像/その他/ワイドソード.png", "WideSwordImages", 4, 4, 1, 95, 172},  // 63
    {"画像/その他/チャージショット(特殊).png", "SpecialChargeShotImages", 4, 4, 1, 50, 50},  // 64
    {"画像/その他/リタサイズ.png", "RitasizeImages", 16, 4, 4, 176, 64},  // 65
    {"画像/その他/ドリームソード.png", "DreamSwordImages", 4, 4, 1, 192, 180},  // 66
    {"画像/その他/手裏剣.png", "ShurikenImages", 6, 6, 1, 96, 33},  // 67
    {"画像/戦闘画面/数字(体力).png", "HpDigitImages", 10, 10, 1, 20, 27},  // 68
    {"画像/戦闘画面/数字(SP).png", "SpDigitImages", 10, 10, 1, 11, 15},  // 69
    {"画像/戦闘画面/SPMAX.png", "SpMaxImages", 2, 2, 1, 48, 17},  // 70
    {"画像/戦闘画面/数字(コンボ).png", "ComboDigitImages", 10, 10, 1, 30, 40},  // 71
    {"画像/戦闘画面/文字(コンボ).png", "ComboTextImage", 0, 0, 0, 0, 0},  // 72
    {"画像/戦闘画面/数字(アイテム).png", "ItemDigitImages", 10, 10, 1, 25, 25},  // 73
    {"画像/戦闘画面/HPゲージ.png", "HpGaugeImage", 0, 0, 0, 0, 0},  // 74
    {"画像/戦闘画面/SPゲージ.png", "SpGaugeImage", 0, 0, 0, 0, 0},  // 75
    {"画像/戦闘画面/ctg.png", "ChargeGaugeImages", 3, 3, 1, 50, 7},  // 76
    {"画像/戦闘画面/ポーズ画面(背景).png", "PauseBackgroundImage", 0, 0, 0, 0, 0},  // 77
    {"画像/戦闘画面/ポーズ画面(カーソル).png", "PauseCursorImages", 3, 1, 3, 236, 58},  // 78
    {"画像/ステージ/普1.png", "StageNormal1Image", 0, 0, 0, 0, 0},  // 79
    {"画像/ステージ/普2.png", "StageNormal2Image", 0, 0, 0, 0, 0},  // 80
    {"画像/ステージ/炎.png", "StageFireImages", 12, 4, 3, 640, 480},  // 81
    {"画像/ステージ/水.png", "StageWaterImages", 6, 3, 2, 640, 480},  // 82
    {"画像/ステージ/鉄1.png", "StageIron1Image", 0, 0, 0, 0, 0},  // 83
    {"画像/ステージ/鉄2.png", "StageIron2Image", 0, 0, 0, 0, 0},  // 84
    {"画像/ステージ/光.png", "StageLightImage", 0, 0, 0, 0, 0},  // 85
    {"画像/ステージ/闇.png", "StageDarkImage", 0, 0, 0, 0, 0},  // 86
    {"画像/リザルト画面/リザルト(UI).png", "ResultUiImage", 0, 0, 0, 0, 0},  // 87
    {"画像/リザルト画面/リザルト(カーソル).png", "ResultCursorImages", 3, 1, 3, 236, 58},  // 88
    {"画像/リザルト画面/リザルト(文字).png", "ResultTextImages", 3, 1, 3, 216, 40},  // 89
    {"画像/リザルト画面/リザルト(キャラ).png", "ResultCharacterImages", 28, 14, 2, 450, 450},  // 90
};

// Row i's handle is stored through SoundHandleSlot(i), so adding or moving a sound means changing
// both lists at the same place; the two music tracks come last, after the effects.
const SoundEntry CatalogueSounds[CatalogueSoundCount] = {
    {"音楽/SE/決定.wav", "DecideSound"},
    {"音楽/SE/キャンセル.wav", "CancelSound"},
    {"音楽/SE/セレクト.wav", "SelectSound"},
    {"音楽/SE/ショット.wav", "ShotSound"},
    {"音楽/SE/チャージ.wav", "ChargeSound"},
    {"音楽/SE/チャージ完了.wav", "ChargeCompleteSound"},
    {"音楽/SE/チャージショット.wav", "ChargeShotSound"},
    {"音楽/SE/爆発.wav", "ExplosionSound"},
    {"音楽/SE/KO.wav", "KoSound"},
    {"音楽/SE/NG.wav", "NgSound"},
    {"音楽/SE/斬撃.wav", "SlashSound"},
    {"音楽/SE/パネルチェンジ1.wav", "PanelChange1Sound"},
    {"音楽/SE/パネルチェンジ2.wav", "PanelChange2Sound"},
    {"音楽/SE/暗転.wav", "DarkenSound"},
    {"音楽/SE/ボムショット.wav", "BombShotSound"},
    {"音楽/SE/戦闘開始.wav", "BattleStartSound"},
    {"音楽/SE/バリア発動.wav", "BarrierSound"},
    {"音楽/SE/回復.wav", "HealSound"},
    {"音楽/SE/アイテム切替.wav", "ItemSwitchSound"},
    {"音楽/SE/竜巻.wav", "TornadoSound"},
    {"音楽/SE/カウンター.wav", "CounterSound"},
    {"音楽/SE/ミサイル発射.wav", "MissileLaunchSound"},
    {"音楽/SE/キャノン構え.wav", "CannonReadySound"},
    {"音楽/SE/キャノン発射.wav", "CannonFireSound"},
    {"音楽/SE/突進.wav", "RushSound"},
    {"音楽/SE/パンチ.wav", "PunchSound"},
    {"音楽/BGM/CharacterSelect.wav", "CharacterSelectBgm"},
    {"音楽/BGM/Main.wav", "MainBgm"},
};

// Gives the address where image row index's handles are written: a single int32_t for a whole
// picture, or the first element of the matching Assets array for a cut sheet, which LoadCatalogue
// then fills with the row's cells entries.
int32_t* ImageHandleSlot(int index) {
  // Built once, on the first call, from addresses into the global Assets. An array gives its first
  // element, and CharacterSheets[c][s] gives its 40-cell row. The order must match CatalogueImages
  // exactly: a shifted entry would send a sheet's handles into the wrong member, or write a whole
  // sheet of cells starting at a single handle.
  static int32_t* const slots[CatalogueImageCount] = {
      &Assets.TitleBackgroundImage,
      &Assets.TitleLogoImage,
      &Assets.TitleTextImage,
      &Assets.ControlSelectImage,
      &Assets.CharacterSelectImage,
      Assets.SelectCursorImages,
      Assets.CharacterIconImages,
      &Assets.StageSelectImage,
      &Assets.BattleUiImage,
      Assets.PanelImages,
      &Assets.HitAreaImage,
      &Assets.BattleReadyImage,
      &Assets.ReadyGaugeImage,
      &Assets.BattleStartImage,
      &Assets.BattleEndImage,
      Assets.CharacterWindowImages,
      Assets.CharacterNameImages,
      &Assets.ShadowImage,
      Assets.ItemIconImages,
      &Assets.ItemCursorImage,
      &Assets.MagnumImage,
      Assets.CharacterSheets[0][0],
      Assets.CharacterSheets[0][1],
      Assets.CharacterSheets[1][0],
      Assets.CharacterSheets[1][1],
      Assets.CharacterSheets[2][0],
      Assets.CharacterSheets[2][1],
      Assets.CharacterSheets[3][0],
      Assets.CharacterSheets[3][1],
      Assets.CharacterSheets[4][0],
      Assets.CharacterSheets[4][1],
      Assets.CharacterSheets[5][0],
      Assets.CharacterSheets[5][1],
      Assets.CharacterSheets[6][0],
      Assets.CharacterSheets[6][1],
      Assets.CharacterSheets[7][0],
      Assets.CharacterSheets[7][1],
      Assets.CharacterSheets[8][0],
      Assets.CharacterSheets[8][1],
      Assets.CharacterSheets[9][0],
      Assets.CharacterSheets[9][1],
      Assets.CharacterSheets[10][0],
      Assets.CharacterSheets[10][1],
      Assets.ChargeEffectImages,
      Assets.ExplosionImages,
      Assets.KoImages,
      Assets.ShotDamageImages,
      Assets.HealEffectImages,
      Assets.BarrierImages,
      Assets.PoisonEffectImages,
      Assets.ConfusionEffectImages,
      Assets.PanelChangeEffectImages,
      Assets.HalfDamageEffectImages,
      Assets.BombImages,
      Assets.LongSwordImages,
      Assets.BlockImages,
      Assets.SmashImages,
      Assets.KogarashiImages,
      &Assets.BambooSpearImage,
      Assets.Missile1Images,
      Assets.Missile2Images,
      Assets.WaveImages,
      Assets.WideSwordImages,
      Assets.SpecialChargeShotImages,
      Assets.RitasizeImages,
      Assets.DreamSwordImages,
      Assets.ShurikenImages,
      Assets.HpDigitImages,
      Assets.SpDigitImages,
      Assets.SpMaxImages,
      Assets.ComboDigitImages,
      &Assets.ComboTextImage,
      Assets.ItemDigitImages,
      &Assets.HpGaugeImage,
      &Assets.SpGaugeImage,
      Assets.ChargeGaugeImages,
      &Assets.PauseBackgroundImage,
      Assets.PauseCursorImages,
      &Assets.StageNormal1Image,
      &Assets.StageNormal2Image,
      Assets.StageFireImages,
      Assets.StageWaterImages,
      &Assets.StageIron1Image,
      &Assets.StageIron2Image,
      &Assets.StageLightImage,
      &Assets.StageDarkImage,
      &Assets.ResultUiImage,
      Assets.ResultCursorImages,
      Assets.ResultTextImages,
      Assets.ResultCharacterImages,
  };
  // Any index outside 0..CatalogueImageCount-1, including a negative one, gives nullptr instead of
  // reading past the list.
  return (index >= 0 && index < CatalogueImageCount) ? slots[index] : nullptr;
}

// Same mapping for the sound rows, one handle each.
int32_t* SoundHandleSlot(int index) {
  // Must stay in the order of CatalogueSounds.
  static int32_t* const slots[CatalogueSoundCount] = {
      &Assets.DecideSound,
      &Assets.CancelSound,
      &Assets.SelectSound,
      &Assets.ShotSound,
      &Assets.ChargeSound,
      &Assets.ChargeCompleteSound,
      &Assets.ChargeShotSound,
      &Assets.ExplosionSound,
      &Assets.KoSound,
      &Assets.NgSound,
      &Assets.SlashSound,
      &Assets.PanelChange1Sound,
      &Assets.PanelChange2Sound,
      &Assets.DarkenSound,
      &Assets.BombShotSound,
      &Assets.BattleStartSound,
      &Assets.BarrierSound,
      &Assets.HealSound,
      &Assets.ItemSwitchSound,
      &Assets.TornadoSound,
      &Assets.CounterSound,
      &Assets.MissileLaunchSound,
      &Assets.CannonReadySound,
      &Assets.CannonFireSound,
      &Assets.RushSound,
      &Assets.PunchSound,
      &Assets.CharacterSelectBgm,
      &Assets.MainBgm,
  };
  // Out-of-range indexes give nullptr.
  return (index >= 0 && index < CatalogueSoundCount) ? slots[index] : nullptr;
}

// Returns 0 when the last sound attempted loaded and -1 when it failed, so a failure among the
// images alone still ends in 0 if every sound loads. Handles stored before any failure keep their
// values.
int LoadCatalogue() {
  // Every picture is named first, so that they can be decoded together; the
  // loop below still takes them one by one, in order.
  GraphLoad loads[CatalogueImageCount];
  // Copies each row's file and cell geometry; for a whole picture the geometry fields are all
  // zero.
  for (int i = 0; i < CatalogueImageCount; ++i) {
    const ImageEntry& e = CatalogueImages[i];
    loads[i] = GraphLoad{e.path, e.cells, e.columns, e.rows, e.cellWidth, e.cellHeight};
  }
  // Paired with EndGraphLoads after the loop; break only leaves the loop, so the end call is
  // reached on the failure path too.
  BeginGraphLoads(loads, CatalogueImageCount);

  // Images: a failure skips every later image.
  for (int i = 0; i < CatalogueImageCount; ++i) {
    const ImageEntry& e = CatalogueImages[i];
    int32_t* slot = ImageHandleSlot(i);
    int result;
    // Zero cells selects a whole picture, whose one handle goes straight into the slot.
    if (e.cells == 0) {
      result = LoadGraph(e.path);
      // A -1 result is not stored, so the slot keeps its previous value.
      if (result != -1) *slot = result;
    } else {
      // Holds the handles of one sheet and is sized for the largest sheet, 84 cells, so every
      // row's cells must stay within MaxSheetCells.
      int cells[MaxSheetCells];
      // Cuts the file into columns x rows cells of cellWidth x cellHeight and writes e.cells
      // handles into cells.
      result = LoadDivGraph(e.path, e.cells, e.columns, e.rows, e.cellWidth, e.cellHeight, cells);
      if (result != -1) {
        // Copies the handles into the Assets array, which must have at least e.cells elements; a
        // 40-cell character sheet fills CharacterSheets[c][s][0..39].
        for (int k = 0; k < e.cells; ++k) slot[k] = cells[k];
      }
    }
    // Stops at the first failed row: a failure at row index 10 leaves rows 0 to 9 loaded and rows
    // 10 onward at whatever they held, which is 0 on a first load.
    if (result == -1) break;
  }
  EndGraphLoads();

  // Sounds, whatever happened to the images: a failure skips every later one.
  int last = 0;
  // Each result is kept in last, so after the loop last holds either the final sound's handle or
  // the -1 that stopped the loop.
  for (int i = 0; i < CatalogueSoundCount; ++i) {
    last = LoadSoundMem(CatalogueSounds[i].path);
    // break comes before the store, so the failed row's handle and every later one keep their
    // previous value.
    if (last == -1) break;
    *SoundHandleSlot(i) = last;
  }
  // Only the sound loop decides the result; image failures are not reported here.
  return last == -1 ? -1 : 0;
}
