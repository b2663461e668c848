// Picture sizes from their headers (see picture_size.h). PNG: the signature, then the first
// chunk must be IHDR. JPEG: start-of-image, then segments (0xFF, marker, big-endian length
// including itself) until a frame header gives height and width.
#include "engine/picture_size.h"

#include <cstring>

namespace engine {

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::uint32_t bigEndian32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | static_cast<std::uint32_t>(p[3]);
}

constexpr std::uint8_t kMarkerStart = 0xFF;
constexpr std::uint8_t kStartOfImage = 0xD8;
constexpr std::uint8_t kEndOfImage = 0xD9;
constexpr std::uint8_t kStartOfScan = 0xDA;
constexpr std::size_t kFrameHeaderBytes = 9;  // marker (2), length (2), precision, height (2), width (2)

unsigned bigEndian16(const std::uint8_t* p) { return static_cast<unsigned>(p[0]) << 8 | p[1]; }

bool isFrameHeader(std::uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Markers that stand alone, without a length: TEM and the restart markers.
bool standsAlone(std::uint8_t marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7); }

}  // namespace

bool readPngSize(const std::uint8_t* data, std::size_t size, int& width, int& height) {
    if (!data || size < kPngSizeHeaderBytes) return false;
    if (std::memcmp(data, kSignature, sizeof kSignature) != 0) return false;
    if (bigEndian32(data + 8) != 13 || std::memcmp(data + 12, "IHDR", 4) != 0) return false;
    const std::uint32_t w = bigEndian32(data + 16);
    const std::uint32_t h = bigEndian32(data + 20);
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool readJpegSize(const std::uint8_t* data, std::size_t size, int& width, int& height) {
    if (!data || size < 4 || data[0] != kMarkerStart || data[1] != kStartOfImage) return false;
    std::size_t at = 2;
    while (at + 2 <= size) {
        if (data[at] != kMarkerStart) return false;
        const std::uint8_t marker = data[at + 1];
        if (marker == kMarkerStart) {  // fill byte
            ++at;
            continue;
        }
        if (standsAlone(marker)) {
            at += 2;
            continue;
        }
        if (marker == kStartOfImage || marker == kEndOfImage || marker == kStartOfScan) return false;
        if (at + 4 > size) return false;
        const unsigned length = bigEndian16(data + at + 2);
        if (length < 2) return false;
        if (isFrameHeader(marker)) {
            if (length < kFrameHeaderBytes - 2 || at + kFrameHeaderBytes > size) return false;
            const unsigned h = bigEndian16(data + at + 5);
            const unsigned w = bigEndian16(data + at + 7);
            if (w == 0 || h == 0) return false;
            width = static_cast<int>(w);
            height = static_cast<int>(h);
            return true;
        }
        at += 2 + length;
    }
    return false;
}

}  // namespace engine
