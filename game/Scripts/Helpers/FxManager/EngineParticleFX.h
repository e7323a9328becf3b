#pragma once

#include "game/Scripts/Helpers/FxManager/Particle.h"

#include <vector>

namespace engine {
class ParticleSystem;
}

namespace game {

// An effect on an engine particle system (its own object's); its sub-systems listed in
// ParticlesWithAdjustableColor take a colour gradient when spawned with one.
class EngineParticleFX : public Particle {
public:
    // The object's particle system (found when it wakes, unless set before).
    engine::ParticleSystem* EngineParticle() const { return _particle; }
    void SetEngineParticle(engine::ParticleSystem* particle) { _particle = particle; }
    std::vector<engine::ParticleSystem*>& ParticlesWithAdjustableColor() { return _particlesWithAdjustableColor; }

    // The system's cycle length; 0 without a system.
    float Duration() const override;
    bool PlayOnCreate() const override;
    void SetPlayOnCreate(bool playOnCreate) override;
    // Plays and stops the system with its children.
    void Play() override;
    void Stop() override;

protected:
    void Awake() override;

private:
    // The system and the systems under it, listed on first use.
    const std::vector<engine::ParticleSystem*>& Systems();

    engine::ParticleSystem* _particle = nullptr;
    engine::ParticleSystem* _systemsOf = nullptr;
    std::vector<engine::ParticleSystem*> _systems;
    std::vector<engine::ParticleSystem*> _particlesWithAdjustableColor;
};

} // namespace game
