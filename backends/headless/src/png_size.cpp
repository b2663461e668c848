// PNG file size reader: the file's first bytes through the engine's header reader.
#include "headless/png_size.h"

#include <cstdio>

namespace headless {

bool readPngFileSize(const std::string& path, int& width, int& height) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    std::uint8_t header[kPngSizeHeaderBytes];
    const std::size_t n = std::fread(header, 1, sizeof header, file);
    std::fclose(file);
    return readPngSize(header, n, width, height);
}

}  // namespace headless
