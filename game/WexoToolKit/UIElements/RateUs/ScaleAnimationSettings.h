#pragma once

#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

namespace game {

// One scale step of a star: to Scale over Duration (after Delay) with Ease. Loops is kept for the
// template's data; the star steps always play one loop.
struct ScaleAnimationSettings {
    float Duration = 0.2f;
    float Delay = 0.0f;
    engine::Vector3 Scale{1.1f, 1.1f, 1.1f};
    engine::Ease Ease = engine::Ease::InOutQuad;
    int Loops = 1;
};

} // namespace game
