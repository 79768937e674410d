// Loading the catalogue: everything in order, and a failure that stops only
// the rest of its own kind.
#include <gtest/gtest.h>

#include "app/catalogue.h"
#include "app/shell_state.h"
#include "support/fixture_assets.h"
#include "support/game_fixture.h"

using namespace fixture;

namespace {

// Counts image entries from the start of the table up to the first one that still has any cell
// handle at 0, so it gives the length of the loaded prefix. An entry with cells 0 is treated as
// one handle. If entry 8 fails, the result is 8 even when later slots happen to be set.
int LoadedImages() {
  int n = 0;
  for (int i = 0; i < CatalogueImageCount; ++i) {
    const int cells = CatalogueImages[i].cells ? CatalogueImages[i].cells : 1;
    bool all = true;
    for (int k = 0; k < cells; ++k) all = all && ImageHandleSlot(i)[k] != 0;
    if (!all) break;
    ++n;
  }
  return n;
}

int LoadedSounds() {
  int n = 0;
  // Same prefix count for sounds: it stops at the first sound whose handle is still 0.
  for (int i = 0; i < CatalogueSoundCount && *SoundHandleSlot(i) != 0; ++i) ++n;
  return n;
}

int IndexOfImage(const char* path) {
  for (int i = 0; i < CatalogueImageCount; ++i) {
    // Comparing through std::string matches by content, not by pointer; a path not in the table
    // gives -1.
    if (std::string(CatalogueImages[i].path) == path) return i;
  }
  return -1;
}

}  // namespace

TEST(Catalogue, TablesHoldEveryFileOnce) {
  EXPECT_EQ(IndexOfImage("画像/戦闘画面/UI.png"), 8);
  EXPECT_EQ(IndexOfImage("画像/キャラ/ジョン・ドゥ1_1.png"), 21);
  EXPECT_EQ(IndexOfImage("画像/キャラ/圧縮形式1_2.png"), 42);
  EXPECT_EQ(IndexOfImage("画像/リザルト画面/リザルト(キャラ).png"), 89);
  EXPECT_STREQ(CatalogueSounds[0].path, "音楽/SE/決定.wav");
  EXPECT_STREQ(CatalogueSounds[27].path, "音楽/BGM/Main.wav");
  for (int i = 0; i < CatalogueImageCount; ++i) {
    const ImageEntry& e = CatalogueImages[i];
    // A sheet's cell count must equal columns times rows, so a 4-by-2 sheet must list 8 cells.
    // Entries with cells 0 are single pictures and are skipped.
    if (e.cells) EXPECT_EQ(e.cells, e.columns * e.rows) << e.path;
    // Each path is compared with every earlier one, so any duplicate fails on its second
    // occurrence.
    for (int j = 0; j < i; ++j) EXPECT_STRNE(e.path, CatalogueImages[j].path);
  }
}

TEST(Catalogue, LoadsEverythingWhenEveryFileIsThere) {
  StartGame(FullAssetRoot());
  Pass();
  // 90 and 28 are the full table lengths, one past the last indices checked above (89 and 27).
  EXPECT_EQ(LoadedImages(), 90);
  EXPECT_EQ(LoadedSounds(), 28);
  // Cells of a sheet are distinct handles, and none is 0 or -1.
  EXPECT_NE(Assets.PanelImages[0], Assets.PanelImages[1]);
  // Greater than 0 rules out both an unloaded 0 and a failed -1.
  for (int i = 0; i < CatalogueSoundCount; ++i) EXPECT_GT(*SoundHandleSlot(i), 0);
  StopGame();
}

TEST(Catalogue, MissingImageSkipsEveryLaterImageButNoSound) {
  StartGame(AssetRootWithout("画像/戦闘画面/UI.png"));
  Pass();
  // UI.png sits at index 8, so only entries 0 to 7 come before it.
  EXPECT_EQ(LoadedImages(), 8) << "the title and selection images load before the UI";
  EXPECT_EQ(Assets.BattleUiImage, 0);
  // A late image is left unloaded too, not just the missing one.
  EXPECT_EQ(Assets.ResultCharacterImages[27], 0);
  // Sounds load independently of images, so all of them still arrive.
  EXPECT_EQ(LoadedSounds(), 28);
  // The title still works.
  Passes(2);
  EXPECT_EQ(Shell.CurrentScene, SceneTitle);
  StopGame();
}

TEST(Catalogue, MissingSoundSkipsEveryLaterSound) {
  struct Case {
    const char* missing;
    int loaded;
  } cases[] = {{"音楽/SE/決定.wav", 0}, {"音楽/SE/チャージ.wav", 4}, {"音楽/BGM/Main.wav", 27}};
  for (const Case& c : cases) {
    StartGame(AssetRootWithout(c.missing));
    Pass();
    EXPECT_EQ(LoadedImages(), 90) << c.missing;
    EXPECT_EQ(LoadedSounds(), c.loaded) << c.missing;
    // A further call to LoadCatalogue is expected to report -1 while the file is still absent.
    EXPECT_EQ(LoadCatalogue(), -1) << "the last sound failed";
    StopGame();
  }
}
