#pragma once

namespace engine {
class GameObject;
}

namespace game::Combat {

class DamageData;

// Anything that can be hit.
class IDamageable {
public:
    virtual ~IDamageable() = default;
    // True once it can take no more damage.
    virtual bool IsDead() const = 0;
    // Applies the damage; the record may be changed (its body zone stamped).
    virtual void TakeDamage(DamageData& damageData) = 0;
    // The object that stands for the damageable (distance checks, aiming); null when it has none.
    virtual engine::GameObject* GetSceneObject() const = 0;
};

} // namespace game::Combat
