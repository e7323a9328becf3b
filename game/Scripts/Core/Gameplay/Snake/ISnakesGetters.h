#pragma once

#include <vector>

namespace game {

class SnakeController;

// The player's snake during a level.
class ILocalSnakeGetter {
public:
    virtual ~ILocalSnakeGetter() = default;
    // The player's snake, or null when none is out.
    virtual SnakeController* GetLocalSnake() const = 0;
};

// The bot snakes during a level.
class IBotSnakesGetter {
public:
    virtual ~IBotSnakesGetter() = default;
    // The bots that are out, in the order they were spawned; valid until the next spawn or return.
    virtual const std::vector<SnakeController*>& GetBotSnakes() const = 0;
};

} // namespace game
