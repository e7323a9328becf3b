#pragma once

#include "game/Components/Combat/Health/UI/HitTextUI.h"
#include "game/Components/Pool/PoolComponent.h"

#include "engine/core/Component.h"
#include "engine/di/DiContainer.h"

#include <string>

namespace game::Combat {

class DamageData;

// Shows hit texts on the canvas it sits in, from a pool of a hit-text prefab kept under its own
// object: a text goes back to the pool when its animation ends.
class HitTextSpawner : public engine::Component {
public:
    // A registered prefab whose tree holds a HitTextUI.
    std::string hitTextPrefab;
    int poolSize = 10;

    ENGINE_INJECT_CONSTRUCT(engine::Component)
    // The container that injects the texts (their screen position converter).
    void Construct(engine::DiContainer* container) { _container = container; }

    // A text for the damage, placed over its impact point; null (logged) when the prefab cannot be made.
    HitTextUI* Spawn(const DamageData& damageData, const std::string& predefinedText = {});
    // Texts still animating.
    std::size_t ActiveCount() const { return _pool.GetUsedObjects().size(); }
    std::size_t AvailableCount() const { return _pool.GetAvailableObjects().size(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    PoolComponent<HitTextUI> _pool;
    engine::DiContainer* _container = nullptr;
    bool _initialized = false;
};

} // namespace game::Combat
