// The draw list: geometry, colour and batching of what the scene shows.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "test_support.h"

namespace enginetest {
namespace {

using namespace engine;

// Builds small scenes and inspects the vertices and commands the runner writes for them. SetUp
// writes a 100 x 40 picture and starts a layer; a test adds nodes, calls build() and reads the
// list. A command covers a run of vertices with one texture, so a test goes from commands() to
// vertices() through firstVertex and vertexCount. The expected numbers follow from the picture's
// size and the node's position, so changing pic.png changes most of them.
class DrawListTest : public EngineTest {
protected:
    void SetUp() override {
        assets.writePng("pic.png", 100, 40);
        layer = runLayer();
    }
    // Uses a new list on each call, so references into an earlier result stay valid; the
    // allocation test keeps its own list instead.
    DrawList build() {
        DrawList list;
        game->runner().buildDrawList(list);
        return list;
    }
    Layer* layer = nullptr;
};

TEST_F(DrawListTest, ARotatedTintedFadedSpriteIsOneQuadInDesignSpace) {
    Sprite* sprite = Sprite::create("pic.png");
    sprite->setPosition(Vec2(500, 300));
    sprite->setRotation(90.0f);
    sprite->setColor(Color3B{255, 128, 0});
    sprite->setOpacity(128);
    layer->setOpacity(255);
    layer->addChild(sprite);
    const DrawList list = build();
    ASSERT_EQ(list.commands().size(), 1u);
    const DrawCommand& command = list.commands()[0];
    EXPECT_EQ(command.texture, sprite->texture());
    EXPECT_EQ(command.texture->path(), assets.path() + "/pic.png");
    EXPECT_EQ(command.blend, BlendFunc::Premultiplied);
    ASSERT_EQ(command.vertexCount, 6u);
    // Local bottom-left (0, 0) is (-50, -20) from the centre; turned 90 degrees clockwise it is
    // (-20, 50) from the centre.
    const DrawVertex& bottomLeft = list.vertices()[0];
    EXPECT_NEAR(bottomLeft.x, 480.0f, 1e-3f);
    EXPECT_NEAR(bottomLeft.y, 350.0f, 1e-3f);
    EXPECT_EQ(bottomLeft.u, 0.0f);
    EXPECT_EQ(bottomLeft.v, 1.0f);  // v = 0 is the picture's top row
    // Colour premultiplied by the opacity.
    EXPECT_EQ(bottomLeft.a, 128);
    EXPECT_EQ(bottomLeft.r, 128);
    // Green is 128 scaled by the opacity: 128 * 128 / 255 is about 64, while red 255 becomes 128.
    EXPECT_EQ(bottomLeft.g, 64);
    EXPECT_EQ(bottomLeft.b, 0);
    // Index 2 is the corner opposite index 0. Its offset (50, 20) turns clockwise into (20, -50),
    // which gives (520, 250).
    const DrawVertex& topRight = list.vertices()[2];
    EXPECT_NEAR(topRight.x, 520.0f, 1e-3f);
    EXPECT_NEAR(topRight.y, 250.0f, 1e-3f);
    // A faded parent multiplies in.
    layer->setOpacity(128);
    // The two opacities multiply: 128 * 128 / 255 is about 64. It takes a rebuild, as the first
    // list keeps its old values.
    EXPECT_EQ(build().vertices()[0].a, 64);
}

TEST_F(DrawListTest, AHalfFilledBarDrawsTheLeftHalfOfItsPicture) {
    ProgressBar* bar = ProgressBar::create("pic.png");
    bar->setPosition(Vec2(683, 384));
    // The midpoint is the place the bar grows from, here the left edge, and the change rate picks
    // the axis that shrinks with the percentage.
    bar->setMidpoint(Vec2(0, 0.5f));
    bar->setBarChangeRate(Vec2(1, 0));
    bar->setPercentage(50);
    layer->addChild(bar);
    DrawList list = build();
    ASSERT_EQ(list.vertices().size(), 6u);
    // The extremes start beyond any real coordinate so that the first vertex replaces them.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f, maxU = 0;
    for (const DrawVertex& v : list.vertices()) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
        maxU = std::max(maxU, v.u);
    }
    // Centred on 683, the full picture spans 633 to 733, so half of it ends at 683. The height
    // stays whole, 384 plus and minus 20.
    EXPECT_NEAR(minX, 633.0f, 1e-3f);
    EXPECT_NEAR(maxX, 683.0f, 1e-3f);
    EXPECT_NEAR(minY, 364.0f, 1e-3f);
    EXPECT_NEAR(maxY, 404.0f, 1e-3f);
    // The texture is cut along with the shape; a maximum u of 1 would mean the whole picture
    // squeezed into half the width.
    EXPECT_NEAR(maxU, 0.5f, 1e-6f);
    // Filling from the bottom: midpoint (x, 0) and rate (0, 1).
    bar->setMidpoint(Vec2(0.5f, 0));
    bar->setBarChangeRate(Vec2(0, 1));
    bar->setPercentage(25);
    const Rect f = bar->visibleBarFraction();
    // A rate of 0 in x leaves the full width, and 25 % fills the lowest quarter.
    EXPECT_EQ(f, Rect(0, 0, 1, 0.25f));
    // Percentages above the range are held at 100.
    bar->setPercentage(150);
    EXPECT_EQ(bar->percentage(), 100.0f);
    bar->setPercentage(0);
    // An empty bar emits no vertices at all, not a quad of zero width.
    EXPECT_TRUE(build().vertices().empty());
}

TEST_F(DrawListTest, ARadialBarSweepsClockwiseFromTwelveOClock) {
    ProgressBar* ring = ProgressBar::create("pic.png");
    ring->setType(ProgressBar::Type::Radial);
    ring->setPosition(Vec2(200, 200));
    ring->setPercentage(25);
    layer->addChild(ring);
    DrawList list = build();
    ASSERT_FALSE(list.vertices().empty());
    // A quarter: everything lies right of the centre line and above the centre.
    for (const DrawVertex& v : list.vertices()) {
        // The small margin allows for rounding in points that lie on the centre lines.
        EXPECT_GE(v.x, 200.0f - 1e-3f);
        EXPECT_GE(v.y, 200.0f - 1e-3f);
    }
    ring->setPercentage(100);
    list = build();
    double area = 0;
    // Vertices come in threes, one triangle each. Half the absolute cross product is a triangle's
    // area whichever way it winds. The sum must match the 100 x 40 picture, so a gap makes it too
    // small and an overlap too large.
    for (std::size_t i = 0; i + 2 < list.vertices().size(); i += 3) {
        const DrawVertex& a = list.vertices()[i];
        const DrawVertex& b = list.vertices()[i + 1];
        const DrawVertex& c = list.vertices()[i + 2];
        area += std::abs(static_cast<double>((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y))) / 2;
    }
    EXPECT_NEAR(area, 100.0 * 40.0, 0.5);
}

TEST_F(DrawListTest, NeighboursWithOneTextureShareACommandAndLinesAreUntextured) {
    for (int i = 0; i < 3; ++i) layer->addChild(Sprite::create("pic.png"));
    DrawNode* lines = DrawNode::create();
    lines->drawLine(Vec2(0, 0), Vec2(100, 0), 4.0f, Color4F{1, 0, 0, 1});
    // Another colour but still no texture, so both lines fit in one command; colour is stored per
    // vertex.
    lines->drawSegment(Vec2(0, 10), Vec2(100, 10), 4.0f, Color4F{0, 0, 1, 0.5f});
    layer->addChild(lines);
    layer->addChild(Sprite::create("pic.png"));
    const DrawList list = build();
    // Sprites, lines, sprite. The last sprite cannot join the first three although it has their
    // texture, because the lines are drawn between them.
    ASSERT_EQ(list.commands().size(), 3u);
    // Three sprites of six vertices each.
    EXPECT_EQ(list.commands()[0].vertexCount, 18u);
    EXPECT_EQ(list.commands()[1].texture, nullptr);
    const DrawVertex& red = list.vertices()[list.commands()[1].firstVertex];
    EXPECT_EQ(red.r, 255);
    EXPECT_EQ(red.y, -2.0f);  // 4 wide: 2 below the line
    EXPECT_EQ(list.commands()[2].vertexCount, 6u);
    lines->clear();
    EXPECT_EQ(lines->lineCount(), 0u);
}

TEST_F(DrawListTest, AWarmListIsRebuiltWithoutNewAllocations) {
    for (int i = 0; i < 200; ++i) {
        Sprite* sprite = Sprite::create("pic.png");
        sprite->setPosition(Vec2(static_cast<float>(i), 0));
        // Cycles through three z orders, so the children are not added in their drawing order.
        layer->addChild(sprite, i % 3);
    }
    DrawList list;
    game->runner().buildDrawList(list);
    // The addresses and capacity after the first build are the reference. They are only compared,
    // and a different address would mean that a buffer was reallocated.
    const DrawVertex* vertices = list.vertices().data();
    const DrawCommand* commands = list.commands().data();
    const std::size_t capacity = list.vertices().capacity();
    for (int frame = 0; frame < 5; ++frame) {
        frames(1);
        game->runner().buildDrawList(list);
        EXPECT_EQ(list.vertices().data(), vertices);
        EXPECT_EQ(list.commands().data(), commands);
        EXPECT_EQ(list.vertices().capacity(), capacity);
    }
    // 200 sprites of six vertices, which shows that the rebuilds replaced the contents instead of
    // appending to them.
    EXPECT_EQ(list.vertices().size(), 1200u);
}

TEST_F(DrawListTest, HiddenAndTransparentSubtreesDrawNothingAndLabelsCarryTheirStyle) {
    Node* hidden = Node::create();
    hidden->setVisible(false);
    hidden->addChild(Sprite::create("pic.png"));
    layer->addChild(hidden);
    Sprite* clear = Sprite::create("pic.png");
    clear->setOpacity(0);
    // The child is opaque itself, and is skipped because its parent's opacity of 0 multiplies in.
    clear->addChild(Sprite::create("pic.png"));
    layer->addChild(clear);
    Label* label = Label::createWithTTF("EXIT", "SFSpeedwaystarBold.ttf", 65);
    label->enableItalics();
    label->enableGlow(Color4B{255, 200, 0, 1});
    label->enableShadow(Color4B{0, 0, 0, 255}, Vec2(2, -2), 0);
    layer->addChild(label);
    const DrawList list = build();
    // Only the label is left; either of the other subtrees would add a command with the picture's
    // texture.
    ASSERT_EQ(list.commands().size(), 1u);
    const Texture* text = list.commands()[0].texture;
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->kind(), TextureKind::Text);
    EXPECT_EQ(text->textStyle().text, "EXIT");
    EXPECT_TRUE(text->textStyle().italic);
    EXPECT_TRUE(text->textStyle().glow);
    EXPECT_EQ(text->textStyle().shadowOffset, Vec2(2, -2));
    const std::uint64_t version = text->version();
    label->setString("YES");
    // Read through the pointer taken before the change, so the label must keep its Texture object
    // and raise the version when the text changes.
    EXPECT_GT(text->version(), version);
}

