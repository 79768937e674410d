// File writers of the asset generator: PNG (8-bit RGBA, alpha kept) and WAV
// (16-bit PCM in the format the game's mixer plays). Both write the same
// bytes for the same input.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/canvas.h"

namespace assetgen {

// Creates the folders of path (not the file) as needed.
bool MakeParentFolders(const std::string& path);

bool WritePng(const std::string& path, const Canvas& canvas);
// Reads a PNG written by anything into a canvas (for the previews).
bool ReadPng(const std::string& path, Canvas& out);

// Mono samples at sampleRate, written at platform::SoundRate with
// platform::SoundChannels channels, converted as the mixer converts.
bool WriteWav(const std::string& path, const std::vector<float>& samples, int sampleRate);

}  // namespace assetgen
