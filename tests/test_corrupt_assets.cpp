// Damaged asset files: each is refused cleanly (a failed load, never a crash
// or a read past the data), and inside the catalogue a damaged file stops
// the rest of its kind exactly as a missing one does. Run under the
// sanitizers by the test command, so a read out of bounds is caught.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/catalogue.h"
#include "app/shell_state.h"
#include "platform/platform.h"
#include "support/fixture_assets.h"
#include "support/game_fixture.h"

namespace fs = std::filesystem;

namespace {

fs::path Scratch() {
  // A fixed folder under the system temp directory, created if needed and reused by every test, so
  // files in it are overwritten.
  const fs::path dir = fs::temp_directory_path() / "korvandelis-corrupt-assets";
  fs::create_directories(dir);
  return dir;
}

std::vector<char> ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  // Reads the whole file as bytes; a file that cannot be opened gives an empty vector.
  return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& p, const std::vector<char>& bytes) {
  // trunc makes a shorter write replace a longer earlier file completely.
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A real PNG of the given size, opaque and patterned.
std::vector<char> Png(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    // Each pixel is fully opaque, with low bits from x*7+y*13, so the pixels are not uniform.
    for (int x = 0; x < w; ++x) row[x] = 0xFF000000u | static_cast<uint32_t>(x * 7 + y * 13);
  }
  const fs::path p = Scratch() / "whole.png";
  // The PNG is saved to disk and read back to get its encoded bytes.
  IMG_SavePNG(s, p.string().c_str());
  SDL_FreeSurface(s);
  return ReadAll(p);
}

// A 16-bit mono WAV header whose data chunk claims `claimed` bytes, followed
// by `present` bytes of silence.
std::vector<char> Wav(uint32_t claimed, uint32_t present) {
  std::vector<char> b;
  auto text = [&](const char* t) { b.insert(b.end(), t, t + 4); };
  // Fields are appended little-endian, as WAV requires.
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>(v >> (8 * i)));
  };
  auto u16 = [&](uint16_t v) {
    b.push_back(static_cast<char>(v));
    b.push_back(static_cast<char>(v >> 8));
  };
  text("RIFF");
  // The RIFF size is 36 + claimed: 4 bytes for "WAVE", 24 for the fmt chunk and 8 for the data
  // chunk header.
  u32(36 + claimed);
  text("WAVE");
  text("fmt ");
  u32(16);
  // PCM format, one channel, 22050 Hz, a byte rate of 44100 (22050 × 2), a block align of 2 and 16
  // bits per sample.
  u16(1);
  u16(1);
  u32(22050);
  u32(44100);
  u16(2);
  u16(16);
  text("data");
  u32(claimed);
  // Exactly `present` zero bytes follow, whatever the header claims.
  b.insert(b.end(), present, 0);
  return b;
}

// Loads a file by its full path, whatever the game's asset folder is.
template <typename Load>
int LoadByPath(const fs::path& p, Load load) {
  const std::string root = platform::AssetRoot();
  // The asset root is emptied so the full path is used as given, then restored so later loads in
  // the same game are unaffected.
  platform::SetAssetRoot("");
  const int handle = load(p.string().c_str());
  platform::SetAssetRoot(root.c_str());
  return handle;
}

class CorruptAssets : public fixture::GameTest {};

}  // namespace

