#pragma once

#include "game/Components/Helpers/CameraHelper.h"

namespace game {

// What tests do to the camera helper that a run never does.
struct CameraHelperTestAccess {
    // Forgets the cached main camera.
    static void ResetCache() { CameraHelper::ResetCache(); }
};

} // namespace game
