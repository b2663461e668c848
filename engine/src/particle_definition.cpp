// Particle definition: the usual particle-editor keys read from a parsed property list.
// Numbers may be written as <real>, <integer> or <string>; unknown keys are ignored.
#include "engine/particle_definition.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "plist_parser.h"

namespace engine {

// Turns the text of a particle property list into a ParticleDefinition. The text is parsed into a
// value tree, a small reader looks up keys with a fallback for what is missing or unusable, and
// the parse function fills a local definition and copies it out at the end. Numbers are made
// finite and bounded on the way in, so later conversions to int stay defined. Only text that does
// not parse, or a root that is not a dictionary, counts as an error.
const BlendFunc BlendFunc::Premultiplied{BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
const BlendFunc BlendFunc::Additive{BlendFactor::One, BlendFactor::One};

float ParticleDefinition::emissionRate() const {
    // Guards the division; a rate of 0 makes the emitter emit nothing. For example, 100 particles
    // with a lifespan of 2 seconds give 50 per second.
    if (lifespan <= 0.0f || maxParticles <= 0) return 0.0f;
    return static_cast<float>(maxParticles) / lifespan;
}

namespace {

// A number of the file as a float within +/- kParticleNumberLimit, or `fallback` when it is not
// finite. Clamped before the conversion, which is undefined beyond the float range.
float toFloat(double value, float fallback) {
    if (!std::isfinite(value)) return fallback;
    const double limit = static_cast<double>(kParticleNumberLimit);
    return static_cast<float>(std::clamp(value, -limit, limit));
}

// Looks up typed values in one dictionary. A missing key and a value of the wrong type both yield
// the fallback, so a caller cannot tell them apart.
class Reader {
public:
    explicit Reader(const PlistValue& dict) : dict_(dict) {}

    float number(const char* key, float fallback) const {
        const PlistValue* v = dict_.find(key);
        if (!v) return fallback;
        switch (v->type) {
            case PlistValue::Type::Real:
            case PlistValue::Type::Integer:
                return toFloat(v->number, fallback);
            case PlistValue::Type::Bool:
                return v->boolean ? 1.0f : 0.0f;
            case PlistValue::Type::String: {
                char* end = nullptr;
                const double d = std::strtod(v->text.c_str(), &end);
                // strtod leaves end at the start when it reads no number, so "abc" gives the
                // fallback. Trailing text is accepted: "12px" gives 12.
                return end != v->text.c_str() ? toFloat(d, fallback) : fallback;
            }
            default:
                return fallback;
        }
    }
    // A whole number (a mode, a GL constant), or `fallback` when it is beyond the int range:
    // converting such a float to int is undefined.
    int integer(const char* key, int fallback) const {
        const float v = number(key, static_cast<float>(fallback));
        // The upper bound is exclusive because 2147483647 has no exact float and would round up to
        // 2147483648, which no int holds. Fractions are cut off, so 1.9 gives 1.
        return v >= -2147483648.0f && v < 2147483648.0f ? static_cast<int>(v) : fallback;
    }
    // The first of two spellings that is present (editors differ on the variance names).
    float number(const char* key, const char* otherKey, float fallback) const {
        // Presence decides, not usability: if the first spelling exists but holds no number, the
        // result is the fallback and the second is not tried.
        return dict_.find(key) ? number(key, fallback) : number(otherKey, fallback);
    }
    std::string string(const char* key) const {
        const PlistValue* v = dict_.find(key);
        return v && v->type == PlistValue::Type::String ? v->text : std::string();
    }
    // Each channel has its own key, such as startColorRed, and falls back separately, so a file
    // may give only some of them.
    Color4F color(const char* prefix, Color4F fallback) const {
        const std::string p(prefix);
        return {number((p + "Red").c_str(), fallback.r), number((p + "Green").c_str(), fallback.g),
                number((p + "Blue").c_str(), fallback.b), number((p + "Alpha").c_str(), fallback.a)};
    }

private:
    // A reference, so the dictionary must outlive the reader.
    const PlistValue& dict_;
};

// Maps OpenGL blend constants to the engine's factors; a constant outside the list gives the
// caller's fallback.
BlendFactor factorFromGl(int gl, BlendFactor fallback) {
    switch (gl) {
        case 0: return BlendFactor::Zero;
        case 1: return BlendFactor::One;
        case 0x0300: return BlendFactor::SrcColor;
        case 0x0301: return BlendFactor::OneMinusSrcColor;
        case 0x0302: return BlendFactor::SrcAlpha;
        case 0x0303: return BlendFactor::OneMinusSrcAlpha;
        case 0x0304: return BlendFactor::DstAlpha;
        case 0x0305: return BlendFactor::OneMinusDstAlpha;
        case 0x0306: return BlendFactor::DstColor;
        case 0x0307: return BlendFactor::OneMinusDstColor;
        default: return fallback;
    }
}

}  // namespace

bool parseParticleDefinition(const std::string& text, ParticleDefinition& out, std::string& error) {
    // Reset first, so after a failure the caller holds a default definition and not old values.
    // Those defaults are not necessarily silent, which is why ParticleEmitter::create sets
    // maxParticles to 0 itself.
    out = ParticleDefinition();
    PlistValue root;
    if (!parsePlist(text, root, error)) return false;
    if (root.type != PlistValue::Type::Dict) {
        error = "the property list does not hold a dictionary";
        return false;
    }
    const Reader r(root);
    ParticleDefinition d;
    const float maxParticles = r.number("maxParticles", 0.0f);
    // Clamped while still a float, so the cast is always in range. A missing or negative count
    // becomes 0, which emits nothing.
    d.maxParticles = static_cast<int>(std::clamp(maxParticles, 0.0f,
                                                 static_cast<float>(kMaxParticlesLimit)));
    // A negative duration means emission without a time limit, and that is the default.
    d.duration = r.number("duration", -1.0f);
    // Negative lifespans become 0, for which emissionRate answers 0.
    d.lifespan = std::max(0.0f, r.number("particleLifespan", 1.0f));
    d.lifespanVariance = r.number("particleLifespanVariance", 0.0f);
    d.angle = r.number("angle", 90.0f);
    d.angleVariance = r.number("angleVariance", 0.0f);
    d.sourcePositionVariance = Vec2(r.number("sourcePositionVariancex", 0.0f),
                                    r.number("sourcePositionVariancey", 0.0f));
    d.startSize = r.number("startParticleSize", 16.0f);
    d.startSizeVariance = r.number("startParticleSizeVariance", 0.0f);
    // Exactly -1 tells the emitter to keep the start size for the whole life, so a file without
    // this key gets particles of constant size.
    d.finishSize = r.number("finishParticleSize", -1.0f);
    d.finishSizeVariance = r.number("finishParticleSizeVariance", 0.0f);
    d.rotationStart = r.number("rotationStart", 0.0f);
    d.rotationStartVariance = r.number("rotationStartVariance", 0.0f);
    d.rotationEnd = r.number("rotationEnd", 0.0f);
    d.rotationEndVariance = r.number("rotationEndVariance", 0.0f);
    // The definition's own initial colours act as fallbacks for missing channels.
    d.startColor = r.color("startColor", d.startColor);
    d.startColorVariance = r.color("startColorVariance", d.startColorVariance);
    d.finishColor = r.color("finishColor", d.finishColor);
    d.finishColorVariance = r.color("finishColorVariance", d.finishColorVariance);
    d.textureFileName = r.string("textureFileName");
    // Only 1 selects radius motion; any other number means gravity.
    d.mode = r.integer("emitterType", 0) == 1 ? ParticleDefinition::Mode::Radius
                                               : ParticleDefinition::Mode::Gravity;
    d.gravity = Vec2(r.number("gravityx", 0.0f), r.number("gravityy", 0.0f));
    d.speed = r.number("speed", 0.0f);
    d.speedVariance = r.number("speedVariance", 0.0f);
    d.radialAcceleration = r.number("radialAcceleration", 0.0f);
    d.radialAccelerationVariance =
        r.number("radialAccelVariance", "radialAccelerationVariance", 0.0f);
    d.tangentialAcceleration = r.number("tangentialAcceleration", 0.0f);
    d.tangentialAccelerationVariance =
        r.number("tangentialAccelVariance", "tangentialAccelerationVariance", 0.0f);
    d.maxRadius = r.number("maxRadius", 0.0f);
    d.maxRadiusVariance = r.number("maxRadiusVariance", 0.0f);
    d.minRadius = r.number("minRadius", 0.0f);
    d.minRadiusVariance = r.number("minRadiusVariance", 0.0f);
    d.rotatePerSecond = r.number("rotatePerSecond", 0.0f);
    d.rotatePerSecondVariance = r.number("rotatePerSecondVariance", 0.0f);
    BlendFactor source = factorFromGl(r.integer("blendFuncSource", 1), BlendFactor::One);
    // Without blend keys the pair is One and OneMinusSrcAlpha, the premultiplied blend.
    const BlendFactor destination =
        factorFromGl(r.integer("blendFuncDestination", 0x0303), BlendFactor::OneMinusSrcAlpha);
    // Textures are drawn premultiplied, where source alpha is already in the colour.
    if (source == BlendFactor::SrcAlpha) source = BlendFactor::One;
    // Using SrcAlpha on premultiplied colours would multiply by alpha twice and darken soft edges,
    // hence the replacement above. The destination factor is kept as given.
    d.blend = BlendFunc{source, destination};
    out = d;
    return true;
}

}  // namespace engine
