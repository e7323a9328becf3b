#pragma once

#include "game/Modules/Tutorial/TutorialPopup.h"

#include <utility>

namespace game {

// What tests set on the tutorial layer's parts in place of a builder.
struct TutorialPopupTestAccess {
    static void SetOnCloseEvent(TutorialPopup& popup, engine::VoidEvent* value) { popup._onCloseEvent = value; }
    static void SetText(TutorialPopup& popup, engine::Ref<engine::Text> value) { popup._text = std::move(value); }
    static void SetRectTransform(TutorialPopup& popup, engine::Ref<engine::RectTransform> value) { popup._rectTransform = std::move(value); }
};

} // namespace game
