/*
 * Adapts the particle system to work in screen pixels by overriding the base class's hooks.
 * BeforeSimulate moves the system onto its emitter object, EmitterPosition reads that position
 * back without depth, and AttractorPoint says where particles are drawn to. Emitter and attractor
 * objects both go through ScreenPointOf, which puts interface and world objects into the same
 * pixel space.
 */
#include "engine/render/UiParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

UiParticleSystem::UiParticleSystem() {
    // Interface effects are sized in pixels.
    settings().startSize = FloatRange(24.0f);
    settings().startSpeed = FloatRange(300.0f);
    settings().radius = 20.0f;
}

UiParticlePlayMode UiParticleSystem::playMode() const {
    return settings().playOnAwake ? UiParticlePlayMode::OnCreation : UiParticlePlayMode::Never;
}

void UiParticleSystem::SetPlayMode(UiParticlePlayMode mode) { settings().playOnAwake = mode == UiParticlePlayMode::OnCreation; }

// The flag is read at the moment of the call: a target given while the attractor is disabled is
// dropped, and must be given again after enabling it.
void UiParticleSystem::SetAttractorTarget(Transform* target) { SetAttractor(_attractorEnabled ? target : nullptr); }

Vector3 UiParticleSystem::ScreenPointOf(const Transform& object) {
    if (const ScreenImage* image = object.gameObject()->GetComponent<ScreenImage>()) {
        const ScreenRect& r = image->rect();
        // The rect is a fraction of the screen: x 0.25 and width 0.5 on a screen 1920 wide give
        // 960.
        return {(r.x + r.width * 0.5f) * static_cast<float>(Screen::width()),
                (r.y + r.height * 0.5f) * static_cast<float>(Screen::height()), 0.0f};
    }
    if (const Camera* camera = Camera::main()) {
        const Vector3 point = camera->WorldToScreenPoint(object.position());
        return {point.x, point.y, 0.0f};
    }
    return object.position();
}

void UiParticleSystem::CollectActiveUiSystems(std::vector<UiParticleSystem*>& out) {
    out.clear();
    for (ParticleSystem* system : ActiveSystems()) {
        if (auto* ui = dynamic_cast<UiParticleSystem*>(system)) out.push_back(ui);
    }
    // Insertion sort: stable, allocation-free, and the list is short.
    for (std::size_t i = 1; i < out.size(); ++i) {
        UiParticleSystem* item = out[i];
        std::size_t j = i;
        // The strict comparison stops at equal orders, so systems sharing a sort order keep the
        // order in which they were collected.
        while (j > 0 && out[j - 1]->_sortOrder > item->_sortOrder) {
            out[j] = out[j - 1];
            --j;
        }
        out[j] = item;
    }
}

Vector3 UiParticleSystem::AttractorPoint() const {
    const Transform* target = attractor();
    // The flag is checked here too, so switching the attractor off takes effect even while a
    // target is still set.
    if (!target || !_attractorEnabled) return EmitterPosition();
    const Vector3 point = ScreenPointOf(*target);
    if (settings().simulationSpace == ParticleSimulationSpace::World) return point;
    // Outside world space the point is relative to the emitter: a target at (500, 300) and an
    // emitter at (200, 100) give (300, 200).
    return point - EmitterPosition();
}

Vector3 UiParticleSystem::EmitterPosition() const {
    const Vector3 p = transform()->position();
    return {p.x, p.y, 0.0f};
}

void UiParticleSystem::BeforeSimulate() {
    // When the emitter object is gone, the system stays where it last was.
    if (_emitterConstraintEnabled && _emitter.IsAlive()) transform()->SetPosition(ScreenPointOf(*_emitter.Get()));
}

} // namespace engine
