// SpriteGroup: a numbered group of a room's sprites (see SpriteGroup.h).
#include "rooms/common/SpriteGroup.h"

#include "engine/sprite.h"

namespace rooms {

// Stores sprites in a fixed array under numbers from 1: add raises the count before writing, so
// the first sprite lands in slot 1 and slot 0 stays empty.
bool SpriteGroup::add(engine::Sprite* sprite) {
    if (count_ >= kCapacity) return false;
    sprites_[static_cast<std::size_t>(++count_)] = sprite;
    return true;
}

engine::Sprite* SpriteGroup::operator[](int n) const {
    if (n < 1 || n > count_) return nullptr;
    return sprites_[static_cast<std::size_t>(n)];
}

bool SpriteGroup::allTagged(int tag) const {
    for (int n = 1; n <= count_; ++n) {
        if (sprites_[static_cast<std::size_t>(n)]->tag() != tag) return false;
    }
    return true;
}

// A result of 0 means that each sprite is fully transparent, or that the group is empty.
int SpriteGroup::opacitySum() const {
    int sum = 0;
    for (int n = 1; n <= count_; ++n) sum += sprites_[static_cast<std::size_t>(n)]->opacity();
    return sum;
}

}  // namespace rooms
