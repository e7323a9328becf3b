/*
 * Ties a pickup's effects to the base's life cycle, starting the idle effect on Initialize and
 * swapping it for the collect effect on an accepted BeginEating.
 */
#include "game/Scripts/Core/Gameplay/Pickups/BoosterCollectable.h"

#include "game/Scripts/Helpers/FxManager/FXManager.h"

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void BoosterCollectable::Initialize(CollectableSpawnConfig* config) {
    BaseCollectable::Initialize(config);
    if (idleEffect) idleEffect->Play();
}

bool BoosterCollectable::BeginEating(SnakeController* snake) {
    // A refused snake changes nothing, so the idle effect plays on.
    if (!BaseCollectable::BeginEating(snake)) return false;
    if (idleEffect) idleEffect->Stop();
    if (collectEffect != FxEnum::None) {
        if (FXManager* fx = FXManager::Instance()) fx->SpawnFX(collectEffect, transform()->position(), 1.0f);
    }
    return true;
}

} // namespace game
