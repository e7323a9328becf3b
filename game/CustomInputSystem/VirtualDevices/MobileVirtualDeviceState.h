#pragma once

#include "engine/input/FourCC.h"
#include "engine/input/InputControlLayout.h"
#include "engine/math/Vector3.h"

#include <cstddef>
#include <cstdint>

namespace game {

// The state record of the mobile virtual device: the on-screen stick as two bytes (127 is the
// rest position) and the last swipe as two floats.
struct MobileVirtualDeviceState {
    static constexpr engine::FourCC FORMAT{"MVDV"};
    // The parameters that map a stick byte b to 2 * b / 255 - 1.
    static constexpr const char* STICK_AXIS_PARAMETERS = "normalize,normalizeMin=0,normalizeMax=1,normalizeZero=0.5";

    std::uint8_t x = 0;
    std::uint8_t y = 0;
    std::uint8_t alignment[2] = {0, 0};
    engine::Vector2 swipe;

    // The controls: "stick" (x, y, up, down, left, right on the bytes) and "swipe".
    static engine::InputControlLayout Layout(const char* layoutName);
};

static_assert(sizeof(MobileVirtualDeviceState) == 12);
static_assert(offsetof(MobileVirtualDeviceState, swipe) == 4);

} // namespace game
