/*
 * Plays an impact effect, places a surface mark and schedules the decal's return to its pool.
 * Initialize runs again on every reuse, so it cancels the earlier return and scales from a
 * remembered base.
 */
#include "game/Components/Combat/Weapons/HitDecal.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace game::Combat {

namespace {

// The look rotation of a direction, identity for a zero one.
engine::Quaternion LookAlong(const engine::Vector3& direction) {
    // The limit is on the squared length, so directions shorter than about 0.00001 count as zero.
    if (direction.SqrMagnitude() < 1e-10f) return engine::Quaternion::identity();
    return engine::Quaternion::LookRotation(direction);
}

} // namespace

void HitDecal::Initialize(const engine::RaycastHit& hit, engine::Transform* parent) {
    transform()->SetParent(parent, true);
    float length = 0.0f;
    if (engine::ParticleSystem* effect = particleEffect.Get()) {
        effect->transform()->SetPosition(hit.point);
        effect->transform()->SetRotation(LookAlong(hit.normal));
        effect->Play();
        // The last particle can appear at the end of the duration and then live its longest. A
        // duration of 1 with lifetimes of 0.5 to 2 gives 3 seconds.
        length = effect->settings().duration + std::max(effect->settings().startLifetime.min, effect->settings().startLifetime.max);
    }
    if (engine::GameObject* mark = decal.Get()) {
        engine::Transform* markTransform = mark->transform();
        if (!_decalBaseScale) _decalBaseScale = markTransform->localScale();
        // World placement: the decal's root may sit anywhere under the surface's parent.
        markTransform->SetPosition(hit.point + hit.normal * 0.05f);
        markTransform->SetRotation(LookAlong(-hit.normal));
        markTransform->SetLocalScale(*_decalBaseScale * engine::Random::Range(0.5f, 1.1f));
    }
    // A return left from an earlier use would take the decal away in the middle of this one.
    if (_return) _return->Kill();
    engine::Ref<HitDecal> self(this);
    _return = engine::Tweens::DelayedCall(std::max(lifeTime, length), [self] {
        HitDecal* decalSelf = self.Get();
        if (!decalSelf) return;
        // Cleared before the handler runs, so a new return scheduled by a reuse inside it is not
        // wiped.
        decalSelf->_return.reset();
        if (decalSelf->OnDecalReturnToPool) decalSelf->OnDecalReturnToPool();
    }, true);
    _return->SetLink(gameObject());
}

void HitDecal::OnDestroy() {
    if (_return) _return->Kill();
    _return.reset();
}

} // namespace game::Combat
