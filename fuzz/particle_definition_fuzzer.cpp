// Fuzzer: particle definition files (the property-list reader and the definition read from it),
// then an emitter run from what was read. Every input gives either a refusal that says why, with
// the defaults left in place, or a definition inside its limits whose emitter runs a few
// frames and draws only finite vertices.
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/draw_list.h"
#include "engine/particle_definition.h"
#include "engine/particle_emitter.h"
#include "support/fuzz_world.h"

namespace {

using fuzzsupport::check;

// A few hundred particles walk the same code as twenty thousand, at a hundredth of the cost.
constexpr int kMostParticlesRun = 256;

bool inRange(engine::Color4F c) {
    const float limit = engine::kParticleNumberLimit;
    return std::fabs(c.r) <= limit && std::fabs(c.g) <= limit && std::fabs(c.b) <= limit &&
           std::fabs(c.a) <= limit;
}

void checkRead(const engine::ParticleDefinition& d) {
    check(d.maxParticles >= 0 && d.maxParticles <= engine::kMaxParticlesLimit,
          "maxParticles stays within its limit");
    check(d.lifespan >= 0.0f, "a lifespan is never negative");
    const float numbers[] = {d.duration, d.lifespan, d.lifespanVariance, d.angle, d.angleVariance,
                             d.sourcePositionVariance.x, d.sourcePositionVariance.y, d.startSize,
                             d.startSizeVariance, d.finishSize, d.finishSizeVariance,
                             d.rotationStart, d.rotationStartVariance, d.rotationEnd,
                             d.rotationEndVariance, d.gravity.x, d.gravity.y, d.speed,
                             d.speedVariance, d.radialAcceleration, d.radialAccelerationVariance,
                             d.tangentialAcceleration, d.tangentialAccelerationVariance,
                             d.maxRadius, d.maxRadiusVariance, d.minRadius, d.minRadiusVariance,
                             d.rotatePerSecond, d.rotatePerSecondVariance};
    for (float number : numbers) {
        check(std::fabs(number) <= engine::kParticleNumberLimit, "every number read is in range");
    }
    check(inRange(d.startColor) && inRange(d.startColorVariance) && inRange(d.finishColor) &&
              inRange(d.finishColorVariance),
          "every colour read is in range");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzsupport::World world;
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::ParticleDefinition definition;
    std::string error;
    if (!engine::parseParticleDefinition(text, definition, error)) {
        check(!error.empty(), "a refusal says why");
        check(definition.maxParticles == 0 && definition.textureFileName.empty(),
              "a refusal leaves the defaults");
        return 0;
    }
    checkRead(definition);

    // The file's own texture name would be looked up on disk; the world's picture stands in.
    definition.textureFileName = fuzzsupport::World::kPictureName;
    if (definition.maxParticles > kMostParticlesRun) definition.maxParticles = kMostParticlesRun;
    engine::ParticleEmitter* emitter = engine::ParticleEmitter::createWithDefinition(definition);
    world.layer().addChild(emitter);
    world.frames(3);
    engine::DrawList list;
    world.runner().buildDrawList(list);
    for (const engine::DrawVertex& v : list.vertices()) {
        check(std::isfinite(v.x) && std::isfinite(v.y), "the emitter draws finite vertices");
    }
    emitter->removeFromParent();
    world.endFrame();
    return 0;
}
