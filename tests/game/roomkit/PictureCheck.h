// PictureCheck: whether a frame drawn by the SDL off-screen renderer shows what the running scene
// says is on the screen, picture by picture: every visible sprite draws its own picture inside
// its box, where the scene puts it, and nothing is drawn where the scene has nothing. Shared by
// the screens' and the rooms' screenshot tests. Decodes each picture file once (the same files
// the renderer draws). Reads the scene and the frame only.
//
// The rule. The scene is walked in the runner's draw order (children below z 0, the node, the
// rest; a hidden, flattened or fully faded subtree draws nothing). Each sample pixel (one in
// three each way) gets the span of colours it may show, starting from the renderer's black:
//   - a sprite over it blends its picture's texel (times its tint, times its opacity down the
//     tree) over that span, as straight alpha does; a transparent texel leaves the span as it
//     is, an opaque one replaces it, so a sprite fully covered by a later one is not asked for;
//   - the texel is read at the pixel's centre and at eight points 0.75 pixel about it: the span
//     holds what any of them gives, so a sprite's edge, a neighbouring texel the renderer's
//     rounding picks, or a flattened row needs no allowance of its own;
//   - what a test cannot know to the pixel (labels, progress bars, particles, line drawings:
//     anything else that draws, over the box of what it drew) allows any colour there, until a
//     sprite drawn after it covers it again.
// The frame must show, within 6 levels, a colour of each sample's span. A sprite is at fault
// when more than 2 % (and more than 3) of the samples where it was the last to draw show
// something else: its picture missing, moved, or another in its place. Any sample the scene
// leaves untouched must be black. A visible sprite whose picture file is missing, a picture
// that does not decode, or one whose size differs from the sprite's picture size is a fault too.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Runner;
}

namespace sdl {
class OffscreenRenderer;
}

namespace roomkit {

class PictureCheck {
public:
    /// What `frame` (drawn just now from `runner`'s scene, as it still is) shows wrongly, one
    /// line per fault; empty when it agrees. Nothing is checked while a scene fade runs.
    std::vector<std::string> faults(engine::Runner& runner, sdl::OffscreenRenderer& frame);

private:
    struct Picture {
        bool decoded = false;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;  // straight alpha, rows from the top
    };
    const Picture& picture(sdl::OffscreenRenderer& frame, const std::string& path);

    std::unordered_map<std::string, Picture> pictures_;
};

}  // namespace roomkit
