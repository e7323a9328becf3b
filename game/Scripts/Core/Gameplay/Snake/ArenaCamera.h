#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace game {

class ILocalSnakeGetter;

// Keeps the main camera above the player's snake until the snake camera comes.
class ArenaCamera : public engine::Component {
public:
    ILocalSnakeGetter* snakes = nullptr;
    engine::Vector3 offset{0.0f, 26.0f, -14.0f};

protected:
    void LateUpdate() override;
};

} // namespace game
