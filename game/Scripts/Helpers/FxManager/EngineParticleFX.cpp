#include "game/Scripts/Helpers/FxManager/EngineParticleFX.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void EngineParticleFX::Awake() {
    if (!_particle) _particle = gameObject()->GetComponent<engine::ParticleSystem>();
}

float EngineParticleFX::Duration() const { return _particle ? _particle->settings().duration : 0.0f; }

bool EngineParticleFX::PlayOnCreate() const { return _particle && _particle->settings().playOnAwake; }

void EngineParticleFX::SetPlayOnCreate(bool playOnCreate) {
    if (_particle) _particle->settings().playOnAwake = playOnCreate;
}

void EngineParticleFX::Play() {
    if (_particle) _particle->Play(true);
}

void EngineParticleFX::Stop() {
    if (_particle) _particle->Stop(true);
}

} // namespace game
