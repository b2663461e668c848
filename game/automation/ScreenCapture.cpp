// ScreenCapture (see ScreenCapture.h). The contact sheet is one draw list of textured quads
// (the screenshots, read back from their files by the renderer's own picture reader) and text
// quads (the captions), drawn by the same off-screen renderer resized to the sheet.
#include "automation/ScreenCapture.h"

#include <algorithm>

#include "engine/draw_list.h"
#include "engine/texture.h"
#include "headless/png_size.h"

#if defined(NESTSWEEP_AUTOMATION_SHOTS)
#include "sdl/offscreen_renderer.h"
#endif

namespace automation {

namespace {
constexpr float kThumbWidth = 341.0f;  // a quarter of 1366 x 768
constexpr float kThumbHeight = 192.0f;
constexpr float kCaptionHeight = 30.0f;
constexpr float kGap = 8.0f;
constexpr float kCaptionFontSize = 20.0f;
constexpr engine::Color3B kSheetBackground{40, 44, 52};
constexpr engine::Color3B kThumbBackground{0, 0, 0};
constexpr engine::Color3B kWhite{255, 255, 255};

// A solid rectangle of `colour` (untextured quad).
void addSolid(engine::DrawList& list, engine::Rect box, engine::Color3B colour) {
    // The box's lower-left corner goes into the translation and only its size into the quad; the
    // null texture leaves the plain colour.
    engine::addTexturedRect(list, nullptr, engine::BlendFunc::Premultiplied,
                            engine::makeTranslation(box.origin.x, box.origin.y), box.size, colour, 255);
}
}  // namespace

#if defined(NESTSWEEP_AUTOMATION_SHOTS)

// Keeps the SDL type out of the header. Each branch of the build defines its own Impl.
struct ScreenCapture::Impl {
    explicit Impl(engine::Size pixels) : renderer(pixels) {}
    sdl::OffscreenRenderer renderer;
};

bool ScreenCapture::available() { return true; }

// pixels_ remembers the screenshot size, since the renderer's own size changes with each contact
// sheet.
ScreenCapture::ScreenCapture(engine::Size pixels) : impl_(std::make_unique<Impl>(pixels)), pixels_(pixels) {}

// Defaulted here, where Impl is complete, because unique_ptr needs the full type to delete it.
ScreenCapture::~ScreenCapture() = default;

bool ScreenCapture::saveScreenshot(engine::Runner& runner, const std::string& path, std::string& error) {
    sdl::OffscreenRenderer& renderer = impl_->renderer;
    if (renderer.size() != pixels_) renderer.resize(pixels_);  // a sheet may have resized it
    if (!renderer.ok()) {
        error = "the off-screen renderer did not start: " + renderer.error();
        return false;
    }
    // Rendering comes first: saveScreenshot takes no scene and writes what the renderer holds.
    renderer.render(runner);
    if (!renderer.saveScreenshot(path)) {
        error = "cannot write the screenshot " + path;
        return false;
    }
    return true;
}

// Builds the whole draw list in sheet coordinates first, then resizes the renderer, draws once and
// writes the file. A picture that cannot be read does not fail the call.
bool ScreenCapture::saveContactSheet(const std::vector<SheetPicture>& pictures, int columns,
                                     const std::string& path, std::string& error) {
    // Zero or less would divide by zero in the row count and in the cell positions below.
    columns = std::max(1, columns);
    const int count = static_cast<int>(pictures.size());
    // Rounds up: 7 pictures in 3 columns give (7 + 2) / 3 = 3 rows. An empty list still gets one
    // row.
    const int rows = std::max(1, (count + columns - 1) / columns);
    const float cellWidth = kThumbWidth + kGap;
    const float cellHeight = kThumbHeight + kCaptionHeight + kGap;
    // Only columns in use add width: 2 pictures with 4 columns allowed make 8 + 2 * 349 = 706 by 8
    // + 230 = 238. An empty list gives a blank sheet of one cell.
    const engine::Size sheet(kGap + cellWidth * static_cast<float>(std::min(columns, std::max(count, 1))),
                             kGap + cellHeight * static_cast<float>(rows));

    engine::DrawList list;
    // The same size the renderer is given below, so one design point is one pixel of the sheet.
    list.designSize = sheet;
    // Added first so that everything later is painted over it.
    addSolid(list, engine::Rect(0, 0, sheet.width, sheet.height), kSheetBackground);
    for (int i = 0; i < count; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        // Design space has y up: the first row is at the top.
        const float left = kGap + cellWidth * static_cast<float>(column);
        // With two rows the sheet is 468 high: row 0 has its top at 460, its picture down to 268
        // and its caption down to 238, which leaves the gap of 8 above row 1 at 230.
        const float top = sheet.height - kGap - cellHeight * static_cast<float>(row);
        const float thumbBottom = top - kThumbHeight;
        // Drawn for every entry, so an unreadable picture shows as a black box with its caption
        // still under it.
        addSolid(list, engine::Rect(left, thumbBottom, kThumbWidth, kThumbHeight), kThumbBackground);
        int width = 0, height = 0;
        // The size is needed before the texture can be made, and a zero side would divide by zero
        // in the scale.
        if (headless::readPngFileSize(pictures[static_cast<std::size_t>(i)].path, width, height) &&
            width > 0 && height > 0) {
            engine::Texture* picture =
                engine::Texture::createPicture(pictures[static_cast<std::size_t>(i)].path, width, height);
            // Scales before moving; the other order would shrink the offset too. Each axis has its
            // own factor, so a picture of another shape is stretched to fill the box.
            const engine::AffineTransform place = engine::concat(
                engine::makeScale(kThumbWidth / static_cast<float>(width), kThumbHeight / static_cast<float>(height)),
                engine::makeTranslation(left, thumbBottom));
            // The quad has the picture's full size, as `place` already shrinks it.
            engine::addTexturedRect(list, picture, engine::BlendFunc::Premultiplied, place,
                                    engine::Size(static_cast<float>(width), static_cast<float>(height)),
                                    kWhite, 255);
        }
        engine::TextStyle style;
        style.text = pictures[static_cast<std::size_t>(i)].caption;
        style.fontSize = kCaptionFontSize;
        style.dimensions = engine::Size(kThumbWidth, kCaptionHeight);
        style.hAlign = engine::TextHAlignment::Center;
        style.vAlign = engine::TextVAlignment::Center;
        const engine::Size captionSize(kThumbWidth, kCaptionHeight);
        engine::Texture* caption = engine::Texture::createText(style, captionSize);
        engine::addTexturedRect(list, caption, engine::BlendFunc::Premultiplied,
                                engine::makeTranslation(left, thumbBottom - kCaptionHeight), captionSize,
                                kWhite, 255);
    }

    sdl::OffscreenRenderer& renderer = impl_->renderer;
    // The renderer is left at the sheet's size afterwards; saveScreenshot restores its own before
    // drawing.
    if (!renderer.resize(sheet) || !renderer.ok()) {
        error = "the off-screen renderer cannot make a sheet of that size: " + renderer.error();
        return false;
    }
    renderer.render(list);
    if (!renderer.saveScreenshot(path)) {
        error = "cannot write the contact sheet " + path;
        return false;
    }
    return true;
}

#else

// Empty, but complete, so that impl_ can be destroyed in this build as well.
struct ScreenCapture::Impl {};

bool ScreenCapture::available() { return false; }

// impl_ stays null, as no method of this branch uses it.
ScreenCapture::ScreenCapture(engine::Size pixels) : pixels_(pixels) {}

ScreenCapture::~ScreenCapture() = default;

bool ScreenCapture::saveScreenshot(engine::Runner&, const std::string&, std::string& error) {
    error = "screenshots need the SDL backend, which this build lacks";
    return false;
}

bool ScreenCapture::saveContactSheet(const std::vector<SheetPicture>&, int, const std::string&,
                                     std::string& error) {
    // Nothing else in this build uses addSolid; naming it below avoids an unused-function warning.
    error = "contact sheets need the SDL backend, which this build lacks";
    (void)addSolid;
    return false;
}

#endif

}  // namespace automation
