/*
 * Keeps an aim point together with the target it came from, so that the target's present position
 * can be asked for later. The constructor looks up the centre provider once, and each position
 * query reuses it.
 */
#include "game/Components/Combat/Weapons/TargetHitData.h"

#include "game/Components/Combat/Health/Core/ICenterProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game::Combat {

TargetHitData::TargetHitData(const engine::Vector3& position, engine::Transform* transform, float speedMultiplier)
    : hitPosition(position), hitTransform(transform), projectileSpeedMultiplier(speedMultiplier) {
    if (!transform) return;
    for (const auto& component : transform->gameObject()->components()) {
        if (auto* provider = dynamic_cast<ICenterProvider*>(component.get())) {
            _centerProvider = provider;
            // The provider is a bare interface pointer, so this reference to the same component is
            // what tells whether it may still be called.
            _centerOwner = component.get();
            return;
        }
    }
}

engine::Vector3 TargetHitData::GetHitTransformPosition() const {
    if (_centerProvider && _centerOwner.IsAlive()) return _centerProvider->GetCenter();
    if (const engine::Transform* transform = hitTransform.Get()) return transform->position();
    return hitPosition;
}

} // namespace game::Combat
