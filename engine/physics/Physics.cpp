/*
 * Forwards the static calls of the public interface to the single PhysicsWorld, which holds all
 * the state; nothing is stored here. Most bodies pass their arguments straight on, while the ray
 * cast without a hit record and the cell size setter do a little more.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
PhysicsWorld& World() { return PhysicsWorld::Instance(); }
} // namespace

void Physics::RunFixedSteps() { World().RunFixedSteps(); }

void Physics::Simulate(float step) { World().Simulate(step); }

void Physics::SyncTransforms() { World().SyncTransforms(); }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask layerMask,
                      RaycastHit& hit, QueryTriggerInteraction triggers) {
    return World().Raycast(origin, direction, maxDistance, layerMask, hit, triggers);
}

// The world has one ray cast with one argument order, so this overload only rearranges its
// arguments to match.
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      LayerMask layerMask, QueryTriggerInteraction triggers) {
    return World().Raycast(origin, direction, maxDistance, layerMask, hit, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask layerMask,
                      QueryTriggerInteraction triggers) {
    // The world reports its result through a reference, so a local record receives it and is
    // dropped. The nearest hit is still worked out in full; this form is no cheaper than the
    // others.
    RaycastHit hit;
    return World().Raycast(origin, direction, maxDistance, layerMask, hit, triggers);
}

int Physics::OverlapSphere(const Vector3& center, float radius, LayerMask layerMask, std::span<Collider*> results,
                           QueryTriggerInteraction triggers) {
    return World().OverlapSphere(center, radius, layerMask, results, triggers);
}

int Physics::OverlapSphere(const Vector3& center, float radius, LayerMask layerMask, std::vector<Collider*>& results,
                           QueryTriggerInteraction triggers) {
    return World().OverlapSphere(center, radius, layerMask, results, triggers);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) { World().IgnoreLayerCollision(layerA, layerB, ignore); }

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) { return World().GetIgnoreLayerCollision(layerA, layerB); }

bool Physics::queriesHitTriggers() { return World().queriesHitTriggers(); }

void Physics::SetQueriesHitTriggers(bool hit) { World().SetQueriesHitTriggers(hit); }

Vector3 Physics::gravity() { return World().gravity(); }

void Physics::SetGravity(const Vector3& gravity) { World().SetGravity(gravity); }

float Physics::gridCellSize() { return World().grid().cellSize(); }

void Physics::SetGridCellSize(float size) {
    World().grid().SetCellSize(size);
    // Within a frame already synced, a query syncs again only when the world is dirty, and the
    // sync is where the grid is rebuilt. Without this mark a query later in the same frame could
    // run before that rebuild.
    World().MarkDirty();
}

std::size_t Physics::ContactCount() { return World().ContactCount(); }

void Physics::Reset() { World().ResetState(); }

} // namespace engine
