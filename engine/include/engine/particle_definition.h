// Particle definition: the settings of a particle emitter, read from the XML property-list files
// that common particle editors write. Owns the parsing of those files (our own small parser);
// knows nothing of emitters or drawing.
#pragma once

#include <string>

#include "engine/math.h"

namespace engine {

/// A blend factor, as named by the GL constants of particle files.
enum class BlendFactor {
    Zero,
    One,
    SrcColor,
    OneMinusSrcColor,
    SrcAlpha,
    OneMinusSrcAlpha,
    DstAlpha,
    OneMinusDstAlpha,
    DstColor,
    OneMinusDstColor
};

/// How a command's pixels are combined with the frame: result = src * source + dst * destination.
struct BlendFunc {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSrcAlpha;
    /// Premultiplied-alpha normal blending (sprites, labels, bars).
    static const BlendFunc Premultiplied;
    /// Additive blending of premultiplied colour.
    static const BlendFunc Additive;
};
constexpr bool operator==(BlendFunc a, BlendFunc b) {
    return a.source == b.source && a.destination == b.destination;
}
constexpr bool operator!=(BlendFunc a, BlendFunc b) { return !(a == b); }

/// Emitter settings. Times in seconds, angles in degrees (0 = right, counter-clockwise as in the
/// files), distances in design points, colours 0..1.
struct ParticleDefinition {
    enum class Mode { Gravity, Radius };

    int maxParticles = 0;
    float duration = -1.0f;  ///< -1 = endless
    float lifespan = 1.0f, lifespanVariance = 0.0f;
    float angle = 90.0f, angleVariance = 0.0f;
    Vec2 sourcePositionVariance;
    float startSize = 16.0f, startSizeVariance = 0.0f;
    float finishSize = -1.0f, finishSizeVariance = 0.0f;  ///< finishSize -1 = same as start
    float rotationStart = 0.0f, rotationStartVariance = 0.0f;
    float rotationEnd = 0.0f, rotationEndVariance = 0.0f;
    Color4F startColor{1, 1, 1, 1}, startColorVariance{0, 0, 0, 0};
    Color4F finishColor{1, 1, 1, 0}, finishColorVariance{0, 0, 0, 0};
    BlendFunc blend = BlendFunc::Premultiplied;
    std::string textureFileName;

    Mode mode = Mode::Gravity;
    // Gravity mode
    Vec2 gravity;
    float speed = 0.0f, speedVariance = 0.0f;
    float radialAcceleration = 0.0f, radialAccelerationVariance = 0.0f;
    float tangentialAcceleration = 0.0f, tangentialAccelerationVariance = 0.0f;
    // Radius mode
    float maxRadius = 0.0f, maxRadiusVariance = 0.0f;
    float minRadius = 0.0f, minRadiusVariance = 0.0f;
    float rotatePerSecond = 0.0f, rotatePerSecondVariance = 0.0f;

    /// Particles per second: maxParticles / lifespan.
    float emissionRate() const;
};

/// Upper bound on maxParticles, so a broken file cannot ask for gigabytes.
constexpr int kMaxParticlesLimit = 20000;
/// Every number of a definition file is clamped to +/- this (seconds, degrees, points, points
/// per second...): no effect needs more, and a larger one overflows the particle arithmetic to
/// infinity, which no renderer can draw. A number that is not finite gives the default.
constexpr float kParticleNumberLimit = 1.0e6f;

/// Parses a particle property list held in `text`. On failure returns false and describes the
/// fault (with its line) in `error`; `out` then holds the defaults.
bool parseParticleDefinition(const std::string& text, ParticleDefinition& out, std::string& error);

}  // namespace engine
