// SpriteGroup: a room's group of sprites numbered from 1 (trash pieces 1..14, cobwebs 1..5),
// so that numbers in code match the room's description and the numbered hint arrows.
// Does not own the sprites: they are children of the room layer or of a close-up.
#pragma once

#include <array>

namespace engine {
class Sprite;
}

namespace rooms {

/// The done tag: a finished dirt, stain, item or piece carries it.
constexpr int kDoneTag = 100;
/// The second finished state some rooms use (a sprayed stain wiped dry).
constexpr int kSecondDoneTag = 200;

class SpriteGroup {
public:
    /// Groups hold at most this many sprites (every room's groups are smaller).
    static constexpr int kCapacity = 100;

    /// Appends a sprite as number count() + 1; ignored (and false) when the group is full.
    bool add(engine::Sprite* sprite);
    /// Number of sprites.
    int count() const { return count_; }
    /// Sprite number n (1..count()), or null for other numbers.
    engine::Sprite* operator[](int n) const;
    /// Whether every sprite carries `tag` (true for an empty group).
    bool allTagged(int tag) const;
    /// Sum of the sprites' opacities (0..255 each).
    int opacitySum() const;

private:
    std::array<engine::Sprite*, kCapacity + 1> sprites_{};  // [0] unused
    int count_ = 0;
};

}  // namespace rooms
