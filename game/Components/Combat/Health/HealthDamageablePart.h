#pragma once

#include "game/Components/Combat/Health/Core/Data/BodyPartType.h"
#include "game/Components/Combat/Health/Core/IDamageable.h"
#include "game/Components/Combat/Health/HealthComponent.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game::Combat {

// One hit zone of a HealthComponent, on an object with a collider in the owner's tree: stamps its
// zone into each hit and hands the hit to the owner.
class HealthDamageablePart : public engine::Component, public IDamageable {
public:
    engine::Ref<HealthComponent> healthComponent;

    Combat::BodyPartType BodyPartType() const { return _bodyPart; }
    // The owner, or null before one was given (or once it was destroyed).
    HealthComponent* GetHealthComponent() const { return healthComponent.Get(); }
    // Sets the owner.
    void Initialize(HealthComponent* owner) { healthComponent = owner; }

    // True when the owner's health is not above 0; also true without an owner.
    bool IsDead() const override;
    // Stamps the zone, then the owner takes the same record; without an owner, logged and ignored.
    void TakeDamage(DamageData& damageData) override;
    // The owner's object (this part's own object without an owner).
    engine::GameObject* GetSceneObject() const override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    friend struct HealthDamageablePartTestAccess;

    Combat::BodyPartType _bodyPart = Combat::BodyPartType::Unknown;
};

} // namespace game::Combat
