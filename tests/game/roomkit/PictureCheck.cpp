// PictureCheck (see PictureCheck.h).
#include "roomkit/PictureCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "engine/engine.h"
#include "sdl/offscreen_renderer.h"
#include "sdl/sdl_image_source.h"

namespace roomkit {

namespace {

// Works out from the scene which colours one pixel in three, each way, may show, then holds the
// drawn frame against that. faults() walks the node tree in draw order; the walk hands visible
// sprites to paintSprite, which blends them into the colour spans kept in a Canvas, and other
// visible nodes to paintOther, which opens the spans to any colour. Both write the same samples,
// so the order of the walk decides the result. A sample also keeps the index of the sprite that
// drew on it last, and the final pass uses that index to charge wrong pixels to an entry in the
// painted list.
constexpr int kStep = 3;            // one sample pixel in three, each way
constexpr float kJitter = 0.75f;    // pixels about the sample's centre that the texel may come from
constexpr int kTolerance = 6;       // levels a channel may differ from the span (the blend's rounding)
// A sprite must exceed both limits to be reported: with 100 samples the share is 2, so the floor
// decides and 4 wrong ones are needed; with 1000 samples the share decides and it takes 21.
constexpr double kFaultShare = 0.02;
constexpr int kFaultFloor = 3;
constexpr float kOtherMargin = 2;   // pixels around what a label, bar or particle drew

// What a sample pixel may show: a span of colours per channel, and who drew last.
struct Sample {
    std::uint8_t lo[3] = {0, 0, 0};
    std::uint8_t hi[3] = {0, 0, 0};
    int top = -1;           // the painted sprite that drew last here (-1: none, or something else)
    bool untouched = true;  // nothing of the scene drew here
};

// A sprite as it was painted, for the report.
struct Painted {
    std::string picture;
    engine::Rect box;  // world (design) box
    // Counted in the final pass, not while painting, so samples that a later node covered are not
    // in it.
    int samples = 0;   // samples where it drew last
    int wrong = 0;
    int firstX = 0, firstY = 0;
    engine::Color4B seen;
    std::uint8_t lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
};

std::string describe(const engine::Rect& r) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.0f, %.0f, %.0f x %.0f)", static_cast<double>(r.origin.x),
                  static_cast<double>(r.origin.y), static_cast<double>(r.size.width), static_cast<double>(r.size.height));
    return text;
}

std::string rgb(int r, int g, int b) {
    char text[32];
    std::snprintf(text, sizeof text, "rgb(%d,%d,%d)", r, g, b);
    return text;
}

// Maps between sample columns and rows, frame pixels from the top left, and design units from the
// bottom left. Samples sit in the middle of 3 x 3 blocks, at pixels 1, 4, 7 and so on; a frame
// 1366 pixels wide gives (1366 - 1 - 1) / 3 + 1 = 455 columns, the last at pixel 1363.
class Canvas {
public:
    Canvas(int width, int height, engine::Size design)
        : columns_((width - 1 - kStep / 2) / kStep + 1), rows_((height - 1 - kStep / 2) / kStep + 1), width_(width),
          height_(height), design_(design), scaleX_(static_cast<float>(width) / design.width),
          scaleY_(static_cast<float>(height) / design.height),
          samples_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_)) {}

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    Sample& at(int column, int row) { return samples_[static_cast<std::size_t>(row) * columns_ + column]; }
    // The centre of a sample's pixel, in pixels (origin top-left).
    float pixelX(int column) const { return static_cast<float>(column * kStep + kStep / 2) + 0.5f; }
    float pixelY(int row) const { return static_cast<float>(row * kStep + kStep / 2) + 0.5f; }
    int frameX(int column) const { return column * kStep + kStep / 2; }
    int frameY(int row) const { return row * kStep + kStep / 2; }
    engine::Vec2 toDesign(float px, float py) const {
        return engine::Vec2(px / scaleX_, design_.height - py / scaleY_);
    }
    // The samples whose pixels lie in a world box (grown by `margin` pixels), as column and
    // row ranges [first, last]; false when none.
    bool samplesIn(const engine::Rect& box, float margin, int& c0, int& c1, int& r0, int& r1) const {
        const float left = box.origin.x * scaleX_ - margin;
        const float right = (box.origin.x + box.size.width) * scaleX_ + margin;
        const float top = (design_.height - box.origin.y - box.size.height) * scaleY_ - margin;
        const float bottom = (design_.height - box.origin.y) * scaleY_ + margin;
        if (right < 0 || bottom < 0 || left > static_cast<float>(width_) || top > static_cast<float>(height_)) return false;
        // Rounded outward plus one more sample each way, so the range may hold samples outside the
        // box but misses none inside it. With left = 29 and right = 61 it runs from floor(9.67) -
        // 1 = 8 to ceil(20.33) + 1 = 22. For sprites the surplus does no harm, because points off
        // the picture get alpha 0.
        c0 = std::max(0, static_cast<int>(std::floor(left / kStep)) - 1);
        c1 = std::min(columns_ - 1, static_cast<int>(std::ceil(right / kStep)) + 1);
        r0 = std::max(0, static_cast<int>(std::floor(top / kStep)) - 1);
        r1 = std::min(rows_ - 1, static_cast<int>(std::ceil(bottom / kStep)) + 1);
        return c0 <= c1 && r0 <= r1;
    }

