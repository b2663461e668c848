// Node geometry, z-order and look.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "test_support.h"

namespace enginetest {
namespace {

using namespace engine;

// Builds small node trees and checks their transforms, bounding boxes, child order, opacity,
// reference counts and the vertices they produce. NodeTest prepares a 100 x 50 picture and a
// running layer, and BoundingBoxTest adds a table of cases on top of that setup. Geometry that
// goes through scaling or rotation is compared with a tolerance, because float arithmetic does not
// hit the expected values exactly. Drawing is checked by building the draw list from the running
// scene, so those tests must attach their nodes to the layer.
void expectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

void expectRectNear(Rect actual, Rect expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, tolerance);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, tolerance);
    EXPECT_NEAR(actual.size.width, expected.size.width, tolerance);
    EXPECT_NEAR(actual.size.height, expected.size.height, tolerance);
}

class NodeTest : public EngineTest {
protected:
    void SetUp() override {
        // The sides differ, so a box turned by 90 degrees, 50 x 100, can be told from one that was
        // not turned.
        assets.writePng("box.png", 100, 50);
        layer = runLayer();
    }
    Layer* layer = nullptr;
};

struct BoxCase {
    Vec2 anchor;
    float sx, sy, rotation;
    Rect expected;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of BoxCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const BoxCase& c, std::ostream* out) {
    *out << "anchor(" << c.anchor.x << "," << c.anchor.y << ")_scale(" << c.sx << "," << c.sy
         << ")_rotation" << c.rotation;
}

class BoundingBoxTest : public NodeTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoundingBoxTest, BoundingBoxFollowsAnchorScaleAndRotation) {
    const BoxCase c = GetParam();
    Sprite* sprite = Sprite::create("box.png");
    sprite->setPosition(Vec2(200, 100));
    sprite->setAnchorPoint(c.anchor);
    sprite->setScale(c.sx, c.sy);
    sprite->setRotation(c.rotation);
    expectRectNear(sprite->boundingBox(), c.expected);
}

// The sprite's position, (200, 100), is where its anchor point lands. With anchor (1, 1) and scale
// 2 that is the top right corner of a 200 x 100 box, so the origin is (0, 0). Turned by 90 degrees
// about its centre, the box is 50 x 100 and starts at (200 - 25, 100 - 50) = (175, 50). At scale 0
// it shrinks to the position itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoundingBoxTest,
    ::testing::Values(BoxCase{{0.5f, 0.5f}, 1, 1, 0, Rect(150, 75, 100, 50)},
                      BoxCase{{0, 0}, 1, 1, 0, Rect(200, 100, 100, 50)},
                      BoxCase{{1, 1}, 2, 2, 0, Rect(0, 0, 200, 100)},
                      BoxCase{{0.5f, 0.5f}, 2, 0.5f, 0, Rect(100, 87.5f, 200, 25)},
                      BoxCase{{0.5f, 0.5f}, 0, 0, 0, Rect(200, 100, 0, 0)},
                      BoxCase{{0, 0}, 0, 0, 0, Rect(200, 100, 0, 0)},
                      BoxCase{{0.5f, 0.5f}, 1, 1, 90, Rect(175, 50, 50, 100)}));

TEST_F(NodeTest, PositiveRotationTurnsClockwiseOnScreen) {
    Node* node = Node::create();
    node->setRotation(90.0f);
    // With y up, a point to the right of the node ends up below it.
    expectNear(node->convertToWorldSpace(Vec2(10, 0)), Vec2(0, -10));
}

TEST_F(NodeTest, NodeToWorldGoesThroughScaledAndRotatedParents) {
    Node* parent = Node::create();
    parent->setPosition(Vec2(100, 100));
    parent->setScale(2.0f);
    parent->setRotation(90.0f);
    layer->addChild(parent);
    Node* child = Node::create();
    child->setPosition(Vec2(10, 0));
    parent->addChild(child);
    // The point is first moved by the child's position, 10 + 5 = 15, and then goes through the
    // parent's scale, rotation and position, which ends at (100, 100 - 30).
    const Vec2 world = child->convertToWorldSpace(Vec2(5, 0));
    expectNear(world, Vec2(100, 70));  // (15, 0) scaled to (30, 0), turned to (0, -30)
    expectNear(child->convertToNodeSpace(world), Vec2(5, 0));
}

TEST_F(NodeTest, ALayerScalesAboutTheScreenCentreAndItsChildrenCollapseAtScaleZero) {
    Layer* closeUp = Layer::create();
    layer->addChild(closeUp);
    Sprite* sprite = Sprite::create("box.png");
    sprite->setPosition(Vec2(100, 100));
    closeUp->addChild(sprite);
    EXPECT_EQ(closeUp->boundingBox(), Rect(0, 0, 1366, 768));
    closeUp->setScale(0.5f);
    // (50, 25) is the centre of the sprite and sits at (100, 100) in the layer. Halving its
    // distance to the screen centre (683, 384) puts it at (391.5, 242).
    expectNear(sprite->convertToWorldSpace(Vec2(50, 25)), Vec2(683 + (100 - 683) * 0.5f,
                                                               384 + (100 - 384) * 0.5f));
    closeUp->setScale(0.0f);
    const Rect world = apply(sprite->nodeToWorldTransform(), Rect(0, 0, 100, 50));
    expectRectNear(world, Rect(683, 384, 0, 0));
    DrawList list;
    game->runner().buildDrawList(list);
    EXPECT_TRUE(list.vertices().empty());  // a layer at scale 0 draws nothing
}

