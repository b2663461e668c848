// Particle definitions (our plist parser) and emitter behaviour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "test_support.h"

namespace enginetest {
namespace {

using namespace engine;

// Input for three of the tests below. It carries forms the parser has to accept: a DOCTYPE, a
// comment, a number inside a <string>, an &amp; entity, and an unknown key whose nested value must
// be skipped. Zero variances and zero gravity send the particles out at one angle and speed, which
// lets the burst test bound where they are.
const char* const kSparkles = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <!-- a burst of stars -->
    <key>maxParticles</key><integer>60</integer>
    <key>duration</key><real>0.5</real>
    <key>particleLifespan</key><real>1.0</real>
    <key>particleLifespanVariance</key><real>0</real>
    <key>angle</key><real>90</real>
    <key>angleVariance</key><real>0</real>
    <key>speed</key><real>100</real>
    <key>speedVariance</key><string>0</string>
    <key>gravityx</key><real>0</real>
    <key>gravityy</key><real>0</real>
    <key>startParticleSize</key><real>20</real>
    <key>finishParticleSize</key><real>-1</real>
    <key>startColorRed</key><real>1</real>
    <key>startColorGreen</key><real>0.9</real>
    <key>startColorBlue</key><real>0.43</real>
    <key>startColorAlpha</key><real>1</real>
    <key>finishColorAlpha</key><real>0</real>
    <key>emitterType</key><integer>0</integer>
    <key>blendFuncSource</key><integer>770</integer>
    <key>blendFuncDestination</key><integer>1</integer>
    <key>textureFileName</key><string>star &amp; spark.png</string>
    <key>extra</key><array><dict><key>nested</key><true/></dict><false/></array>
</dict>
</plist>
)";

class ParticlesTest : public EngineTest {};

TEST_F(ParticlesTest, ParsesAnEditorsDefinition) {
    ParticleDefinition d;
    std::string error;
    ASSERT_TRUE(parseParticleDefinition(kSparkles, d, error)) << error;
    EXPECT_EQ(d.maxParticles, 60);
    EXPECT_EQ(d.duration, 0.5f);
    EXPECT_EQ(d.speed, 100.0f);
    // A negative finish size is kept as written, not raised to 0.
    EXPECT_EQ(d.finishSize, -1.0f);
    // 0.43 has no exact float, unlike 0.5 and 100 above, hence the tolerance.
    EXPECT_NEAR(d.startColor.b, 0.43f, 1e-6f);
    EXPECT_EQ(d.finishColor.a, 0.0f);
    EXPECT_EQ(d.textureFileName, "star & spark.png");
    EXPECT_EQ(d.blend, (BlendFunc{BlendFactor::One, BlendFactor::One}));  // premultiplied additive
    // 60 particles over a lifespan of 1 s give 60 per second. The duration of 0.5 s plays no part;
    // dividing by it would give 120.
    EXPECT_EQ(d.emissionRate(), 60.0f);
    EXPECT_EQ(d.mode, ParticleDefinition::Mode::Gravity);
}

TEST_F(ParticlesTest, BrokenDefinitionsAreRefusedWithTheirLine) {
    struct Case {
        const char* text;
        const char* why;
    };
    const std::string deep = std::string(200, '\0');
    // A hundred arrays left open: the nesting limit has to stop the parser before it reaches the
    // end of the text, or the error would be a different one.
    std::string nested = "<plist>";
    for (int i = 0; i < 100; ++i) nested += "<array>";
    const Case cases[] = {
        {"", "expected a tag"},
        {"<plist><dict><key>maxParticles</key><integer>12", "unterminated"},
        {"<plist>\n<dict>\n<key>a</key><real>one</real></dict></plist>", "line 3"},
        {"<plist><dict><real>1</real></dict></plist>", "expected <key>"},
        {"<plist><dict><key>a</key><blob/></dict></plist>", "unknown tag"},
        {"<plist><array></array></plist>", "does not hold a dictionary"},
        {nested.c_str(), "too deep"},
        {"<plist><dict></dict></plist><dict>", "after the end"},
        {"<plist><dict><key>a</key><real>1e999</real></dict></plist>", "not a number"},
    };
    for (const Case& c : cases) {
        ParticleDefinition d;
        std::string error;
        EXPECT_FALSE(parseParticleDefinition(c.text, d, error)) << c.text;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.text << " -> " << error;
        // A refused text leaves no count behind, even the one cut off in the middle of its
        // maxParticles value.
        EXPECT_EQ(d.maxParticles, 0);
    }
}

TEST_F(ParticlesTest, NumbersBeyondTheirRangeAreClampedOrGiveTheDefault) {
    // Found by the particle-definition fuzzer: a float-to-int conversion out of range (undefined)
    // and sizes or speeds that overflow the particle arithmetic to infinity.
    using Read = float (*)(const ParticleDefinition&);
    struct Case {
        const char* entries;
        Read read;
        float expected;
    };
    const Read speed = [](const ParticleDefinition& d) { return d.speed; };
    // 1e300 fits a double but not a float and is clamped; 1e999 fits neither and, in a <string>,
    // gives the default 0, while in a <real> it refuses the whole file (see the test above). -3e38
    // does fit a float and is still clamped, with its sign kept.
    const Case cases[] = {
        {"<key>speed</key><real>1e300</real>", speed, kParticleNumberLimit},
        {"<key>speed</key><string>1e999</string>", speed, 0.0f},
        {"<key>startParticleSize</key><real>-3e38</real>",
         [](const ParticleDefinition& d) { return d.startSize; }, -kParticleNumberLimit},
        {"<key>gravityy</key><integer>99999999999</integer>",
         [](const ParticleDefinition& d) { return d.gravity.y; }, kParticleNumberLimit},
    };
    for (const Case& c : cases) {
        ParticleDefinition d;
        std::string error;
        ASSERT_TRUE(parseParticleDefinition(std::string("<plist><dict>") + c.entries +
                                                "</dict></plist>",
                                            d, error))
            << c.entries << ": " << error;
        EXPECT_EQ(c.read(d), c.expected) << c.entries;
    }
    ParticleDefinition d;
    std::string error;
    // 2147483649 is two past the largest 32-bit int. An enum value out of range falls back to a
    // valid choice, whereas a count out of range is clamped to its limit.
    ASSERT_TRUE(parseParticleDefinition(
        "<plist><dict><key>emitterType</key><integer>2147483649</integer>"
        "<key>blendFuncSource</key><real>-1e12</real><key>maxParticles</key><real>1e30</real>"
        "</dict></plist>",
        d, error));
    EXPECT_EQ(d.mode, ParticleDefinition::Mode::Gravity);
    EXPECT_EQ(d.blend.source, BlendFactor::One);
    EXPECT_EQ(d.maxParticles, kMaxParticlesLimit);

    // The fastest particles a file can ask for still draw where a renderer can draw them.
    assets.writePng("star.png", 8, 8);
    // Each number fits a float by itself, but speed plus variance would be 6e38, past the float
    // maximum of about 3.4e38. Without the clamp the positions would become infinite.
    assets.writeFile("fast.plist",
                     "<plist><dict><key>maxParticles</key><integer>600</integer>"
                     "<key>speed</key><real>3e38</real><key>speedVariance</key><real>3e38</real>"
                     "<key>gravityx</key><real>3e38</real><key>startParticleSize</key><real>3e38</real>"
                     "<key>textureFileName</key><string>star.png</string></dict></plist>");
    runLayer()->addChild(ParticleEmitter::create("fast.plist"));
    frames(30);
    DrawList list;
    game->runner().buildDrawList(list);
    // With no vertices the loop below would check nothing and still pass.
    ASSERT_FALSE(list.vertices().empty());
    for (const DrawVertex& v : list.vertices()) {
        ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y)) << v.x << ", " << v.y;
    }
}

