// Test scene: solid pictures through SDL_image, nodes placed from the layout constants.
#include "test_scene.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace testscene {

namespace {

// Asks `color` for each pixel, row by row from the top, and saves the result as a PNG. On failure
// `error` holds SDL's or SDL_image's message.
bool savePicture(const std::string& path, int width, int height, bool withAlpha,
                 const std::function<SDL_Color(int, int)>& color, std::string& error) {
    // RGBA32 and RGB24 name the order of the bytes in memory, whatever the machine's endianness,
    // so the loop below can write r, g, b, a one byte at a time.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, width, height, withAlpha ? 32 : 24, withAlpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by pitch, not by width: SDL may pad a row, and 1366 pixels of 3 bytes
        // make 4098, which is not a multiple of 4.
        auto* row = static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < width; ++x) {
            const SDL_Color c = color(x, y);
            Uint8* p = row + x * (withAlpha ? 4 : 3);
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            if (withAlpha) p[3] = c.a;
        }
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) error = "cannot write " + path + ": " + IMG_GetError();
    SDL_FreeSurface(surface);
    return ok;
}

// Keeps an alpha channel although every pixel has alpha 255; only the background is written
// without one.
bool solid(const std::string& folder, const char* name, int width, int height, engine::Color3B c,
           std::string& error) {
    return savePicture(folder + "/" + name, width, height, true,
                       [c](int, int) { return SDL_Color{c.r, c.g, c.b, 255}; }, error);
}

// `at` is in the parent's coordinates, so a scaled or moved parent carries the sprite along. The
// pointer returned is for setting further properties; the parent has the node as its child.
engine::Sprite* addSprite(engine::Node* parent, const char* picture, engine::Vec2 at, int z = 0) {
    engine::Sprite* sprite = engine::Sprite::create(picture);
    sprite->setPosition(at);
    parent->addChild(sprite, z);
    return sprite;
}

// The finish colour has alpha 0, so a spark fades while it shrinks from 18 to 6. The texture name
// must match the dot that writePictures saves.
engine::ParticleDefinition sparks() {
    engine::ParticleDefinition d;
    d.maxParticles = 60;
    d.lifespan = 1.0f;
    d.lifespanVariance = 0.2f;
    d.angle = 90;
    d.angleVariance = 35;
    d.speed = 70;
    d.speedVariance = 20;
    d.startSize = 18;
    d.finishSize = 6;
    d.startColor = {1.0f, 0.85f, 0.3f, 1.0f};
    d.finishColor = {1.0f, 0.4f, 0.1f, 0.0f};
    d.blend = engine::BlendFunc::Additive;
    d.textureFileName = "ts_dot.png";
    return d;
}

}  // namespace

// The && chain stops at the first picture that fails, so `error` describes that one. Pictures
// already written stay in the folder, and main removes them with it.
bool writePictures(const std::string& folder, std::string& error) {
    const engine::Color3B white{255, 255, 255};
    const engine::Color3B bg = kBackgroundColor;
    return savePicture(folder + "/ts_background.png", 1366, 768, false,
                       [bg](int, int) { return SDL_Color{bg.r, bg.g, bg.b, 255}; }, error) &&
           solid(folder, "ts_red.png", 100, 100, kRed, error) &&
           solid(folder, "ts_green.png", 20, 20, kGreen, error) &&
           solid(folder, "ts_white.png", 100, 100, white, error) &&
           solid(folder, "ts_magenta.png", 80, 80, kMagenta, error) &&
           solid(folder, "ts_cyan.png", 80, 80, kCyan, error) &&
           solid(folder, "ts_bar.png", 400, 40, kBarColor, error) &&
           solid(folder, "ts_radial.png", 160, 160, kRadialColor, error) &&
           solid(folder, "ts_marker.png", 20, 20, kMarkerColor, error) &&
           savePicture(folder + "/ts_dot.png", 16, 16, true,
                       [](int x, int y) {
                           // A soft round dot: full in the middle, clear at the rim.
                           const float d = std::hypot(static_cast<float>(x) - 7.5f, static_cast<float>(y) - 7.5f) / 8.0f;
                           // The centre lies between pixels: (7, 7) is 0.707 away, d is 0.088 and
                           // its alpha 232. At the corner (0, 0) d is 1.33, and the clamp keeps
                           // the negative value from wrapping when it is cast to Uint8.
                           const float a = std::max(0.0f, 1.0f - d);
                           return SDL_Color{255, 255, 255, static_cast<Uint8>(std::lround(a * 255.0f))};
                       },
                       error);
}

