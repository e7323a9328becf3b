#pragma once

#include "engine/core/EnumNames.h"

namespace game {

// What a tween component animates.
ENGINE_ENUM(AnimationType,
            Move = 0, LocalMove = 1, Scale = 2, Rotate = 3, LocalRotate = 4, Jump = 5, LocalJump = 6, UISize = 7, UIPosition = 8,
            UIPivot = 9, UIColor = 10, UIFade = 11, Slider = 12, BlendShape = 13, UICanvasGroupFade = 14)

// What a tween component does to its live tween when it is enabled again.
ENGINE_ENUM(OnActivateBehaviour, Nothing = 0, Unpause = 1, Restart = 2)
// ... when it is disabled.
ENGINE_ENUM(OnDeactivateBehaviour, Nothing = 0, Kill = 1, Complete = 2, Pause = 3)
// ... when it is destroyed.
ENGINE_ENUM(OnTeardownBehaviour, Nothing = 0, Kill = 1, Complete = 2)

} // namespace game
