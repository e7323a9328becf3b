#pragma once

#include "game/Scripts/Core/Gameplay/Head/SnakeHead.h"

#include <utility>

namespace game {

// What tests set on a snake's head in place of a builder, and its head variants they read.
struct SnakeHeadTestAccess {
    static void AddHeadParams(SnakeHead& head, SnakeHeadParams value) { head._headParams.push_back(std::move(value)); }
    static std::vector<SnakeHeadParams>& HeadParams(SnakeHead& head) { return head._headParams; }
};

} // namespace game
