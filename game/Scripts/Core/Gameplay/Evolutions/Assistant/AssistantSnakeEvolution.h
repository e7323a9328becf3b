#pragma once

#include "game/Components/Pool/PoolComponent.h"
#include "game/Scripts/Core/Gameplay/Evolutions/SnakeEvolution.h"

#include "engine/core/Object.h"

#include <memory>

namespace engine {
class DiContainer;
}

namespace game {

class AssistantSnakeController;
class AssistantSnakeEvolutionConfig;
class SnakeBodyPart;

// The assistant snake: while active, a small companion snake runs beside the owner, hunts food and
// passes what it eats on. Each activation spawns a new one (body parts from the evolution's own
// pool); deactivation removes it.
class AssistantSnakeEvolution : public SnakeEvolution {
public:
    ~AssistantSnakeEvolution() override;

    // Injection: the container that clones the assistant.
    void Construct(engine::DiContainer* container) { _container = container; }

    // Active, then the spawn: the assistant is cloned, given its owner, initialised (player type
    // AssistantEvolution, the owner's base speed), switched on beside the owner's head, and its
    // distance speed calculator is linked to this evolution.
    void Activate() override;
    // Inactive; the assistant, if any, gives its parts back and is destroyed.
    void Deactivate() override;

    // The distance between the owner's head and the assistant's; 0 without both.
    virtual float GetDistanceFromOwner() const;
    // The assistant's upgraded base speed; 0 without one.
    virtual float MovementSpeed() const;
    // The owner's speed this frame; 0 without one.
    virtual float OwnerSpeed() const;

    AssistantSnakeController* Assistant() const { return _assistantSnakeController.Get(); }

protected:
    // Requires an AssistantSnakeEvolutionConfig (else throws std::invalid_argument
    // "AssistantSnakeEvolution: config is not AssistantSnakeEvolutionConfig"); makes the empty pool
    // of middle parts.
    void OnInitialized() override;
    void Release() override { RemoveAssistant(); }

private:
    void Spawn();
    void RemoveAssistant();

    engine::Ref<AssistantSnakeController> _assistantSnakeController;
    AssistantSnakeEvolutionConfig* _config = nullptr;
    engine::DiContainer* _container = nullptr;
    std::unique_ptr<PoolComponent<SnakeBodyPart>> _middleBodyPartPool;
};

} // namespace game
