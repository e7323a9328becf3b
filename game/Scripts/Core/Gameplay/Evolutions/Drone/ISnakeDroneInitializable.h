#pragma once

namespace game {

class SnakeController;
class SnakeDroneAssistant;

// A part of the drone that its root sets up once, right after the drone is cloned.
class ISnakeDroneInitializable {
public:
    virtual ~ISnakeDroneInitializable() = default;
    // The drone and the snake it serves (neither owned).
    virtual void Initialize(SnakeDroneAssistant* assistant, SnakeController* ownerSnake) = 0;
};

} // namespace game