TEST_F(ParticlesTest, AnEmitterBurstsInWorldSpaceAndStopsAfterItsDuration) {
    assets.writeFile("sparkle.plist", kSparkles);
    // The file has the decoded name, with & in place of &amp;, or the emitter would not find its
    // texture.
    assets.writePng("star & spark.png", 16, 16);
    Layer* layer = runLayer();
    ParticleEmitter* emitter = ParticleEmitter::create("sparkle.plist");
    emitter->setPosition(Vec2(300, 200));
    layer->addChild(emitter, 70);
    EXPECT_TRUE(emitter->isActive());
    frames(15);  // 0.25 s at 60 per second
    // 0.25 s at 60 per second is 15; the margin of one allows for a particle that falls on a frame
    // boundary.
    EXPECT_NEAR(static_cast<double>(emitter->particleCount()), 15.0, 1.0);
    emitter->setPosition(Vec2(900, 600));  // live particles stay where they were emitted
    DrawList list;
    game->runner().buildDrawList(list);
    ASSERT_FALSE(list.vertices().empty());
    // Emitted at x = 300 and about 20 wide, the particles stay well under 400; had they followed
    // the emitter they would be near 900.
    EXPECT_LT(list.vertices()[0].x, 400.0f);
    EXPECT_EQ(list.commands()[0].blend, (BlendFunc{BlendFactor::One, BlendFactor::One}));
    // 45 frames in all, or 0.75 s: past the 0.5 s of emission but short of the 1 s lifespan, so
    // particles are still alive with the emitter inactive.
    frames(30);
    EXPECT_FALSE(emitter->isActive());  // 0.5 s duration
    const std::size_t alive = emitter->particleCount();
    EXPECT_GT(alive, 0u);
    game->advance(1.1);
    EXPECT_EQ(emitter->particleCount(), 0u);  // lived out their second
    // A finished emitter can be started again and emits anew.
    emitter->start();
    frames(6);
    EXPECT_GT(emitter->particleCount(), 0u);
    EXPECT_TRUE(game->missingFiles().empty());
}

