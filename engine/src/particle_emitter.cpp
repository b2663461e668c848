// ParticleEmitter: emission at maxParticles / lifespan per second, gravity or radius motion,
// colour, size and spin interpolated over each particle's life. Particles are kept in world
// (design) space and drawn there, whatever the emitter's own transform is.
#include "engine/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/draw_list.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/runner.h"
#include "engine/texture.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

float radians(float degrees) { return degrees * kPi / 180.0f; }

// Spreads evenly around the base: base 10 with variance 2 stays within 8 to 12. A zero variance
// draws no random number, so which fields vary also decides how far the shared random sequence
// advances.
float variation(Random& random, float base, float variance) {
    return variance == 0.0f ? base : base + variance * random.randomMinus1To1();
}

Color4F clamped(Color4F c) {
    return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
            std::clamp(c.a, 0.0f, 1.0f)};
}

// Keeps the trailing slash so that a name can be appended directly: "fx/fire.plist" gives "fx/". A
// path without a slash gives "".
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

// Returns "" when there is no name or no file. With recordMissing the search goes through
// resolve(), which logs and records a miss; without it the lookup leaves the missing-file list
// alone.
std::string particleTexturePath(Files& files, const std::string& definitionPath, const std::string& textureFileName,
                                bool recordMissing) {
    // Editors name the texture beside the definition; fall back to the search paths.
    const std::string& name = textureFileName;
    if (name.empty()) return "";
    // files.exists() takes a full path and does not vet it, so names with ".." or a leading slash
    // skip this lookup and go to the search below, which does its own check. The empty test above
    // makes name[0] valid.
    if (name.find("..") == std::string::npos && name[0] != '/' && files.exists(folderOf(definitionPath) + name)) {
        return folderOf(definitionPath) + name;
    }
    return recordMissing ? files.resolve(name, FileKind::Picture) : files.fullPathForFilename(name);
}

// Returns an emitter even when there is no runner or the file is missing, unreadable or broken; in
// those cases maxParticles stays 0 and update() emits nothing. The caller gets an autoreleased
// object and must retain it to keep it.
ParticleEmitter* ParticleEmitter::create(const std::string& definitionFileName) {
    ParticleEmitter* emitter = new ParticleEmitter();
    emitter->fileName_ = definitionFileName;
    ParticleDefinition definition;
    definition.maxParticles = 0;  // emits nothing unless the file is good
    Runner* runner = Runner::instance();
    const std::string path =
        runner ? runner->files().resolve(definitionFileName, FileKind::ParticleDefinition) : "";
    if (!path.empty()) {
        std::string text;
        std::string error;
        // Rooms make an emitter at every success: a damaged file is named once, not each time.
        if (!runner->files().read(path, text)) {
            if (runner->files().firstDamageReport(path)) {
                logLine("engine: particle definition unreadable: \"%s\" (%s): the emitter emits nothing",
                        definitionFileName.c_str(), path.c_str());
            }
        } else if (!parseParticleDefinition(text, definition, error)) {
            // Discards whatever a failed parse may have left in the definition, then sets the zero
            // count again because the fresh value does not carry it.
            definition = ParticleDefinition();
            definition.maxParticles = 0;
            if (runner->files().firstDamageReport(path)) {
                logLine("engine: particle definition broken: \"%s\" (%s, %s): the emitter emits nothing",
                        definitionFileName.c_str(), path.c_str(), error.c_str());
            }
        }
    }
    emitter->initWithDefinition(definition);
    if (runner && !path.empty() && !definition.textureFileName.empty()) {
        const std::string texturePath = particleTexturePath(runner->files(), path, definition.textureFileName, true);
        if (!texturePath.empty()) emitter->texture_ = runner->textures().picture(texturePath);
        // The emitter needs its own reference, since TextureCache::releaseUnused() drops pictures
        // nothing else holds. The destructor gives it back.
        if (emitter->texture_) emitter->texture_->retain();
    }
    emitter->autorelease();
    return emitter;
}

// There is no definition file here, so the texture name is looked up through the search paths
// only, not beside a definition.
ParticleEmitter* ParticleEmitter::createWithDefinition(const ParticleDefinition& definition) {
    ParticleEmitter* emitter = new ParticleEmitter();
    emitter->initWithDefinition(definition);
    if (Runner* runner = Runner::instance(); runner && !definition.textureFileName.empty()) {
        const std::string path = runner->files().resolve(definition.textureFileName,
                                                         FileKind::Picture);
        if (!path.empty()) emitter->texture_ = runner->textures().picture(path);
        if (emitter->texture_) emitter->texture_->retain();
    }
    emitter->autorelease();
    return emitter;
}

ParticleEmitter::ParticleEmitter() = default;

ParticleEmitter::~ParticleEmitter() {
    if (texture_) texture_->release();
}

bool ParticleEmitter::initWithDefinition(const ParticleDefinition& definition) {
    definition_ = definition;
    // A negative count must not survive: the casts to size_t here and in update() would turn it
    // into a huge number.
    definition_.maxParticles = std::clamp(definition_.maxParticles, 0, kMaxParticlesLimit);
    // update() never lets the pool exceed maxParticles, so this single reservation is enough and
    // adding particles does not reallocate.
    particles_.reserve(static_cast<std::size_t>(definition_.maxParticles));
    active_ = true;
    scheduleUpdate();
    return true;
}

