/*
 * Plays and stops one engine particle system together with the systems below it. The main system
 * comes from SetEngineParticle or from the lookup in Awake, and Play and Stop walk the same cached
 * list. Without a system they do nothing.
 */
#include "game/Scripts/Helpers/FxManager/EngineParticleFX.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>

namespace game {

void EngineParticleFX::Awake() {
    if (!_particle) _particle = gameObject()->GetComponent<engine::ParticleSystem>();
}

const std::vector<engine::ParticleSystem*>& EngineParticleFX::Systems() {
    // An effect's systems stay as its template made them: listed once, played one by one.
    if (_systemsOf != _particle) {
        // The list belongs to the system it was built for, so setting a different one makes the
        // next Play or Stop rebuild it.
        _systemsOf = _particle;
        _systems.clear();
        if (_particle) {
            _systems = _particle->gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true);
            // The main system has to be in the list even when the child search leaves it out.
            if (std::find(_systems.begin(), _systems.end(), _particle) == _systems.end()) _systems.insert(_systems.begin(), _particle);
        }
    }
    return _systems;
}

float EngineParticleFX::Duration() const { return _particle ? _particle->settings().duration : 0.0f; }

bool EngineParticleFX::PlayOnCreate() const { return _particle && _particle->settings().playOnAwake; }

void EngineParticleFX::SetPlayOnCreate(bool playOnCreate) {
    if (_particle) _particle->settings().playOnAwake = playOnCreate;
}

void EngineParticleFX::Play() {
    for (engine::ParticleSystem* system : Systems()) system->Play(false);
}

void EngineParticleFX::Stop() {
    for (engine::ParticleSystem* system : Systems()) system->Stop(false);
}

} // namespace game
