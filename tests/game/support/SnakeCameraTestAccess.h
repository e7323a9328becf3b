#pragma once

#include "game/Scripts/Core/Gameplay/Camera/SnakeCamera.h"

#include <utility>

namespace game {

// What tests set on a snake's camera in place of a builder.
struct SnakeCameraTestAccess {
    static void SetCamera(SnakeCamera& camera, FollowCamera* value) { camera._camera = value; }
    static void AddSettings(SnakeCamera& camera, SnakeCameraSettings value) { camera._settings.push_back(std::move(value)); }
};

} // namespace game
