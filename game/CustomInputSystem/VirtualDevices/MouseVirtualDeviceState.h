#pragma once

#include "engine/input/FourCC.h"
#include "engine/input/InputControlLayout.h"
#include "engine/math/Vector3.h"

namespace game {

// The state record of the mouse virtual device: the last swipe.
struct MouseVirtualDeviceState {
    static constexpr engine::FourCC FORMAT{"MVDM"};

    engine::Vector2 swipe;

    // The one control "swipe".
    static engine::InputControlLayout Layout(const char* layoutName);
};

static_assert(sizeof(MouseVirtualDeviceState) == 8);

} // namespace game
