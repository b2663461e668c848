// Fuzzer: pictures through the engine's image path with the desktop backend's image source
// (SDL_image decodes the whole file: PNG, JPEG and whatever else it knows). The input is a
// picture file; see support/picture_path.h for what each input must give. A picture that
// decodes must also keep to the source's side limit.
#include <cstdint>

#include "sdl/sdl_image_source.h"
#include "support/picture_path.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static sdl::SdlImageSource images;
    static fuzzsupport::PicturePath path(images);
    const fuzzsupport::PictureOutcome outcome = path.load(data, size);
    fuzzsupport::check(!outcome.sizeRead || (outcome.width <= sdl::SdlImageSource::kMaxSide &&
                                             outcome.height <= sdl::SdlImageSource::kMaxSide),
                       "a decoded picture keeps to the side limit");
    return 0;
}
