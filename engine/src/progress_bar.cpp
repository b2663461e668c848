// ProgressBar: the visible part of a picture for a percentage. Bar: a window of the picture that
// grows from the midpoint along the change rate (shifted to stay inside the picture). Radial: a
// fan from the midpoint, clockwise from 12 o'clock, cut where the sweep meets the picture's edge.
#include "engine/progress_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/draw_list.h"
#include "engine/runner.h"
#include "engine/texture.h"

namespace engine {

// Draws the share of a picture that a percentage uncovers, as one quad for a bar or a fan of
// triangles for the radial type. The setters only clamp and store; draw works out the shape afresh
// each time from the midpoint, change rate and percentage. Shapes are computed in fractions of the
// picture from its bottom-left corner, and fractionVertex turns each point into both a position
// and a texture coordinate. create returns a bar even if the picture cannot be loaded, and such a
// bar draws nothing. The bar is autoreleased, so whoever keeps it must retain it.
ProgressBar* ProgressBar::create(const std::string& pictureFileName) {
    ProgressBar* bar = new ProgressBar();
    bar->initWithFile(pictureFileName);
    bar->autorelease();
    return bar;
}

ProgressBar::ProgressBar() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

ProgressBar::~ProgressBar() {
    if (texture_) texture_->release();
}

bool ProgressBar::initWithFile(const std::string& pictureFileName) {
    pictureName_ = pictureFileName;
    if (Runner* runner = Runner::instance()) {
        const std::string path = runner->files().resolve(pictureFileName, FileKind::Picture);
        if (!path.empty()) texture_ = runner->textures().picture(path);
    }
    if (texture_) {
        // The bar holds its own reference for as long as it lives; the destructor gives it back.
        texture_->retain();
        setContentSize(Size(static_cast<float>(texture_->width()),
                            static_cast<float>(texture_->height())));
    }
    return texture_ != nullptr;
}

// Clamping keeps the midpoint inside the picture, which edgePoint needs: from outside, its
// distances to the edges could be negative.
void ProgressBar::setMidpoint(Vec2 midpoint) {
    midpoint_ = Vec2(std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f));
}

void ProgressBar::setBarChangeRate(Vec2 rate) {
    changeRate_ = Vec2(std::clamp(rate.x, 0.0f, 1.0f), std::clamp(rate.y, 0.0f, 1.0f));
}

void ProgressBar::setPercentage(float percent) {
    // NaN is caught first because clamp would let it through: its comparisons with both limits are
    // false.
    percentage_ = std::isnan(percent) ? 0.0f : std::clamp(percent, 0.0f, 100.0f);
}

Rect ProgressBar::visibleBarFraction() const {
    const float alpha = percentage_ / 100.0f;
    // Along an axis with rate r the visible share is (1 - r) + alpha r, centred on the midpoint.
    float extent[2] = {(1.0f - changeRate_.x) + alpha * changeRate_.x,
                       (1.0f - changeRate_.y) + alpha * changeRate_.y};
    const float mid[2] = {midpoint_.x, midpoint_.y};
    float lo[2];
    float hi[2];
    for (int axis = 0; axis < 2; ++axis) {
        lo[axis] = mid[axis] - extent[axis] * 0.5f;
        hi[axis] = mid[axis] + extent[axis] * 0.5f;
        if (lo[axis] < 0.0f) {
            hi[axis] -= lo[axis];
            lo[axis] = 0.0f;
        }
        if (hi[axis] > 1.0f) {
            lo[axis] -= hi[axis] - 1.0f;
            hi[axis] = 1.0f;
        }
        // The extent is at most 1, so only rounding in the shift can leave lo below 0.
        lo[axis] = std::max(lo[axis], 0.0f);
    }
    return Rect(lo[0], lo[1], hi[0] - lo[0], hi[1] - lo[1]);
}

void ProgressBar::draw(DrawList& list, const AffineTransform& world, std::uint8_t opacity) {
    const Size size = contentSize();
    if (!texture_ || opacity == 0 || size.width <= 0 || size.height <= 0 || percentage_ <= 0.0f) {
        return;
    }
    const Color3B tint = color();
    // makeVertex is used only for its colour bytes. They are packed with red lowest, and
    // fractionVertex must unpack them in the same order.
    const DrawVertex probe = makeVertex(Vec2(), 0, 0, tint, opacity);
    const std::uint32_t rgba = static_cast<std::uint32_t>(probe.r) |
                               static_cast<std::uint32_t>(probe.g) << 8 |
                               static_cast<std::uint32_t>(probe.b) << 16 |
                               static_cast<std::uint32_t>(probe.a) << 24;
    if (type_ == Type::Bar) {
        drawBar(list, world, rgba);
    } else {
        drawRadial(list, world, rgba);
    }
}

