// JPEG size reader: start-of-image, then segments (0xFF, marker, big-endian length including
// itself) until a frame header (SOF0..SOF15 but for DHT, JPG and DAC) gives height and width.
// A scan, the end of the image or a broken segment before it means no size.
#include "headless/jpeg_size.h"

#include <cstdio>
#include <vector>

namespace headless {

namespace {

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

bool readJpegFileSize(const std::string& path, int& width, int& height) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    std::vector<std::uint8_t> head(kJpegSearchBytes);
    const std::size_t n = std::fread(head.data(), 1, head.size(), file);
    std::fclose(file);
    return readJpegSize(head.data(), n, width, height);
}

}  // namespace headless