// A full restart: live particles vanish at once and the duration counts from zero again.
void ParticleEmitter::start() {
    particles_.clear();
    elapsed_ = 0.0f;
    emitCounter_ = 0.0f;
    active_ = true;
}

// Ends emission only. Particles already alive keep moving and fading in update() until their life
// runs out.
void ParticleEmitter::stop() {
    active_ = false;
    elapsed_ = definition_.duration;
    emitCounter_ = 0.0f;
}

// Builds one particle in world space, with its rates of change worked out in advance so that
// update() only has to add them. The order of the random draws is part of the result: adding,
// removing or moving one changes every later particle for the same seed.
void ParticleEmitter::emitOne() {
    Runner* runner = Runner::instance();
    // Without a runner there is no random source. The loop in update() still ends, because it
    // lowers emitCounter_ itself.
    if (!runner) return;
    Random& random = runner->random();
    const ParticleDefinition& d = definition_;
    const AffineTransform world = nodeToWorldTransform();
    const Vec2 source = apply(world, anchorPointInPoints());
    // A single factor for sizes, speeds and radii: the square root of the area scale. Scales of 2
    // by 2 give 2, and so do 4 by 1.
    const float worldScale = std::sqrt(std::fabs(world.a * world.d - world.b * world.c));
    const float worldRotation = std::atan2(-world.b, world.a) * 180.0f / kPi;

    Particle p{};
    // The floor keeps life above zero, because every rate below is divided by it.
    p.life = std::max(0.0001f, variation(random, d.lifespan, d.lifespanVariance));
    p.emitPoint = source;
    // x drawn before y, each in a statement of its own: as two arguments of one call they would
    // be drawn in the compiler's order (GCC on x86-64 takes y first, clang and arm64 x), and a
    // seed would scatter the particles differently on the phone. The braced lists below are
    // evaluated in order anyway.
    const float offsetX = d.sourcePositionVariance.x * random.randomMinus1To1();
    const float offsetY = d.sourcePositionVariance.y * random.randomMinus1To1();
    p.position = source + Vec2(offsetX, offsetY);
    const Color4F start = clamped({variation(random, d.startColor.r, d.startColorVariance.r),
                                   variation(random, d.startColor.g, d.startColorVariance.g),
                                   variation(random, d.startColor.b, d.startColorVariance.b),
                                   variation(random, d.startColor.a, d.startColorVariance.a)});
    // Both ends are clamped before the rates are taken, so the fade runs between displayable
    // colours across the whole life.
    const Color4F end = clamped({variation(random, d.finishColor.r, d.finishColorVariance.r),
                                 variation(random, d.finishColor.g, d.finishColorVariance.g),
                                 variation(random, d.finishColor.b, d.finishColorVariance.b),
                                 variation(random, d.finishColor.a, d.finishColorVariance.a)});
    p.color = start;
    p.colorDelta = {(end.r - start.r) / p.life, (end.g - start.g) / p.life,
                    (end.b - start.b) / p.life, (end.a - start.a) / p.life};
    const float startSize = std::max(0.0f, variation(random, d.startSize, d.startSizeVariance));
    // A finish size of exactly -1 means the particle keeps its start size; the variance is then
    // ignored and no number is drawn.
    const float endSize = d.finishSize == -1.0f
                              ? startSize
                              : std::max(0.0f, variation(random, d.finishSize, d.finishSizeVariance));
    p.size = startSize * worldScale;
    // Change per second in world units. From size 10 to 30 at scale 2 over 4 seconds, size starts
    // at 20 and grows by 10 a second, reaching 60.
    p.sizeDelta = (endSize - startSize) * worldScale / p.life;
    const float startSpin = variation(random, d.rotationStart, d.rotationStartVariance);
    const float endSpin = variation(random, d.rotationEnd, d.rotationEndVariance);
    p.rotation = startSpin;
    p.rotationDelta = (endSpin - startSpin) / p.life;
    // File angles turn counter-clockwise; node rotation turns clockwise.
    const float angle = radians(variation(random, d.angle, d.angleVariance) - worldRotation);
    if (d.mode == ParticleDefinition::Mode::Gravity) {
        const float speed = variation(random, d.speed, d.speedVariance) * worldScale;
        p.velocity = Vec2(std::cos(angle), std::sin(angle)) * speed;
        p.radialAcceleration = variation(random, d.radialAcceleration, d.radialAccelerationVariance);
        p.tangentialAcceleration =
            variation(random, d.tangentialAcceleration, d.tangentialAccelerationVariance);
    } else {
        // Radius mode runs from the maximum radius at birth to the minimum at death, around the
        // fixed emitPoint.
        const float startRadius = variation(random, d.maxRadius, d.maxRadiusVariance) * worldScale;
        const float endRadius = variation(random, d.minRadius, d.minRadiusVariance) * worldScale;
        p.radius = startRadius;
        p.radiusDelta = (endRadius - startRadius) / p.life;
        p.angle = angle;
        // Holds radians per second despite its name, to match p.angle, which update() advances
        // with it.
        p.degreesPerSecond = radians(variation(random, d.rotatePerSecond, d.rotatePerSecondVariance));
        // Replaces the scattered position set above: in this mode the place follows from angle and
        // radius alone, exactly as update() computes it.
        p.position = p.emitPoint + Vec2(std::cos(angle), std::sin(angle)) * p.radius;
    }
    particles_.push_back(p);
}

