#pragma once

#include "engine/core/Object.h"
#include "engine/di/IDisposable.h"

namespace game {

class EvolutionProduct;
class SnakeController;

// An extra that an equipped evolution product gives the player's snake. Made by the evolution
// factory the first time its kind is asked for, it lives as long as its snake and is switched on
// and off many times by the snake's SnakeEvolutionsController. The container that made it frees
// it with its scene; Dispose first undoes what it did to a snake that is still alive and makes
// the snake's controller forget it.
class SnakeEvolution : public engine::IDisposable {
public:
    ~SnakeEvolution() override = default;

    // Stores the snake and the product (neither owned), clears the active flag, then OnInitialized.
    // May throw from OnInitialized when the product is of the wrong kind (the controller catches it).
    void Initialize(SnakeController* snake, EvolutionProduct* config);
    // Sets the active flag (overrides do this first, then their own work).
    virtual void Activate();
    // Clears the active flag (overrides do this first, then undo their work).
    virtual void Deactivate();
    // Releases what the evolution holds on a live snake (Release) and leaves its controller.
    void Dispose() override;

    bool IsActive() const { return _isActive; }
    SnakeController* GetSnakeController() const { return snakeController; }
    EvolutionProduct* Config() const { return config; }

protected:
    // Runs once the snake and the product are stored; nothing here.
    virtual void OnInitialized() {}
    // Drops subscriptions to the snake (which is alive when this runs); nothing here.
    virtual void Release() {}

    // The snake while its object lives, else null (snakeController keeps the raw pointer).
    SnakeController* LiveSnake() const { return _snake.Get(); }

    EvolutionProduct* config = nullptr;
    SnakeController* snakeController = nullptr;

private:
    bool _isActive = false;
    engine::Ref<SnakeController> _snake;
};

} // namespace game
