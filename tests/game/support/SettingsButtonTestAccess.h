#pragma once

#include "game/Modules/UIModule/Scripts/UIItems/SettingsButton.h"

#include <utility>

namespace game {

// What tests set on the settings button in place of a builder, and what they read of the wiring.
struct SettingsButtonTestAccess {
    static void SetElementsContainer(SettingsButton& settings, engine::Ref<engine::RectTransform> value) { settings._elementsContainer = std::move(value); }
    static const engine::Ref<engine::RectTransform>& ElementsContainer(const SettingsButton& settings) { return settings._elementsContainer; }
    // The switches, which tests fill in place of a builder.
    static SettingsButton::Data& SoundBtn(SettingsButton& settings) { return settings._soundBtn; }
    static SettingsButton::Data& MusicBtn(SettingsButton& settings) { return settings._musicBtn; }
    static SettingsButton::Data& VibroBtn(SettingsButton& settings) { return settings._vibroBtn; }
};

} // namespace game
