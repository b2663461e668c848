// PNG size reader: the width and height from a PNG's signature and IHDR chunk. Reads bytes only;
// a short, corrupt or non-PNG input gives false, never a crash (written to be fuzzed).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace headless {

/// Bytes a PNG needs for its size: signature (8) + IHDR length, type and width, height (16).
constexpr std::size_t kPngSizeHeaderBytes = 24;

/// Width and height of the PNG in `data`; false when it is not a well-formed PNG start.
bool readPngSize(const std::uint8_t* data, std::size_t size, int& width, int& height);
/// Width and height of the PNG file at `path`; false when unreadable or not a PNG.
bool readPngFileSize(const std::string& path, int& width, int& height);

}  // namespace headless
