#pragma once

#include "engine/math/Vector3.h"

namespace game {

// Small helpers of the tutorials.
class TutorialUtils {
public:
    // Half the screen's width and height, z 0: the middle of the screen in overlay coordinates.
    static engine::Vector3 GetScreenCenter();
};

} // namespace game
