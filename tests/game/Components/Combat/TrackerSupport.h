#pragma once

#include "game/Components/Combat/Health/Core/IDamageable.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace combattest {

// A damageable stand-in that can be killed by hand and counts its hits.
class FakeDamageable : public engine::Component, public game::Combat::IDamageable {
public:
    bool dead = false;
    int hits = 0;
    float lastAmount = 0.0f;

    bool IsDead() const override { return dead; }
    void TakeDamage(game::Combat::DamageData& damageData) override;
    engine::GameObject* GetSceneObject() const override { return gameObject(); }

protected:
    bool WantsUpdate() const override { return false; }
};

} // namespace combattest
