#pragma once

#include "game/Modules/UIModule/Scripts/UIItems/SettingsButton.h"

#include <utility>

namespace game {

// What tests set on the settings button in place of a builder.
struct SettingsButtonTestAccess {
    static void SetElementsContainer(SettingsButton& settings, engine::Ref<engine::RectTransform> value) { settings._elementsContainer = std::move(value); }
};

} // namespace game
