#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

#include <limits>
#include <span>
#include <vector>

namespace engine {

class Collider;

// The physics world's public face: the fixed step, ray casts, overlap queries and settings.
//
// The frame's physics phase runs RunFixedSteps: fixed 0.02 s steps from the scaled frame time,
// each moving the Rigidbody objects and then delivering trigger enter, stay and exit (see
// PhysicsWorld for the order). Queries see colliders where they were at the last measurement:
// the last step, or the first query of a frame without a step, or the first query after a
// collider was added, removed or reshaped; call SyncTransforms after moving colliders by hand
// when a query in the same frame must see the move.
class Physics {
public:
    static constexpr float FIXED_DELTA_TIME = 0.02f;
    static constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();
    static constexpr LayerMask ALL_LAYERS{0xFFFFFFFFu};
    // Every layer but 2 ("Ignore Raycast").
    static constexpr LayerMask DEFAULT_RAYCAST_LAYERS{~(1u << 2)};

    // Advances the accumulated scaled time by Time::deltaTime() and runs every fixed step due
    // (at most 16 a frame; time beyond that is dropped). The frame loop calls it.
    static void RunFixedSteps();
    // Runs one step of `step` seconds now (tests, tools).
    static void Simulate(float step = FIXED_DELTA_TIME);
    static void SyncTransforms();

    // The nearest collider on `layerMask` that the ray from `origin` along `direction` enters
    // within `maxDistance`; false (and an empty hit) when none, when the direction is zero or
    // the distance not above zero. A ray that starts inside a collider does not see it.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask layerMask,
                        RaycastHit& hit, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = INFINITE_DISTANCE, LayerMask layerMask = DEFAULT_RAYCAST_LAYERS,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Whether the ray hits anything (as above, without the hit record).
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = INFINITE_DISTANCE,
                        LayerMask layerMask = DEFAULT_RAYCAST_LAYERS,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Writes the colliders on `layerMask` that touch the ball into `results`, in creation order,
    // as many as fit; returns how many were written. Allocates nothing.
    static int OverlapSphere(const Vector3& center, float radius, LayerMask layerMask, std::span<Collider*> results,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The same into a vector, which is cleared first and grows as needed (no allocation once it
    // is large enough); returns the count.
    static int OverlapSphere(const Vector3& center, float radius, LayerMask layerMask, std::vector<Collider*>& results,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Stops (or restarts) contacts between colliders of the two layers; out-of-range layers are
    // logged and ignored.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // Whether queries report triggers when they ask for QueryTriggerInteraction::UseGlobal
    // (true at start).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);
    // Edge of the broad phase's ground cells in world units (4 at start); see BroadPhaseGrid.
    static float gridCellSize();
    static void SetGridCellSize(float size);

    // Pairs touching as of the last step.
    static std::size_t ContactCount();
    // Back to the default settings with no contacts and no time left over (for tests and new
    // runs); raises no exits.
    static void Reset();
};

} // namespace engine
