#pragma once

#include "engine/core/Component.h"

namespace game {

// A pooled visual effect: an engine particle system (EngineParticleFX) or an interface one
// (UiParticleFX), played and stopped as one.
class Particle : public engine::Component {
public:
    // How long one play lasts, in seconds.
    virtual float Duration() const = 0;
    // Whether it plays by itself when enabled.
    virtual bool PlayOnCreate() const = 0;
    virtual void SetPlayOnCreate(bool playOnCreate) = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;

protected:
    bool WantsUpdate() const override { return false; }
};

} // namespace game
