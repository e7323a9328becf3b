#pragma once

#include "game/Scripts/Core/Gameplay/Evolutions/SnakeEvolution.h"

#include "engine/core/Object.h"

namespace engine {
class DiContainer;
}

namespace game {

class AttackingDroneEvolutionConfig;
class SnakeDroneAssistant;

// The attacking drone: while active, a drone cloned from the product's template hovers by the
// snake's head, turns its turret to the nearest other head in reach and shoots at it. Each
// activation clones a fresh drone; deactivation disposes and destroys it.
class AttackingDroneSnakeEvolution : public SnakeEvolution {
public:
    // Injection: the container that clones the drone (and injects its parts).
    void Construct(engine::DiContainer* diContainer) { _diContainer = diContainer; }

    // Active, and a drone is spawned (SpawnDrone).
    void Activate() override;
    // Inactive; the drone, if any, is disposed and destroyed.
    void Deactivate() override;
    // Clones the template into the snake's scene and initialises it with the snake's head as its
    // root; logged and nothing when the template is missing or carries no SnakeDroneAssistant.
    void SpawnDrone();

    // The running drone, or null.
    SnakeDroneAssistant* Drone() const { return _drone.Get(); }

protected:
    // Requires an AttackingDroneEvolutionConfig (else throws std::invalid_argument
    // "AttackingDroneSnakeEvolution: config is not AttackingDroneEvolutionConfig"), then writes the
    // owner's upgraded head speed into the Following step's baseSpeed (in memory).
    void OnInitialized() override;
    // The snake is still alive while its scene's container frees the evolution: the drone goes.
    void Release() override { RemoveDrone(); }

private:
    void RemoveDrone();

    AttackingDroneEvolutionConfig* _config = nullptr;
    engine::Ref<SnakeDroneAssistant> _drone;
    engine::DiContainer* _diContainer = nullptr;
};

} // namespace game
