#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class GameObject;
class ParticleSystem;
class Sequence;
class Transform;
} // namespace engine

namespace game::Combat {

// A pooled impact mark: an optional particle burst at the hit point and an optional mark on the
// surface, given back to its pool after its lifetime (unscaled time).
class HitDecal : public engine::Component {
public:
    // Set by whoever took the decal from a pool: gives it back.
    std::function<void()> OnDecalReturnToPool;
    engine::Ref<engine::ParticleSystem> particleEffect;
    engine::Ref<engine::GameObject> decal;
    float lifeTime = 10.0f;

    // Parents itself under `parent` (keeping its world placement), places the effect and the mark
    // at the hit, and returns itself to its pool after max(lifeTime, effect length) seconds. The
    // mark's scale is its original scale times one random factor in [0.5, 1.1] (not compounded
    // over uses).
    void Initialize(const engine::RaycastHit& hit, engine::Transform* parent);
    // The pending return, or null.
    const std::shared_ptr<engine::Sequence>& PendingReturn() const { return _return; }

protected:
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    std::shared_ptr<engine::Sequence> _return;
    std::optional<engine::Vector3> _decalBaseScale;
};

} // namespace game::Combat
