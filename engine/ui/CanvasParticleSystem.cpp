/*
 * Places the emitter and the attractor of an interface particle system in screen pixels, whichever
 * kind of object they are. Before a simulation step the system moves itself onto its emitter, and
 * the attractor's point goes through the same conversion.
 */
#include "engine/ui/CanvasParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

CanvasParticleSystem::CanvasParticleSystem() { SetEmitterConstraintEnabled(true); }

Vector3 CanvasParticleSystem::ScreenPointOnCanvas(const Transform& object) {
    const auto* rect = dynamic_cast<const RectTransform*>(&object);
    const Canvas* canvas = rect ? object.gameObject()->GetComponentInParent<Canvas>() : nullptr;
    if (!canvas) return ScreenPointOf(object);
    const std::array<Vector3, 4> corners = rect->GetWorldCorners();
    // The midpoint of two opposite corners is the centre even when the rectangle is rotated or its
    // pivot is off centre.
    const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const Canvas* root = canvas->rootCanvas();
    if (root->renderMode() != RenderMode::WorldSpace) return {centre.x, centre.y, 0.0f};
    const Camera* camera = root->worldCamera() ? root->worldCamera() : Camera::main();
    if (!camera) return {centre.x, centre.y, 0.0f};
    const Vector3 point = camera->WorldToScreenPoint(centre);
    return {point.x, point.y, 0.0f};
}

Vector3 CanvasParticleSystem::AttractorPoint() const {
    const Transform* target = attractor();
    if (!target || !attractorEnabled()) return UiParticleSystem::AttractorPoint();
    const Vector3 point = ScreenPointOnCanvas(*target);
    if (settings().simulationSpace == ParticleSimulationSpace::World) return point;
    // Outside world space the target is relative to the emitter: a point at (300, 200) with the
    // emitter at (100, 50) gives (200, 150).
    return point - EmitterPosition();
}

void CanvasParticleSystem::BeforeSimulate() {
    Transform* source = emitter();
    if (emitterConstraintEnabled() && source) transform()->SetPosition(ScreenPointOnCanvas(*source));
}

} // namespace engine
