// Picture path (see picture_path.h).
#include "support/picture_path.h"

#include <string>

#include "engine/draw_list.h"
#include "engine/sprite.h"

namespace fuzzsupport {

namespace {

constexpr const char* kFileName = "fuzzed picture.png";

}  // namespace

PicturePath::PicturePath(engine::ImageSource& images) : images_(images), world_(&images) {}

PictureOutcome PicturePath::load(const std::uint8_t* data, std::size_t size) {
    const std::string path = world_.assetFolder() + "/" + kFileName;
    check(writeFile(path, data, size), "the input can be written");
    // Each input is a new file behind the same name: forget the size read for the last one.
    world_.runner().textures().clear();

    PictureOutcome outcome;
    int width = 0;
    int height = 0;
    outcome.sizeRead = images_.readImageSize(path, width, height);
    if (outcome.sizeRead) {
        outcome.width = width;
        outcome.height = height;
        check(width > 0 && height > 0, "a size read is at least 1 x 1");
    }
    engine::Image image;
    if (images_.decodeImage(path, image)) {
        check(outcome.sizeRead && image.width == width && image.height == height,
              "a decoded picture has the size read");
        check(image.rgba.size() ==
                  static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4,
              "a decoded picture has 4 bytes a pixel");
    }

    engine::Sprite* sprite = engine::Sprite::create(kFileName);
    const engine::Size expected = outcome.sizeRead
                                      ? engine::Size(static_cast<float>(width), static_cast<float>(height))
                                      : engine::Size(0, 0);
    check(sprite->contentSize().width == expected.width &&
              sprite->contentSize().height == expected.height,
          "a sprite is empty, or has the size read");
    world_.layer().addChild(sprite);
    engine::DrawList list;
    world_.runner().buildDrawList(list);
    check(list.vertices().size() == (outcome.sizeRead ? 6u : 0u), "a sprite draws one quad or none");
    sprite->removeFromParent();
    world_.endFrame();
    // The texture upload of a drawn sprite takes what the source kept of the picture for it (the
    // SDL source keeps the decoded pixels between the size query and the upload); take it here,
    // as the render device would, so that nothing of this input is left for the next one under
    // the same name.
    engine::Image uploaded;
    images_.decodeImage(path, uploaded);
    return outcome;
}

}  // namespace fuzzsupport