// Collects the pointers in a local Nodes and copies them out at the end, so `out` may be null. The
// picture names here must be those that writePictures saves.
engine::Scene* createScene(Nodes* out) {
    Nodes n;
    engine::Scene* scene = engine::Scene::create();
    // Half of 1366 x 768; z -10 keeps it under everything else in the scene.
    n.background = addSprite(scene, "ts_background.png", engine::Vec2(683, 384), -10);

    n.rotated = addSprite(scene, "ts_red.png", kRotatedAt);
    n.rotated->setRotation(kRotatedDegrees);

    n.parent = engine::Node::create();
    n.parent->setPosition(kParentAt);
    n.parent->setScale(kParentScale);
    scene->addChild(n.parent);
    // The parent's scale applies to the offset and to the size: the child lands at 450 + 20 * 2 =
    // 490, 600 and is 20 * 1.5 * 2 = 60 points wide.
    n.child = addSprite(n.parent, "ts_green.png", kChildInParent);
    n.child->setScale(kChildScale);

    n.faded = addSprite(scene, "ts_white.png", kFadedAt);
    n.faded->setOpacity(kFadedOpacity);
    n.tinted = addSprite(scene, "ts_white.png", kTintedAt);
    n.tinted->setColor(kTint);

    // Added before the cyan square but with the higher z, so drawing in order of insertion would
    // show up as cyan in the overlap (x 1150 to 1190, y 580 to 620).
    n.highZ = addSprite(scene, "ts_magenta.png", kHighZAt, 2);
    n.lowZ = addSprite(scene, "ts_cyan.png", kLowZAt, 1);

    n.label = engine::Label::createWithTTF(kLabelText, kLabelFont, kLabelSize);
    n.label->setTextColor(kLabelColor);
    n.label->enableGlow(kGlowColor);
    n.label->enableShadow(kShadowColor, engine::Vec2(4, -4), 2);
    n.label->setPosition(kLabelAt);
    scene->addChild(n.label);

    n.bar = engine::ProgressBar::create("ts_bar.png");
    n.bar->setType(engine::ProgressBar::Type::Bar);
    // Midpoint x 0 fixes the left edge and the change rate lets only the width grow: 30 % of 400
    // is 120 points, from x 483 to 603.
    n.bar->setMidpoint(engine::Vec2(0, 0.5f));
    n.bar->setBarChangeRate(engine::Vec2(1, 0));
    n.bar->setPercentage(kProgressPercent);
    n.bar->setPosition(kBarAt);
    scene->addChild(n.bar);

    n.radial = engine::ProgressBar::create("ts_radial.png");
    n.radial->setType(engine::ProgressBar::Type::Radial);
    n.radial->setMidpoint(engine::Vec2(0.5f, 0.5f));
    // 30 % of a full turn is 108 degrees.
    n.radial->setPercentage(kProgressPercent);
    n.radial->setPosition(kRadialAt);
    scene->addChild(n.radial);

    n.line = engine::DrawNode::create();
    n.line->drawLine(kLineFrom, kLineTo, kLineWidth, kLineColor);
    scene->addChild(n.line);

    n.emitter = engine::ParticleEmitter::createWithDefinition(sparks());
    n.emitter->setPosition(kEmitterAt);
    scene->addChild(n.emitter);

    // z 5 is above every other node's, so nothing in the scene can cover the marker.
    n.marker = addSprite(scene, "ts_marker.png", kMarkerAt, 5);
    if (out) *out = n;
    return scene;
}

// Runs once a Runner exists and returns false without one. A view that is already set is kept;
// otherwise one is made here, before the design size is set on it.
bool TestSceneApp::applicationDidFinishLaunching() {
    engine::Runner* runner = engine::Runner::instance();
    if (!runner) return false;
    if (!runner->view()) runner->setView(runner->createView("NestSweep test scene"));
    runner->view()->setDesignResolutionSize(kDesignSize.x, kDesignSize.y, engine::ResolutionPolicy::ExactFit);
    runner->setDisplayStats(false);
    runner->setAnimationInterval(1.0 / 60);
    runner->runWithScene(createScene(&nodes_));
    return true;
}

// Counted before the Runner is looked up, so the counter also rises when there is none to stop.
void TestSceneApp::applicationDidEnterBackground() {
    ++backgroundCalls;
    if (engine::Runner* runner = engine::Runner::instance()) runner->stopAnimation();
}

void TestSceneApp::applicationWillEnterForeground() {
    ++foregroundCalls;
    if (engine::Runner* runner = engine::Runner::instance()) runner->startAnimation();
}

// mkdtemp replaces the six X in place, which is why the pattern is a writable string and is itself
// the result.
std::string makeTemporaryFolder(const std::string& prefix) {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) return std::string();
    std::string pattern = (base / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) return std::string();
    return pattern;
}

// The empty name is what makeTemporaryFolder returns on failure, and main passes it on here.
// remove_all descends to any depth, and its errors are dropped.
void removeFolder(const std::string& folder) {
    if (folder.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

}  // namespace testscene
