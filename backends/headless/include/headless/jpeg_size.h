// JPEG size reader: the width and height from a JPEG's frame header (the first SOFn segment
// after the start-of-image marker). Reads bytes only; a short, corrupt or non-JPEG input gives
// false, never a crash (written to be fuzzed).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace headless {

/// How much of a JPEG file is searched for its frame header (segments before it, such as an
/// embedded thumbnail, can be long).
constexpr std::size_t kJpegSearchBytes = 256 * 1024;

/// Width and height of the JPEG in `data`; false when no well-formed frame header comes first.
bool readJpegSize(const std::uint8_t* data, std::size_t size, int& width, int& height);
/// Width and height of the JPEG file at `path`; false when unreadable or not a JPEG.
bool readJpegFileSize(const std::string& path, int& width, int& height);

}  // namespace headless
