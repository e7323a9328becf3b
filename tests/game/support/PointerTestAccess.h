#pragma once

#include "game/Modules/Tutorial/Pointer.h"

#include <utility>

namespace game {

// What tests set on the tutorial layer's parts in place of a builder, and what they read of the wiring.
struct PointerTestAccess {
    static void SetImage(Pointer& pointer, engine::Ref<engine::Image> value) { pointer._image = std::move(value); }
    static void SetPointerHold(Pointer& pointer, std::shared_ptr<engine::Sprite> value) { pointer._pointerHold = std::move(value); }
    static void SetPointerRelease(Pointer& pointer, std::shared_ptr<engine::Sprite> value) { pointer._pointerRelease = std::move(value); }
    static const engine::Ref<engine::Image>& Image(const Pointer& pointer) { return pointer._image; }
};

} // namespace game
