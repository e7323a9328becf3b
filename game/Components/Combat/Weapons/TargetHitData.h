#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

#include <optional>

namespace engine {
class Component;
class Transform;
} // namespace engine

namespace game::Combat {

class ICenterProvider;

// Where a weapon aims: the target's position when the shot was fired, and the target itself,
// followed by homing projectiles (to its centre when it has an ICenterProvider).
class TargetHitData {
public:
    // Finds the centre provider among the components of the transform's object.
    TargetHitData(const engine::Vector3& hitPosition, engine::Transform* hitTransform, float projectileSpeedMultiplier);

    engine::Vector3 hitPosition;
    engine::Ref<engine::Transform> hitTransform;
    float projectileSpeedMultiplier = 1.0f;

    // The centre provider's centre, else the transform's position now, else hitPosition once
    // the target is gone.
    engine::Vector3 GetHitTransformPosition() const;

private:
    ICenterProvider* _centerProvider = nullptr;
    engine::Ref<engine::Component> _centerOwner;
};

// Where a weapon should aim.
class IHitDataProvider {
public:
    virtual ~IHitDataProvider() = default;
    // The aim, or none when there is nothing to aim at.
    virtual std::optional<TargetHitData> GetHitData() = 0;
};

} // namespace game::Combat
