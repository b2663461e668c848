// Fuzzer: pictures through the engine's image path with the headless backend's image source
// (the PNG and JPEG size readers). The input is a picture file; see support/picture_path.h for what each
// input must give. The reader on the bytes in memory must agree with the reader on the file.
#include <cstdint>

#include "headless/headless_backend.h"
#include "headless/jpeg_size.h"
#include "headless/png_size.h"
#include "support/picture_path.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static headless::PngSizeImageSource images;
    static fuzzsupport::PicturePath path(images);
    const fuzzsupport::PictureOutcome outcome = path.load(data, size);
    int width = 0;
    int height = 0;
    const bool readable = headless::readPngSize(data, size, width, height) ||
                          headless::readJpegSize(data, size, width, height);
    fuzzsupport::check(readable == outcome.sizeRead &&
                           (!readable || (width == outcome.width && height == outcome.height)),
                       "the picture size from memory and from the file agree");
    return 0;
}