TEST_F(CorruptAssets, DamagedPicturesAreRefused) {
  const std::vector<char> good = Png(64, 64);
  struct Case {
    const char* name;
    std::vector<char> bytes;
  };
  const Case cases[] = {
      {"empty", {}},
      {"truncated in its header", std::vector<char>(good.begin(), good.begin() + 20)},
      {"truncated in its pixels", std::vector<char>(good.begin(), good.begin() + good.size() / 2)},
      {"a text file named .png", [] {
         const std::string t = "not a picture at all\n";
         return std::vector<char>(t.begin(), t.end());
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path p = Scratch() / "damaged.png";
    WriteAll(p, c.bytes);
    EXPECT_EQ(LoadByPath(p, [](const char* path) { return LoadGraph(path); }), -1);
    int cells[4] = {};
    EXPECT_EQ(LoadByPath(p, [&](const char* path) {
                // Four 32×32 cells in a 2×2 grid must also be refused for every damaged file.
                return LoadDivGraph(path, 4, 2, 2, 32, 32, cells);
              }),
              -1);
  }
  const fs::path whole = Scratch() / "whole-copy.png";
  WriteAll(whole, good);
  // The same bytes undamaged must load, so the failures above come from the damage and not from
  // the path or the loader.
  EXPECT_GT(LoadByPath(whole, [](const char* path) { return LoadGraph(path); }), 0)
      << "the same picture undamaged loads";
}

TEST_F(CorruptAssets, APictureSmallerThanItsCutIsRefused) {
  const fs::path p = Scratch() / "small.png";
  WriteAll(p, Png(40, 40));
  int cells[4] = {};
  // A 40×40 picture cannot hold a 2×2 grid of 32-pixel cells (64 pixels wide) but can hold
  // 20-pixel cells (exactly 40).
  EXPECT_EQ(LoadByPath(p, [&](const char* path) {
              return LoadDivGraph(path, 4, 2, 2, 32, 32, cells);
            }),
            -1);
  EXPECT_EQ(LoadByPath(p, [&](const char* path) {
              return LoadDivGraph(path, 4, 2, 2, 20, 20, cells);
            }),
            0)
      << "a cut that fits loads";
}

TEST_F(CorruptAssets, DamagedSoundsAreRefusedOrLoadWhatIsThere) {
  struct Case {
    const char* name;
    std::vector<char> bytes;
  };
  const Case cases[] = {
      {"empty", {}},
      {"a header only, cut short", [] {
         std::vector<char> w = Wav(0, 0);
         w.resize(30);
         return w;
       }()},
      {"data shorter than the header says", Wav(44100, 100)},
      {"a data size of 4 GiB", Wav(0xFFFFFFF0u, 64)},
      {"a text file named .wav", [] {
         const std::string t = "RIFF? no.\n";
         return std::vector<char>(t.begin(), t.end());
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path p = Scratch() / "damaged.wav";
    WriteAll(p, c.bytes);
    const int handle = LoadByPath(p, [](const char* path) { return LoadSoundMem(path); });
    // A sound may be accepted or refused; if accepted it must play with a result of 0, otherwise
    // the handle must be exactly -1.
    if (handle > 0) {
      // Whatever was accepted must play and stop like any sound.
      EXPECT_EQ(PlaySoundMem(handle, PlayBack), 0);
      StopSoundMem(handle);
    } else {
      EXPECT_EQ(handle, -1);
    }
  }
}

TEST(CorruptCatalogue, ADamagedFileStopsTheRestOfItsKindLikeAMissingOne) {
  struct Case {
    const char* path;
    std::vector<char> bytes;
    int32_t AssetHandles::*firstSkipped;
    int32_t AssetHandles::*stillLoaded;
  };
  const Case cases[] = {
      {"画像/戦闘画面/UI.png", {'x'}, &AssetHandles::BattleUiImage, &AssetHandles::DecideSound},
      {"音楽/SE/チャージ.wav", Wav(0xFFFFFFF0u, 8), &AssetHandles::MainBgm,
       &AssetHandles::BattleUiImage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const std::string root = fixture::AssetRootWithout(c.path);
    // The damaged bytes are written where the file was removed; u8path keeps the Japanese names
    // intact.
    WriteAll(fs::path(root) / fs::u8path(c.path), c.bytes);
    fixture::StartGame(root);
    fixture::Pass();
    EXPECT_EQ(Assets.*c.firstSkipped, 0);
    EXPECT_GT(Assets.*c.stillLoaded, 0);
    fixture::Passes(2);
    EXPECT_EQ(Shell.CurrentScene, SceneTitle) << "the game runs on with what it has";
    fixture::StopGame();
  }
}

TEST(CorruptCatalogue, AWholeFolderMissingLeavesTheGameRunning) {
  const fs::path full = fixture::FullAssetRoot();
  const fs::path root = Scratch() / "sounds-only";
  fs::remove_all(root);
  fs::create_directories(root);
  // Only the music folder is linked in, so every image is absent while every sound is present.
  fs::create_directory_symlink(full / fs::u8path("音楽"), root / fs::u8path("音楽"));
  fixture::StartGame(root.string());
  fixture::Passes(5);
  EXPECT_EQ(Assets.TitleBackgroundImage, 0);
  EXPECT_GT(Assets.DecideSound, 0);
  EXPECT_EQ(Shell.CurrentScene, SceneTitle);
  fixture::StopGame();
}
