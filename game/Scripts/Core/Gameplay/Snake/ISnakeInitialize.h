#pragma once

namespace game {

class SnakeController;

// A snake component that is handed its snake once, at the snake's first initialisation.
class ISnakeInitialize {
public:
    virtual ~ISnakeInitialize() = default;
    virtual void Initialize(SnakeController* snake) = 0;
};

} // namespace game
