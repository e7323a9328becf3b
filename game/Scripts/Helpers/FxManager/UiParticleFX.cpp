/*
 * Adapts an interface particle system to the Particle calls the manager uses; without a system it
 * does nothing and lasts 0 seconds.
 */
#include "game/Scripts/Helpers/FxManager/UiParticleFX.h"

#include "engine/core/GameObject.h"
#include "engine/render/UiParticleSystem.h"

namespace game {

void UiParticleFX::Awake() {
    // A system set beforehand wins over the one found on the object.
    if (!_particle) _particle = gameObject()->GetComponent<engine::UiParticleSystem>();
}

float UiParticleFX::Duration() const { return _particle ? _particle->settings().duration : 0.0f; }

bool UiParticleFX::PlayOnCreate() const { return _particle && _particle->playMode() == engine::UiParticlePlayMode::OnCreation; }

void UiParticleFX::SetPlayOnCreate(bool playOnCreate) {
    // Turning this off leaves Play as the way to start the effect, as pooled copies need.
    if (_particle) _particle->SetPlayMode(playOnCreate ? engine::UiParticlePlayMode::OnCreation : engine::UiParticlePlayMode::Never);
}

void UiParticleFX::Play() {
    if (_particle) _particle->Play(true);
}

void UiParticleFX::Stop() {
    if (_particle) _particle->Stop(true);
}

} // namespace game
