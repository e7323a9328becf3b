#pragma once

namespace game {
class SnakeController;
}

namespace game::Combat {

// What the snake's target tracker needs of the attacking drone: the snake that owns it.
class ISnakeDroneAssistant {
public:
    virtual ~ISnakeDroneAssistant() = default;
    // The drone's own snake, or null.
    virtual SnakeController* GetOwnerSnake() const = 0;
};

} // namespace game::Combat
