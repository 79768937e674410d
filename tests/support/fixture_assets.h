// Small stand-in asset sets that tests make themselves: every catalogue image
// at the size its cut needs, each filled with its own colour, and every sound
// as a short silent WAV. Made once per test run under the system temp folder.
#pragma once

#include <cstdint>
#include <string>

namespace fixture {

// The folder holding a complete stand-in "画像" and "音楽".
const std::string& FullAssetRoot();

// A copy of the full set without one file (a path of the catalogue).
std::string AssetRootWithout(const std::string& missingPath);

// The colour a stand-in image of catalogue entry `index` is filled with
// (0xRRGGBB), so that tests can tell from pixels which image was drawn.
uint32_t FixtureColour(int imageIndex);

// Length in frames (at 60 per second) of every stand-in sound.
constexpr int FixtureSoundFrames = 6;

}  // namespace fixture
