#pragma once

namespace game {

class SnakeBodyPart;
class SnakeController;

// Who hit whom where: the snake whose head hit, the snake that was hit and the part it was hit on.
struct SnakeHitEventData {
    SnakeController* hitDealerSnake = nullptr;
    SnakeController* hitReceiverSnake = nullptr;
    SnakeBodyPart* hitBodyPart = nullptr;
};

} // namespace game
