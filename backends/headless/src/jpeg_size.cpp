// JPEG file size reader: the file's first bytes through the engine's header reader.
#include "headless/jpeg_size.h"

#include <cstdio>
#include <vector>

namespace headless {

bool readJpegFileSize(const std::string& path, int& width, int& height) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    std::vector<std::uint8_t> head(kJpegSearchBytes);
    const std::size_t n = std::fread(head.data(), 1, head.size(), file);
    std::fclose(file);
    return readJpegSize(head.data(), n, width, height);
}

}  // namespace headless
