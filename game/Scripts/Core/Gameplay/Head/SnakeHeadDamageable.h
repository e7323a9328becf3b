#pragma once

#include "game/Components/Combat/Health/Core/ICenterProvider.h"
#include "game/Components/Combat/Health/Core/IDamageable.h"

#include "engine/core/Component.h"

namespace game {

class SnakeHead;

// Lets the combat kit see a snake head: it sits on the object of the head's box collider (where
// target trackers and projectiles meet the head) and answers for the head above it. A hit makes
// the head raise its projectile event (the snake spills food); the amount is not used.
class SnakeHeadDamageable : public engine::Component, public Combat::IDamageable, public Combat::ICenterProvider {
public:
    // True when there is no head above this object or the head's snake is not alive.
    bool IsDead() const override;
    // Raises the head's projectile event; nothing without a head.
    void TakeDamage(Combat::DamageData& damageData) override;
    // The head's object; null without a head.
    engine::GameObject* GetSceneObject() const override;
    // The centre of the head's box collider; this object's position without a head.
    engine::Vector3 GetCenter() const override;

    // The head above this object (or on it), or null.
    SnakeHead* Head() const;

protected:
    bool WantsUpdate() const override { return false; }
};

} // namespace game
