// PNG size reader: the width and height from a PNG's signature and IHDR chunk. Reads bytes only;
// a short, corrupt or non-PNG input gives false, never a crash (written to be fuzzed).
#pragma once

#include <string>

#include "engine/picture_size.h"

namespace headless {

using engine::kPngSizeHeaderBytes;
/// Width and height of the PNG in `data` (the engine's header reader).
using engine::readPngSize;
/// Width and height of the PNG file at `path`; false when unreadable or not a PNG.
bool readPngFileSize(const std::string& path, int& width, int& height);

}  // namespace headless
