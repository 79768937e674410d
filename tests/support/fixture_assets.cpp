/*
 * Writes a fixture asset folder once per process and makes copies that each lack one file.
 * FullAssetRoot builds the set on its first call through MakeFullSet, which sizes every catalogue
 * image, fills it with FixtureColour and writes every sound as a silent WAV. AssetRootWithout
 * builds the full set if needed, then hard-links every other file into a sibling folder, so both
 * folders must be on one filesystem.
 */
#include "support/fixture_assets.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>
#include <vector>

#include "app/catalogue.h"

namespace fs = std::filesystem;

namespace fixture {
namespace {

// Writes a 16-bit mono PCM header followed by zero samples; at 22050 Hz, 6 frames give 2205
// samples, 4410 data bytes and a RIFF size of 4446.
void WriteSilentWav(const fs::path& path, int frames) {
  const int rate = 22050;
  const int samples = rate * frames / 60;
  const uint32_t dataBytes = samples * 2;
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(rate);
  // Byte rate and block align follow from two bytes per sample.
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  std::vector<char> zeros(dataBytes, 0);
  out.write(zeros.data(), zeros.size());
}

// The fill is opaque, and the surface is freed on the failure path too, before the throw.
void WriteImage(const fs::path& path, int w, int h, uint32_t rgb) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) throw std::runtime_error("cannot make a fixture surface");
  SDL_FillRect(s, nullptr, 0xff000000u | rgb);
  fs::create_directories(path.parent_path());
  if (IMG_SavePNG(s, path.string().c_str()) != 0) {
    SDL_FreeSurface(s);
    throw std::runtime_error("cannot write fixture image " + path.string());
  }
  SDL_FreeSurface(s);
}

std::string MakeFullSet() {
  // The process id keeps parallel test processes apart; any folder left from before is removed
  // first.
  const fs::path root = fs::temp_directory_path() / ("korvandelis-fixture-" + std::to_string(getpid()));
  fs::remove_all(root);
  for (int i = 0; i < CatalogueImageCount; ++i) {
    const ImageEntry& e = CatalogueImages[i];
    // Whole images are small; a sheet is exactly its cells.
    const int w = e.cells ? e.columns * e.cellWidth : 64;
    const int h = e.cells ? e.rows * e.cellHeight : 48;
    WriteImage(root / fs::u8path(e.path), w, h, FixtureColour(i));
  }
  for (int i = 0; i < CatalogueSoundCount; ++i) {
    const fs::path p = root / fs::u8path(CatalogueSounds[i].path);
    fs::create_directories(p.parent_path());
    WriteSilentWav(p, FixtureSoundFrames);
  }
  return root.string();
}

}  // namespace

uint32_t FixtureColour(int imageIndex) {
  // Distinct, fully saturated enough to read back after blending.
  const uint32_t i = static_cast<uint32_t>(imageIndex + 1);
  return ((i * 53u) % 256u) << 16 | ((i * 97u) % 256u) << 8 | ((i * 193u) % 256u);
}

const std::string& FullAssetRoot() {
  // Built on first call and reused by every later call in the process.
  static const std::string root = MakeFullSet();
  return root;
}

std::string AssetRootWithout(const std::string& missingPath) {
  const fs::path full = FullAssetRoot();
  std::string name = missingPath;
  // Slashes and dots become underscores before hashing, and the hash names the sibling folder, so
  // each missing path gets its own copy, rebuilt afresh on every call.
  for (char& c : name) {
    if (c == '/' || c == '.') c = '_';
  }
  const fs::path root = full.string() + "-without-" + std::to_string(std::hash<std::string>{}(name));
  fs::remove_all(root);
  // Directories are recreated even when empty; files are hard links, so the copy shares data with
  // the full set, and only the exact relative path given is left out.
  for (const auto& entry : fs::recursive_directory_iterator(full)) {
    const fs::path rel = fs::relative(entry.path(), full);
    if (entry.is_directory()) {
      fs::create_directories(root / rel);
    } else if (rel != fs::u8path(missingPath)) {
      fs::create_directories((root / rel).parent_path());
      fs::create_hard_link(entry.path(), root / rel);
    }
  }
  return root.string();
}

}  // namespace fixture