TEST_F(DrawListTest, TheFadeOverlayGrowsThenShrinksAroundTheSwitch) {
    Scene* next = Scene::create();
    // 0.5 s is 30 frames: 15 to cover the old scene and 15 to uncover the new one.
    game->runner().replaceSceneWithFade(next, 0.5f);
    frames(1);
    EXPECT_TRUE(game->runner().isInTransition());
    frames(7);  // 8 / 15 of the first half
    DrawList list = build();
    ASSERT_FALSE(list.commands().empty());
    // The overlay is the last command, so it covers whatever the scene drew.
    const DrawVertex& overlay = list.vertices()[list.commands().back().firstVertex];
    EXPECT_EQ(overlay.r, 0);
    // About 136 after 8 of 15 frames; the tolerance covers rounding.
    EXPECT_NEAR(overlay.a, 255 * 8 / 15, 2);
    EXPECT_NE(game->runner().runningScene(), next);
    frames(7);
    // Frame 15, the middle of the fade, is where the scenes change over.
    EXPECT_EQ(game->runner().runningScene(), next);
    frames(7);
    list = build();
    // Seven frames into the second half leave 8 / 15 of the cover, the same value as on the way
    // in.
    EXPECT_NEAR(list.vertices()[list.commands().back().firstVertex].a, 255 * 8 / 15, 2);
    frames(8);
    EXPECT_FALSE(game->runner().isInTransition());
    // After frame 30 the overlay is gone, and the new scene has no content of its own.
    EXPECT_TRUE(build().vertices().empty());
}

}  // namespace
}  // namespace enginetest
