// Helpers for the platform tests: a scratch folder with small PNG and WAV
// files made on the spot, and a fixture that starts the offscreen platform
// fresh for every case.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace fixtures {

// A folder of its own for this test run, created on first use.
const std::string& ScratchDir();

// Writes a w x h PNG into the scratch folder; pixel(x, y) gives ARGB.
// Returns the file name (relative to the scratch folder).
std::string WritePng(const std::string& name, int w, int h,
                     const std::function<uint32_t(int, int)>& pixel);

// Writes an 8-bit palette PNG by hand (the picture saver cannot write the
// transparency of palette entries). palette holds ARGB entries; entries with
// alpha below 255 get a transparency chunk.
std::string WriteIndexedPng(const std::string& name, int w, int h,
                            const std::vector<uint32_t>& palette,
                            const std::vector<uint8_t>& indices);

// Writes an 8-bit RGBA PNG by hand, byte for byte: row y takes the row
// filter filters[y % size] (0 none, 1 sub, 2 up, 3 average, 4 Paeth) and the
// compressed data is split over `pieces` IDAT chunks, so that every layout a
// PNG writer may choose for the same pixels can be read back. Returns the
// file's bytes; the file is written when name is not empty.
std::string WriteRgbaPng(const std::string& name, int w, int h,
                         const std::function<uint32_t(int, int)>& pixel,
                         const std::vector<int>& filters, int pieces);

// Source pixel src (ARGB) over opaque dst at whole-draw opacity g, rounded
// as the drawing rounds. Always opaque.
uint32_t Over(uint32_t dst, uint32_t src, int g);

// Writes a 16-bit PCM WAV of the given number of sample frames (silence).
std::string WriteWav(const std::string& name, int sampleFrames, int frequency, int channels);

// Writes arbitrary bytes (for files that are not what their name says).
std::string WriteFile(const std::string& name, const std::string& bytes);

// The picture being drawn, at (x, y), without the alpha byte.
uint32_t Pixel(int x, int y);

// Offscreen platform, reset before each case, asset root on the scratch
// folder (the previous root comes back afterwards).
class OffscreenPlatform : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

 private:
  std::string savedRoot_;
};

}  // namespace fixtures
