#pragma once

#include "game/Modules/Tutorial/HighlightMaskController.h"

#include <utility>

namespace game {

// What tests set on the tutorial layer's parts in place of a builder, and what they read of the wiring.
struct HighlightMaskControllerTestAccess {
    static void SetBgImage(HighlightMaskController& highlight, engine::Ref<engine::Image> value) { highlight._bgImage = std::move(value); }
    static void SetHighlightMask(HighlightMaskController& highlight, engine::Ref<engine::RectTransform> value) { highlight._highlightMask = std::move(value); }
    static const engine::Ref<engine::RectTransform>& HighlightMask(const HighlightMaskController& highlight) { return highlight._highlightMask; }
};

} // namespace game
