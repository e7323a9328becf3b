/*
 * Holds the state evolutions share: the snake, the product and the active flag. Initialize stores
 * them before calling OnInitialized, so overrides can use them there.
 */
#include "game/Scripts/Core/Gameplay/Evolutions/SnakeEvolution.h"

#include "game/Scripts/Core/Gameplay/Evolutions/SnakeEvolutionsController.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"

#include "engine/core/GameObject.h"

namespace game {

void SnakeEvolution::Initialize(SnakeController* snake, EvolutionProduct* product) {
    snakeController = snake;
    _snake = engine::Ref<SnakeController>(snake);
    config = product;
    _isActive = false;
    OnInitialized();
}

void SnakeEvolution::Activate() { _isActive = true; }

void SnakeEvolution::Deactivate() { _isActive = false; }

void SnakeEvolution::Dispose() {
    SnakeController* snake = _snake.Get();
    // Cleared first, so a second Dispose stops at the check below.
    _snake = nullptr;
    if (!snake) return;
    Release();
    // Forget is skipped when the snake has no evolutions controller.
    if (auto* controller = snake->gameObject()->GetComponent<SnakeEvolutionsController>()) controller->Forget(this);
}

} // namespace game