namespace {

// A vertex at a point given in 0..1 units of the picture (origin bottom-left).
DrawVertex fractionVertex(const AffineTransform& world, Size size, Vec2 f, std::uint32_t rgba) {
    // Heights here grow upwards but the texture's v grows downwards, so the top edge, f.y = 1,
    // gets v = 0.
    const Vec2 p = apply(world, Vec2(f.x * size.width, f.y * size.height));
    return DrawVertex{p.x,
                      p.y,
                      f.x,
                      1.0f - f.y,
                      static_cast<std::uint8_t>(rgba & 0xff),
                      static_cast<std::uint8_t>((rgba >> 8) & 0xff),
                      static_cast<std::uint8_t>((rgba >> 16) & 0xff),
                      static_cast<std::uint8_t>(rgba >> 24)};
}

// Where the ray from `centre` at `degrees` (clockwise from 12 o'clock) leaves the unit square.
Vec2 edgePoint(Vec2 centreFloat, double degrees) {
    const struct {
        double x, y;
    } centre{static_cast<double>(centreFloat.x), static_cast<double>(centreFloat.y)};
    const double radians = degrees * 3.14159265358979323846 / 180.0;
    // Sine for x and cosine for y make 0 degrees point up and 90 degrees point right.
    const double dx = std::sin(radians);
    const double dy = std::cos(radians);
    // The nearest edge the ray heads for wins. From (0.5, 0.5) at 45 degrees both distances are
    // about 0.707, which gives the corner (1, 1). Components near zero are left out to avoid
    // dividing by them; the other one is then close to 1, so the start value never survives.
    double t = 1e9;
    if (dx > 1e-9) t = std::min(t, (1.0 - centre.x) / dx);
    if (dx < -1e-9) t = std::min(t, -centre.x / dx);
    if (dy > 1e-9) t = std::min(t, (1.0 - centre.y) / dy);
    if (dy < -1e-9) t = std::min(t, -centre.y / dy);
    return Vec2(static_cast<float>(centre.x + dx * t), static_cast<float>(centre.y + dy * t));
}

// Angle of a corner seen from the centre, clockwise from 12 o'clock, in [0, 360).
double cornerAngle(Vec2 centre, Vec2 corner) {
    // x comes before y, the reverse of the usual order, to measure clockwise from up. From (0.5,
    // 0.5) the corner (1, 0) gives 135, and (0, 0) gives -135, which becomes 225.
    double degrees = std::atan2(static_cast<double>(corner.x - centre.x),
                                static_cast<double>(corner.y - centre.y)) *
                     180.0 / 3.14159265358979323846;
    if (degrees < 0) degrees += 360.0;
    return degrees;
}

}  // namespace

void ProgressBar::drawBar(DrawList& list, const AffineTransform& world, std::uint32_t rgba) {
    const Rect f = visibleBarFraction();
    if (f.size.width <= 0 || f.size.height <= 0) return;
    const Size size = contentSize();
    const DrawVertex corners[4] = {
        fractionVertex(world, size, Vec2(f.minX(), f.minY()), rgba),
        fractionVertex(world, size, Vec2(f.maxX(), f.minY()), rgba),
        fractionVertex(world, size, Vec2(f.maxX(), f.maxY()), rgba),
        fractionVertex(world, size, Vec2(f.minX(), f.maxY()), rgba),
    };
    list.addQuad(texture_, BlendFunc::Premultiplied, corners);
}

void ProgressBar::drawRadial(DrawList& list, const AffineTransform& world, std::uint32_t rgba) {
    const Size size = contentSize();
    const Vec2 centre = midpoint_;
    const double sweep = static_cast<double>(percentage_) / 100.0 * 360.0;
    // Boundary points in clockwise order: 12 o'clock, the corners passed, the sweep's end.
    const Vec2 corners[4] = {Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)};
    // At most 7 are used: the start, four corners, the sweep's end and the closing point.
    Vec2 points[8];
    int count = 0;
    points[count++] = edgePoint(centre, 0.0);
    double angles[4];
    int order[4] = {0, 1, 2, 3};
    for (int i = 0; i < 4; ++i) angles[i] = cornerAngle(centre, corners[i]);
    // The order depends on the midpoint. From (0.5, 0.5) the angles are 45, 135, 225, 315, but
    // from (0, 1) they are 90, 135, 180, 0.
    std::sort(order, order + 4, [&](int a, int b) { return angles[a] < angles[b]; });
    for (int i = 0; i < 4; ++i) {
        const int k = order[i];
        // Both comparisons are strict, as the start and the sweep's end are added separately and a
        // corner there would be doubled.
        if (angles[k] > 0.0 && angles[k] < sweep) points[count++] = corners[k];
    }
    // At 360 degrees the ray would fall back on the start, so the fan stops just short and the
    // next line closes it with the exact first point.
    points[count++] = edgePoint(centre, sweep >= 360.0 ? 359.9999 : sweep);
    if (sweep >= 360.0) points[count++] = points[0];
    const DrawVertex middle = fractionVertex(world, size, centre, rgba);
    // Example: 25 percent from the centre sweeps 90 degrees. The points (0.5, 1), (1, 1) and (1,
    // 0.5) give two triangles.
    for (int i = 0; i + 1 < count; ++i) {
        list.addTriangle(texture_, BlendFunc::Premultiplied, middle,
                         fractionVertex(world, size, points[i], rgba),
                         fractionVertex(world, size, points[i + 1], rgba));
    }
}

}  // namespace engine
