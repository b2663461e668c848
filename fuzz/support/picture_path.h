// Picture path: a picture file run through the engine the way a sprite loads it (asset lookup,
// texture cache, the backend's ImageSource), for the picture fuzzers of every backend. Each
// input is written as a file in the world's asset folder and loaded as a sprite.
// What every input must give: a sprite that is empty (0 x 0) when the source cannot read a
// size, or exactly the size it read (both sides at least 1); a decoded image, when the source
// decodes, of that same size with width x height x 4 bytes; a draw of no quad or one quad.
// Does not know any image format: the ImageSource does.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/backend.h"
#include "support/fuzz_world.h"

namespace fuzzsupport {

/// What the engine made of one picture file.
struct PictureOutcome {
    bool sizeRead = false;  ///< the source read a size
    int width = 0;          ///< that size (0 when none)
    int height = 0;
};

/// One world over one image source, for the whole run.
class PicturePath {
public:
    /// `images` must outlive the path.
    explicit PicturePath(engine::ImageSource& images);
    /// Loads `data` as a picture file through the engine and checks what it gave.
    PictureOutcome load(const std::uint8_t* data, std::size_t size);

private:
    engine::ImageSource& images_;
    World world_;
};

}  // namespace fuzzsupport
