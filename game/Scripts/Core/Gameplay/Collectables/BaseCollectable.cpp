#include "game/Scripts/Core/Gameplay/Collectables/BaseCollectable.h"

namespace game {

bool BaseCollectable::BeginEating(SnakeController* snake) {
    if (_isBeingEaten) return false;
    _isBeingEaten = true;
    _eater = snake;
    return true;
}

void BaseCollectable::EndEating() {
    if (!_isBeingEaten) return;
    _isBeingEaten = false;
    _eater = nullptr;
    OnCollected.Invoke(this);
}

const engine::Gradient& BaseCollectable::EatingGradient() const {
    static const engine::Gradient white;
    return white;
}

} // namespace game
