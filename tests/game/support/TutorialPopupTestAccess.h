#pragma once

#include "game/Modules/Tutorial/TutorialPopup.h"

#include <utility>

namespace game {

// What tests set on the tutorial layer's parts in place of a builder, and what they read of the wiring.
struct TutorialPopupTestAccess {
    static void SetOnCloseEvent(TutorialPopup& popup, engine::VoidEvent* value) { popup._onCloseEvent = value; }
    static void SetText(TutorialPopup& popup, engine::Ref<engine::Text> value) { popup._text = std::move(value); }
    static void SetRectTransform(TutorialPopup& popup, engine::Ref<engine::RectTransform> value) { popup._rectTransform = std::move(value); }
    static const engine::Ref<engine::Text>& Text(const TutorialPopup& popup) { return popup._text; }
    static const engine::Ref<engine::RectTransform>& RectTransform(const TutorialPopup& popup) { return popup._rectTransform; }
};

} // namespace game
