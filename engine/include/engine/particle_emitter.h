// ParticleEmitter: emits and moves particles from a particle definition, in world space
// (particles stay where they were emitted when the emitter moves). Advances with the runner's
// frame time through a per-frame timer, so tests step it deterministically; uses the engine's
// random generator. A missing or broken definition gives an emitter that emits nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/particle_definition.h"

namespace engine {

class Files;
class Texture;

/// The full path of the texture a particle definition at `definitionPath` names: beside the
/// definition, else through the search paths ("" when neither has it; recorded as a missing
/// picture when `recordMissing`).
std::string particleTexturePath(Files& files, const std::string& definitionPath, const std::string& textureFileName,
                                bool recordMissing);

/// A particle system node.
class ParticleEmitter : public Node {
public:
    /// An emitter from the definition file `definitionFileName` (through the search paths),
    /// active at once. Never null.
    static ParticleEmitter* create(const std::string& definitionFileName);
    /// An emitter from a definition in memory, active at once. Never null.
    static ParticleEmitter* createWithDefinition(const ParticleDefinition& definition);
    ~ParticleEmitter() override;

    /// Emission time in seconds (-1 = endless) counted from the last start().
    void setDuration(float seconds) { definition_.duration = seconds; }
    float duration() const { return definition_.duration; }
    /// Clears the live particles and emits anew.
    void start();
    /// Stops emitting; live particles finish their lives.
    void stop();
    /// True while emitting.
    bool isActive() const { return active_; }
    /// Colour (0..1) of new particles at birth.
    void setStartColor(Color4F color) { definition_.startColor = color; }
    /// Colour (0..1) of new particles at death.
    void setEndColor(Color4F color) { definition_.finishColor = color; }
    Color4F startColor() const { return definition_.startColor; }
    Color4F endColor() const { return definition_.finishColor; }
    /// Number of live particles.
    std::size_t particleCount() const { return particles_.size(); }
    /// The settings in use.
    const ParticleDefinition& definition() const { return definition_; }
    /// The definition file name as given ("" for one made in memory).
    const std::string& definitionFileName() const { return fileName_; }
    /// Advances emission and particles by dt seconds (called every frame by the scheduler).
    void update(float dt) override;

    void draw(DrawList& list, const AffineTransform& world, std::uint8_t opacity) override;

protected:
    ParticleEmitter();

private:
    struct Particle {
        Vec2 position;  // world space
        Vec2 velocity;
        Vec2 emitPoint;  // world space, for radial acceleration and radius mode
        Color4F color, colorDelta;
        float size, sizeDelta;
        float rotation, rotationDelta;
        float life;
        float radialAcceleration, tangentialAcceleration;
        float angle, degreesPerSecond, radius, radiusDelta;
    };
    bool initWithDefinition(const ParticleDefinition& definition);
    void emitOne();

    ParticleDefinition definition_;
    std::string fileName_;
    Texture* texture_ = nullptr;
    std::vector<Particle> particles_;
    bool active_ = false;
    float elapsed_ = 0.0f;
    float emitCounter_ = 0.0f;
};

}  // namespace engine
