#pragma once

#include "game/Modules/UIModule/Scripts/UIItems/SettingsButton.h"

#include <utility>

namespace game {

// What tests set on the settings button in place of a builder.
struct SettingsButtonTestAccess {
    static void SetElementsContainer(SettingsButton& settings, engine::Ref<engine::RectTransform> value) { settings._elementsContainer = std::move(value); }
    // The sub-buttons a builder wires and whose state tests read.
    static SettingsButton::Data& SoundBtn(SettingsButton& settings) { return settings._soundBtn; }
    static SettingsButton::Data& MusicBtn(SettingsButton& settings) { return settings._musicBtn; }
    static SettingsButton::Data& VibroBtn(SettingsButton& settings) { return settings._vibroBtn; }
};

} // namespace game
