// PNG size reader: signature, then the first chunk must be IHDR (length 13) with a non-zero
// width and height below 2^31. Nothing else of the file is read.
#include "headless/png_size.h"

#include <cstdio>
#include <cstring>

namespace headless {

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::uint32_t bigEndian32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | static_cast<std::uint32_t>(p[3]);
}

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

bool readPngFileSize(const std::string& path, int& width, int& height) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    std::uint8_t header[kPngSizeHeaderBytes];
    const std::size_t n = std::fread(header, 1, sizeof header, file);
    std::fclose(file);
    return readPngSize(header, n, width, height);
}

}  // namespace headless
