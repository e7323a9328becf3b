/*
 * Accepts only a two-heads product and, on activation, asks the snake's head to enable two heads,
 * doing no more than the base class when there is no snake or head.
 */
#include "game/Scripts/Core/Gameplay/Evolutions/TwoHeadsEvolution.h"

#include "game/Scripts/Core/Gameplay/Evolutions/TwoHeadsEvolutionConfig.h"
#include "game/Scripts/Core/Gameplay/Head/SnakeHead.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"

#include <stdexcept>

namespace game {

void TwoHeadsEvolution::OnInitialized() {
    // The cast gives null for a missing product as well as for another kind, so both throw.
    _config = dynamic_cast<TwoHeadsEvolutionConfig*>(config);
    if (!_config) throw std::invalid_argument("TwoHeadsEvolution: config is not TwoHeadsEvolutionConfig");
}

void TwoHeadsEvolution::Activate() {
    SnakeEvolution::Activate();
    if (SnakeHead* head = snakeController ? snakeController->Head() : nullptr) head->EnableTwoHeads();
}

} // namespace game
