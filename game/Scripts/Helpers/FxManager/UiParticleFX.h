#pragma once

#include "game/Scripts/Helpers/FxManager/Particle.h"

namespace engine {
class UiParticleSystem;
}

namespace game {

// An effect on an interface particle system (its own object's): the flying coins and gems,
// emitted from one object and attracted to another.
class UiParticleFX : public Particle {
public:
    engine::UiParticleSystem* ParticleFX() const { return _particle; }
    void SetParticleFX(engine::UiParticleSystem* particle) { _particle = particle; }

    float Duration() const override;
    // True when the system plays on creation; setting false selects the mode that never plays by itself.
    bool PlayOnCreate() const override;
    void SetPlayOnCreate(bool playOnCreate) override;
    void Play() override;
    void Stop() override;

protected:
    void Awake() override;

private:
    engine::UiParticleSystem* _particle = nullptr;
};

} // namespace game