// Children are sorted by z, and among equals the one that arrived last comes last and is drawn on
// top. Setting z counts as a new arrival even when the value does not change, so code that sets it
// again can alter the drawing order.
TEST_F(NodeTest, ZTiesKeepArrivalOrderAndAChangedZDrawsAboveItsNewPeers) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    layer->addChild(a, 1);
    layer->addChild(b, 0);
    layer->addChild(c, 1);
    layer->addChild(d, -1);
    EXPECT_EQ(layer->children(), (std::vector<Node*>{d, b, a, c}));
    a->setLocalZOrder(1);  // same z, new arrival: now above c
    EXPECT_EQ(layer->children(), (std::vector<Node*>{d, b, c, a}));
    // d joins b at z 0 as the later arrival, so it comes after b but stays below c and a at z 1.
    d->setLocalZOrder(0);
    EXPECT_EQ(layer->children(), (std::vector<Node*>{b, d, c, a}));
}

TEST_F(NodeTest, ChildrenWithNegativeZDrawBehindTheirParent) {
    Sprite* parent = Sprite::create("box.png");
    layer->addChild(parent);
    Sprite* behind = Sprite::create("box.png");
    behind->setColor(Color3B{255, 0, 0});
    parent->addChild(behind, -1);
    Sprite* front = Sprite::create("box.png");
    front->setColor(Color3B{0, 0, 255});
    parent->addChild(front, 1);
    DrawList list;
    game->runner().buildDrawList(list);
    // Three sprites with six vertices each make 18, so indices 0, 6 and 12 are the first vertex of
    // each sprite in drawing order.
    ASSERT_EQ(list.vertices().size(), 18u);
    EXPECT_EQ(list.vertices()[0].r, 255);   // behind (red) first
    EXPECT_EQ(list.vertices()[0].b, 0);
    EXPECT_EQ(list.vertices()[6].r, 255);   // then the parent (white)
    EXPECT_EQ(list.vertices()[6].b, 255);
    EXPECT_EQ(list.vertices()[12].b, 255);  // then the front one
    EXPECT_EQ(list.vertices()[12].r, 0);
}

TEST_F(NodeTest, OpacityIsClampedAndMultipliedDownTheTree) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    child->setOpacity(300);
    EXPECT_EQ(child->opacity(), 255);
    child->setOpacity(-5);
    EXPECT_EQ(child->opacity(), 0);
    child->setOpacity(128);
    parent->setOpacity(128);
    // The two opacities are multiplied as fractions of 255: 128 * 128 / 255 is about 64.25, which
    // gives 64. The child's own value stays at 128.
    EXPECT_EQ(child->displayedOpacity(), 64);
}

TEST_F(NodeTest, TreeOperationsRetainAndReleaseAndRefuseBadInput) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child, 3, 42);
    EXPECT_EQ(parent->getChildByTag(42), child);
    EXPECT_EQ(child->tag(), 42);
    EXPECT_EQ(child->localZOrder(), 3);
    EXPECT_EQ(child->parent(), parent);
    EXPECT_EQ(child->referenceCount(), 2u);  // the pool's and the parent's
    // A node has at most one parent and cannot contain its own ancestor. Refused calls leave the
    // tree as it was, which the two child counts below confirm.
    parent->addChild(child);     // already has a parent: refused
    child->addChild(parent);     // would make a cycle: refused
    parent->addChild(nullptr);   // refused
    EXPECT_EQ(parent->childCount(), 1u);
    EXPECT_EQ(child->childCount(), 0u);
    parent->removeAllChildren();
    EXPECT_EQ(parent->childCount(), 0u);
    // The parent has released the child, but the pool still holds a reference, so the child can be
    // read here and reports no parent.
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(Node::create()->tag(), kNoTag);
}

TEST_F(NodeTest, SpritesAndLabelsHaveCentredAnchorsAndTheirContentSizes) {
    Sprite* sprite = Sprite::create("box.png");
    EXPECT_EQ(sprite->anchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(sprite->contentSize(), Size(100, 50));
    testing::internal::CaptureStderr();
    Label* label = Label::createWithTTF("HELLO", "missing-font.ttf", 20);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("font not found: \"missing-font.ttf\""), std::string::npos) << log;
    EXPECT_NE(log.find("its labels use the default font"), std::string::npos) << log;
    EXPECT_EQ(label->anchorPoint(), Vec2(0.5f, 0.5f));
    // The width comes from the number of characters: 5 * 0.55 * 20 = 55. The height of the single
    // line is 1.2 * 20 = 24.
    EXPECT_NEAR(label->contentSize().width, 5 * 0.55f * 20, 1e-3f);
    EXPECT_NEAR(label->contentSize().height, 1.2f * 20, 1e-3f);
    EXPECT_EQ(label->style().fontPath, "");  // the renderer's default font
    Label* wrapped = Label::createWithTTF("Are you sure you want to exit?", "", 40,
                                          Size(324, 100), TextHAlignment::Center,
                                          TextVAlignment::Center);
    // When a size is passed in, it becomes the content size whatever the length of the text.
    EXPECT_EQ(wrapped->contentSize(), Size(324, 100));
    wrapped->setString("NO");
    EXPECT_EQ(wrapped->string(), "NO");
    // A plain node is anchored at its lower left corner, unlike sprites and labels, so the same
    // position places them differently.
    EXPECT_EQ(Node::create()->anchorPoint(), Vec2(0, 0));
}

}  // namespace
}  // namespace enginetest