TEST_F(ParticlesTest, AMissingOrBrokenDefinitionEmitsNothingAndSaysSo) {
    assets.writeFile("broken.plist", "<plist><dict><key>maxParticles</key><integer>5");
    Layer* layer = runLayer();
    // Capture has to begin before the emitters are made, because create() is what reports the bad
    // files.
    testing::internal::CaptureStderr();
    ParticleEmitter* missing = ParticleEmitter::create("bigSparkles.plist");
    ParticleEmitter* broken = ParticleEmitter::create("broken.plist");
    // A room makes an emitter at every success: the damaged file is named once all the same.
    ParticleEmitter* brokenAgain = ParticleEmitter::create("broken.plist");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(brokenAgain->particleCount(), 0u);
    // The first and last mention are at the same place, so there is just one. Both searches would
    // also agree on a log without the name; the last check of this test rules that out.
    EXPECT_EQ(log.find("broken.plist"), log.rfind("broken.plist\"")) << log;
    layer->addChild(missing);
    layer->addChild(broken);
    frames(30);
    EXPECT_EQ(missing->particleCount(), 0u);
    EXPECT_EQ(broken->particleCount(), 0u);
    EXPECT_NE(log.find("particle definition not found: \"bigSparkles.plist\""), std::string::npos);
    EXPECT_NE(log.find("particle definition broken: \"broken.plist\""), std::string::npos) << log;
}

TEST_F(ParticlesTest, AMissingTextureSimulatesButDrawsNothing) {
    std::string text = kSparkles;
    Layer* layer = runLayer();
    // The picture this definition names is never written here, so the texture is missing.
    assets.writeFile("notexture.plist", text);
    ParticleEmitter* emitter = ParticleEmitter::create("notexture.plist");
    emitter->setStartColor(Color4F{0, 1, 0, 1});
    layer->addChild(emitter);
    frames(10);
    EXPECT_GT(emitter->particleCount(), 0u);
    DrawList list;
    game->runner().buildDrawList(list);
    EXPECT_TRUE(list.vertices().empty());
    // The colour set in code replaces the file's green of 0.9.
    EXPECT_EQ(emitter->startColor().g, 1.0f);
}

// A seed places the particles alike on every build: the scatter round the source is drawn x
// first (a call's arguments are evaluated in the compiler's own order, which differs between
// GCC on x86-64 and clang or arm64).
TEST_F(ParticlesTest, ASeedScattersFromTheSourceXFirst) {
    assets.writePng("dot.png", 2, 2);
    ParticleDefinition scatter;
    scatter.maxParticles = 60;  // one a frame
    scatter.lifespan = 1.0f;
    // Without speed a particle stays where it was scattered, so its drawn position shows the
    // random draw.
    scatter.speed = 0.0f;
    scatter.sourcePositionVariance = Vec2(100, 0);  // a y draw that moves nothing
    scatter.startSize = 2.0f;
    scatter.textureFileName = "dot.png";
    Layer* layer = runLayer();
    ParticleEmitter* emitter = ParticleEmitter::createWithDefinition(scatter);
    emitter->setPosition(Vec2(300, 200));
    layer->addChild(emitter);
    // A second generator given the same seed predicts the draw the emitter makes.
    Random expected;
    for (std::uint32_t seed : {5u, 6u, 7u}) {
        // Seeding comes right before start(), so that the first draw after it is the particle's x
        // scatter.
        game->runner().random().seed(seed);
        expected.seed(seed);
        emitter->start();
        frames(1);
        // One particle for the second and third seeds too: start() drops those of the round
        // before.
        ASSERT_EQ(emitter->particleCount(), 1u);
        DrawList list;
        game->runner().buildDrawList(list);
        // One particle is a quad of two triangles, six vertices.
        ASSERT_EQ(list.vertices().size(), 6u);
        float minX = list.vertices()[0].x, maxX = minX;
        for (const DrawVertex& v : list.vertices()) {
            minX = std::min(minX, v.x);
            maxX = std::max(maxX, v.x);
        }
        // The middle of the quad is the particle's x whatever the vertex order. A draw of 0.25
        // puts it at 300 + 100 * 0.25 = 325; if y were drawn first, x would take the second number
        // and miss.
        EXPECT_NEAR((minX + maxX) / 2, 300 + 100 * expected.randomMinus1To1(), 0.01) << "seed " << seed;
    }
}

}  // namespace
}  // namespace enginetest