private:
    int columns_, rows_, width_, height_;
    engine::Size design_;
    float scaleX_, scaleY_;
    std::vector<Sample> samples_;
};

}  // namespace

const PictureCheck::Picture& PictureCheck::picture(sdl::OffscreenRenderer& frame, const std::string& path) {
    auto found = pictures_.find(path);
    if (found != pictures_.end()) return found->second;
    // The entry goes in before decoding, so a file that fails stays cached with decoded false and
    // is not tried again. The returned reference survives later insertions, as unordered_map does
    // not move its elements.
    Picture& picture = pictures_[path];
    engine::Image image;
    if (!frame.images().decodeImage(path, image) || image.width <= 0 || image.height <= 0) return picture;
    if (image.premultiplied) {
        for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
            const int a = image.rgba[i + 3];
            for (int k = 0; k < 3; ++k) {
                // Divides the alpha back out, since paintSprite multiplies by alpha itself: a
                // stored 64 at alpha 128 becomes 64 * 255 / 128 = 127. Alpha 0 would divide by
                // zero, and the cap covers a channel stored above its alpha.
                image.rgba[i + k] = static_cast<std::uint8_t>(a == 0 ? 0 : std::min(255, image.rgba[i + k] * 255 / a));
            }
        }
    }
    picture.decoded = true;
    picture.width = image.width;
    picture.height = image.height;
    picture.rgba = std::move(image.rgba);
    return picture;
}

