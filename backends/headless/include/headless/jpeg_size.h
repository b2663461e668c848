// JPEG size reader: the width and height from a JPEG's frame header (the first SOFn segment
// after the start-of-image marker). Reads bytes only; a short, corrupt or non-JPEG input gives
// false, never a crash (written to be fuzzed).
#pragma once

#include <string>

#include "engine/picture_size.h"

namespace headless {

using engine::kJpegSearchBytes;
/// Width and height of the JPEG in `data` (the engine's header reader).
using engine::readJpegSize;
/// Width and height of the JPEG file at `path`; false when unreadable or not a JPEG.
bool readJpegFileSize(const std::string& path, int& width, int& height);

}  // namespace headless