// Emits first, then ages and moves the whole pool, so a new particle already takes a full step of
// dt in the update that creates it. A zero or negative dt changes nothing.
void ParticleEmitter::update(float dt) {
    if (dt <= 0.0f) return;
    const ParticleDefinition& d = definition_;
    if (active_) {
        const float rate = d.emissionRate();
        if (rate > 0.0f) {
            const float interval = 1.0f / rate;
            // Time is banked and spent one interval per particle. At 25 particles a second the
            // interval is 0.04, so a dt of 0.1 emits two and carries 0.02 over to the next update.
            emitCounter_ += dt;
            while (particles_.size() < static_cast<std::size_t>(d.maxParticles) &&
                   emitCounter_ >= interval) {
                emitOne();
                emitCounter_ -= interval;
            }
            // A full pool does not bank emissions for later.
            if (particles_.size() >= static_cast<std::size_t>(d.maxParticles)) {
                // At most one interval stays banked, so a freed place is refilled promptly without
                // a burst after a long full spell.
                emitCounter_ = std::min(emitCounter_, interval);
            }
        }
        elapsed_ += dt;
        // A negative duration never ends by itself. stop() comes before the loop below, so the
        // particles emitted in this last update are still stepped.
        if (d.duration >= 0.0f && elapsed_ >= d.duration) stop();
    }
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.life -= dt;
        if (p.life <= 0.0f) {
            // Fills the gap with the last particle instead of shifting the rest. The index stays
            // put because the moved particle has not been stepped yet. The pool therefore does not
            // keep birth order, and draw() follows the pool order.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        if (d.mode == ParticleDefinition::Mode::Gravity) {
            const Vec2 radial = normalized(p.position - p.emitPoint);
            // The outward direction turned a quarter counter-clockwise: (1, 0) becomes (0, 1).
            const Vec2 tangential(-radial.y, radial.x);
            const Vec2 acceleration = radial * p.radialAcceleration +
                                      tangential * p.tangentialAcceleration + d.gravity;
            // Velocity changes before position, so the move already uses the new velocity;
            // swapping the two lines would alter every path.
            p.velocity += acceleration * dt;
            p.position += p.velocity * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.radiusDelta * dt;
            // Recomputed from angle and radius on each step, so errors in the position itself do
            // not add up.
            p.position = p.emitPoint + Vec2(std::cos(p.angle), std::sin(p.angle)) * p.radius;
        }
        p.color = {p.color.r + p.colorDelta.r * dt, p.color.g + p.colorDelta.g * dt,
                   p.color.b + p.colorDelta.b * dt, p.color.a + p.colorDelta.a * dt};
        p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
        p.rotation += p.rotationDelta * dt;
        ++i;
    }
}

// The node's transform is ignored because emitOne() already applied it; moving the emitter leaves
// living particles where they are. Without a texture nothing is drawn, though update() still runs
// the pool.
void ParticleEmitter::draw(DrawList& list, const AffineTransform&, std::uint8_t opacity) {
    if (!texture_ || opacity == 0) return;
    for (const Particle& p : particles_) {
        if (p.size <= 0.0f) continue;
        Color4F c = clamped(p.color);
        // Node opacity scales the particle's own alpha for this draw only: alpha 0.5 at opacity 51
        // becomes 0.1. The stored colour is left alone.
        c.a *= opacity / 255.0f;
        const Color4B rgba = toColor4B(c);
        const Color3B tint{rgba.r, rgba.g, rgba.b};
        // The corners below span -1 to 1, two units, hence half the size as scale: size 32 scales
        // by 16 and gives a quad 32 wide. Scaling and turning come before the translation so that
        // the quad spins about its own centre.
        const AffineTransform t =
            concat(concat(makeScale(p.size * 0.5f, p.size * 0.5f), makeRotation(p.rotation)),
                   makeTranslation(p.position.x, p.position.y));
        // The v coordinate runs against y: the lower corners take v = 1 and the upper ones v = 0,
        // which keeps the picture upright with y pointing up.
        const DrawVertex corners[4] = {
            makeVertex(apply(t, Vec2(-1, -1)), 0, 1, tint, rgba.a),
            makeVertex(apply(t, Vec2(1, -1)), 1, 1, tint, rgba.a),
            makeVertex(apply(t, Vec2(1, 1)), 1, 0, tint, rgba.a),
            makeVertex(apply(t, Vec2(-1, 1)), 0, 0, tint, rgba.a),
        };
        list.addQuad(texture_, definition_.blend, corners);
    }
}

}  // namespace engine