// The whole scene is painted into spans before the frame is read, because a later node may still
// cover a sample. Missing, undecodable or wrongly sized pictures are reported during the walk, so
// they come first in the list.
std::vector<std::string> PictureCheck::faults(engine::Runner& runner, sdl::OffscreenRenderer& frame) {
    std::vector<std::string> faults;
    engine::Scene* scene = runner.runningScene();
    if (!scene || runner.isInTransition()) return faults;
    const engine::Size pixels = frame.size();
    const engine::Size design = runner.winSize();
    if (pixels.width < 1 || pixels.height < 1 || design.width <= 0 || design.height <= 0) {
        faults.push_back("no frame to check");
        return faults;
    }
    Canvas canvas(static_cast<int>(pixels.width), static_cast<int>(pixels.height), design);
    std::vector<Painted> painted;

    // Anything but a sprite that draws: any colour over the box of what it drew.
    auto paintOther = [&](engine::Node& node, const engine::AffineTransform& world, std::uint8_t opacity) {
        engine::DrawList drawn;
        // Drawing into a private list yields the vertices of this node alone, already placed by
        // world, so their extent is the box to open.
        node.draw(drawn, world, opacity);
        if (drawn.vertices().empty()) return;
        float left = drawn.vertices().front().x, right = left, bottom = drawn.vertices().front().y, top = bottom;
        for (const engine::DrawVertex& v : drawn.vertices()) {
            left = std::min(left, v.x);
            right = std::max(right, v.x);
            bottom = std::min(bottom, v.y);
            top = std::max(top, v.y);
        }
        int c0, c1, r0, r1;
        if (!canvas.samplesIn(engine::Rect(left, bottom, right - left, top - bottom), kOtherMargin, c0, c1, r0, r1)) return;
        for (int r = r0; r <= r1; ++r) {
            for (int c = c0; c <= c1; ++c) {
                Sample& s = canvas.at(c, r);
                // Drops the former owner as well as the span: sprites below are no longer judged
                // here, and clearing untouched keeps the black test away.
                s = Sample{{0, 0, 0}, {255, 255, 255}, -1, false};
            }
        }
    };

    auto paintSprite = [&](engine::Sprite& sprite, const engine::AffineTransform& world, std::uint8_t opacity) {
        const engine::Texture* texture = sprite.texture();
        const engine::Size size = sprite.contentSize();
        if (!texture) {
            if (!sprite.pictureName().empty()) {
                faults.push_back("a shown sprite of \"" + sprite.pictureName() + "\" has no picture (the file is missing)");
            }
            return;
        }
        if (size.width <= 0 || size.height <= 0) return;
        const Picture& pic = picture(frame, texture->path());
        if (!pic.decoded) {
            faults.push_back("the picture \"" + sprite.pictureName() + "\" (" + texture->path() + ") does not decode");
            return;
        }
        // The texture gives the scene's size and the decoded file gives the texels. On a mismatch
        // the sprite is left unpainted, so its samples stay with whatever lies below and may add
        // faults there.
        if (pic.width != texture->width() || pic.height != texture->height()) {
            faults.push_back("the picture \"" + sprite.pictureName() + "\" decodes at " + std::to_string(pic.width) + " x " +
                             std::to_string(pic.height) + ", the scene sizes it " + std::to_string(texture->width()) +
                             " x " + std::to_string(texture->height()));
            return;
        }
        // For a turned sprite this is the upright box around its corners, larger than the sprite;
        // the inverse transform then tells which points hit the picture.
        const engine::Rect box = engine::apply(world, engine::Rect(0, 0, size.width, size.height));
        int c0, c1, r0, r1;
        if (!canvas.samplesIn(box, 1.0f, c0, c1, r0, r1)) return;
        const int index = static_cast<int>(painted.size());
        Painted entry;
        entry.picture = sprite.pictureName();
        entry.box = box;
        painted.push_back(entry);
        // The walk has already left out nodes with a zero scale on either axis, which would
        // flatten the matrix and leave it without an inverse.
        const engine::AffineTransform toLocal = engine::invert(world);
        const engine::Color3B tint = sprite.color();
        const float fade = static_cast<float>(opacity) / 255.0f;
        // Texels per design unit: a picture 200 texels wide on a sprite 100 units wide gives 2, so
        // local x = 30.4 reads column 60.
        const float texelsX = static_cast<float>(pic.width) / size.width;
        const float texelsY = static_cast<float>(pic.height) / size.height;
        // The texel column and row (or -1 off the picture) of a local point.
        const auto column = [&](float x) { return x >= 0 && x < size.width ? std::min(pic.width - 1, static_cast<int>(x * texelsX)) : -1; };
        const auto row = [&](float y) {
            // Picture rows run down from the top while local y runs up. At y = 0 the product
            // reaches pic.height, one past the last row, so the min is needed for the bottom edge.
            return y >= 0 && y < size.height ? std::min(pic.height - 1, static_cast<int>((size.height - y) * texelsY)) : -1;
        };
        // An upright sprite (most are) maps pixel columns to texel columns and rows to rows: worked
        // out once per column and row, not for each of the nine points of every sample.
        const bool upright = toLocal.b == 0.0f && toLocal.c == 0.0f;
        std::vector<int> columns, rows;
        if (upright) {
            for (int c = c0; c <= c1; ++c) {
                for (int j = -1; j <= 1; ++j) {
                    const engine::Vec2 d = canvas.toDesign(canvas.pixelX(c) + kJitter * static_cast<float>(j), 0);
                    columns.push_back(column(toLocal.a * d.x + toLocal.tx));
                }
            }
            for (int r = r0; r <= r1; ++r) {
                for (int j = -1; j <= 1; ++j) {
                    const engine::Vec2 d = canvas.toDesign(0, canvas.pixelY(r) + kJitter * static_cast<float>(j));
                    rows.push_back(row(toLocal.d * d.y + toLocal.ty));
                }
            }
        }
        for (int r = r0; r <= r1; ++r) {
            for (int c = c0; c <= c1; ++c) {
                float lo[3] = {256, 256, 256}, hi[3] = {-1, -1, -1};
                float mostAlpha = 0;
                // Holds the span left by everything drawn before, and must stay unchanged until
                // all nine points are blended; writing it inside the loop would blend the sprite
                // over itself.
                Sample& s = canvas.at(c, r);
                for (int jy = -1; jy <= 1; ++jy) {
                    for (int jx = -1; jx <= 1; ++jx) {
                        int tx, ty;
                        if (upright) {
                            // The tables start at c0 and r0, three entries to a column or row: for
                            // c = c0 + 2 and jx = 0 the index is 2 * 3 + 0 + 1 = 7.
                            tx = columns[static_cast<std::size_t>((c - c0) * 3 + jx + 1)];
                            ty = rows[static_cast<std::size_t>((r - r0) * 3 + jy + 1)];
                        } else {
                            const engine::Vec2 local = engine::apply(
                                toLocal, canvas.toDesign(canvas.pixelX(c) + kJitter * static_cast<float>(jx),
                                                         canvas.pixelY(r) + kJitter * static_cast<float>(jy)));
                            tx = column(local.x);
                            ty = local.y >= 0 ? row(local.y) : -1;
                        }
                        // A point off the picture keeps alpha 0 and so gives back the earlier
                        // span. That is how a sample on the sprite's edge accepts both the picture
                        // and what lies under it.
                        float alpha = 0;
                        float colour[3] = {0, 0, 0};
                        if (tx >= 0 && ty >= 0) {
                            const std::uint8_t* t = &pic.rgba[(static_cast<std::size_t>(ty) * pic.width + tx) * 4];
                            alpha = static_cast<float>(t[3]) / 255.0f * fade;
                            colour[0] = static_cast<float>(t[0] * tint.r) / 255.0f;
                            colour[1] = static_cast<float>(t[1] * tint.g) / 255.0f;
                            colour[2] = static_cast<float>(t[2] * tint.b) / 255.0f;
                        }
                        mostAlpha = std::max(mostAlpha, alpha);
                        for (int k = 0; k < 3; ++k) {
                            // The low end blends over the earlier low end, the high over the high.
                            // An opaque texel of 200 at opacity 128 over black gives 200 * 128 /
                            // 255 = 100.4 at both ends, which is rounded outward and stored as 100
                            // to 101.
                            lo[k] = std::min(lo[k], colour[k] * alpha + static_cast<float>(s.lo[k]) * (1 - alpha));
                            hi[k] = std::max(hi[k], colour[k] * alpha + static_cast<float>(s.hi[k]) * (1 - alpha));
                        }
                    }
                }
                if (mostAlpha <= 0) continue;  // transparent all round: what is under it shows
                for (int k = 0; k < 3; ++k) {
                    s.lo[k] = static_cast<std::uint8_t>(std::clamp(std::floor(lo[k]), 0.0f, 255.0f));
                    s.hi[k] = static_cast<std::uint8_t>(std::clamp(std::ceil(hi[k]), 0.0f, 255.0f));
                }
                // One of the nine points with some alpha is enough to make this sprite the owner,
                // even where older colours still show through.
                s.top = index;
                s.untouched = false;
            }
        }
    };

    // The runner's draw order: children below z 0, the node, the others.
    const std::function<void(engine::Node&, const engine::AffineTransform&, unsigned)> walk =
        [&](engine::Node& node, const engine::AffineTransform& parentWorld, unsigned parentOpacity) {
            if (!node.isVisible() || node.scaleX() == 0.0f || node.scaleY() == 0.0f) return;
            // Rounds to the nearest level: 128 under 128 gives (16384 + 127) / 255 = 64. A zero
            // ends the whole subtree, since the children's opacity is multiplied by it.
            const unsigned opacity = (parentOpacity * node.opacity() + 127) / 255;
            if (opacity == 0) return;
            const engine::AffineTransform world = engine::concat(node.nodeToParentTransform(), parentWorld);
            const std::vector<engine::Node*>& children = node.children();
            std::size_t i = 0;
            // Relies on children() being sorted by z order: the loop stops at the first child at 0
            // or above, and i carries on from there after the node itself. For z orders -1, 0, 3
            // the first child is drawn, then the node, then the other two.
            for (; i < children.size() && children[i]->localZOrder() < 0; ++i) walk(*children[i], world, opacity);
            if (auto* sprite = dynamic_cast<engine::Sprite*>(&node)) {
                paintSprite(*sprite, world, static_cast<std::uint8_t>(opacity));
            } else {
                paintOther(node, world, static_cast<std::uint8_t>(opacity));
            }
            for (; i < children.size(); ++i) walk(*children[i], world, opacity);
        };
    walk(*scene, engine::AffineTransform::Identity, 255);

    // The frame against the spans.
    int drawnOnNothing = 0;
    int nothingX = 0, nothingY = 0;
    engine::Color4B nothingSeen;
    for (int r = 0; r < canvas.rows(); ++r) {
        for (int c = 0; c < canvas.columns(); ++c) {
            const Sample& s = canvas.at(c, r);
            const engine::Color4B p = frame.pixel(canvas.frameX(c), canvas.frameY(r));
            const int seen[3] = {p.r, p.g, p.b};
            bool fits = true;
            // The sums are done in int, so lo - 6 can go below 0 and hi + 6 above 255 without
            // wrapping.
            for (int k = 0; k < 3; ++k) fits = fits && seen[k] >= s.lo[k] - kTolerance && seen[k] <= s.hi[k] + kTolerance;
            if (s.untouched) {
                if (!fits && drawnOnNothing++ == 0) {
                    nothingX = canvas.frameX(c);
                    nothingY = canvas.frameY(r);
                    nothingSeen = p;
                }
                continue;
            }
            if (s.top < 0) continue;
            Painted& who = painted[static_cast<std::size_t>(s.top)];
            ++who.samples;
            if (fits) continue;
            if (who.wrong++ == 0) {
                who.firstX = canvas.frameX(c);
                who.firstY = canvas.frameY(r);
                who.seen = p;
                std::copy(s.lo, s.lo + 3, who.lo);
                std::copy(s.hi, s.hi + 3, who.hi);
            }
        }
    }
    for (const Painted& who : painted) {
        // A sprite that was wholly covered has 0 samples and 0 wrong ones, so it drops out at the
        // floor.
        if (who.wrong <= kFaultFloor || who.wrong <= kFaultShare * who.samples) continue;
        faults.push_back("\"" + who.picture + "\" at " + describe(who.box) + ": " + std::to_string(who.wrong) + " of " +
                         std::to_string(who.samples) + " samples where it is drawn last do not show it (pixel (" +
                         std::to_string(who.firstX) + ", " + std::to_string(who.firstY) + ") is " +
                         rgb(who.seen.r, who.seen.g, who.seen.b) + ", the scene gives " +
                         rgb(who.lo[0], who.lo[1], who.lo[2]) + " to " + rgb(who.hi[0], who.hi[1], who.hi[2]) + ")");
    }
    // No share or floor applies here, unlike for sprites: a single stray sample is reported.
    if (drawnOnNothing > 0) {
        faults.push_back(std::to_string(drawnOnNothing) + " samples show something where the scene draws nothing (pixel (" +
                         std::to_string(nothingX) + ", " + std::to_string(nothingY) + ") is " +
                         rgb(nothingSeen.r, nothingSeen.g, nothingSeen.b) + ", not black)");
    }
    return faults;
}

}  // namespace roomkit
