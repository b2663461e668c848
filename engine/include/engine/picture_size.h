// Picture sizes from their headers: the width and height a PNG's IHDR chunk or a JPEG's frame
// header gives, read from the file's first bytes without decoding anything, so that a reader can
// refuse a picture whose header asks for an unusable size before a decoder allocates for it.
// Reads bytes only; a short, corrupt or other input gives false, never a crash (fuzzed).
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

/// Bytes a PNG needs for its size: signature (8) + IHDR length, type and width, height (16).
inline constexpr std::size_t kPngSizeHeaderBytes = 24;
/// How much of a JPEG is searched for its frame header (segments before it, such as an
/// embedded thumbnail, can be long).
inline constexpr std::size_t kJpegSearchBytes = 256 * 1024;

/// Width and height of the PNG in `data`: the signature, then an IHDR chunk (length 13) with a
/// width and height from 1 to 2^31 - 1; false otherwise.
bool readPngSize(const std::uint8_t* data, std::size_t size, int& width, int& height);
/// Width and height of the JPEG in `data`: start-of-image, then segments until a frame header
/// (SOF0..SOF15 but DHT, JPG and DAC); false when a scan, the end or a broken segment comes first.
bool readJpegSize(const std::uint8_t* data, std::size_t size, int& width, int& height);

}  // namespace engine
