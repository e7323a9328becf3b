/*
 * Lets tests fill the fields of a WebIndexingSettingsView and read three of them back. The setters
 * only store what they are given, and the getters return references that are valid as long as the
 * view lives.
 */
#pragma once

#include "game/WexoToolKit/UIElements/Consent/WebIndexingSettingsView.h"

#include <utility>

namespace game {

// What tests set on the consent switch in place of a builder.
struct WebIndexingSettingsViewTestAccess {
    static void SetToggleView(WebIndexingSettingsView& view, engine::Ref<engine::Image> value) { view._toggleView = std::move(value); }
    static void SetButtonReference(WebIndexingSettingsView& view, engine::Ref<engine::Button> value) { view._buttonReference = std::move(value); }
    static void SetInfo(WebIndexingSettingsView& view, engine::Ref<engine::Text> value) { view._info = std::move(value); }
    // Storing either sprite leaves the image given to SetToggleView as it was; the two sprites
    // have no getter here, so a test that compares against them keeps its own shared_ptr.
    static void SetEnabledSprite(WebIndexingSettingsView& view, std::shared_ptr<engine::Sprite> value) { view._enabledSprite = std::move(value); }
    static void SetDisabledSprite(WebIndexingSettingsView& view, std::shared_ptr<engine::Sprite> value) { view._disabledSprite = std::move(value); }
    static const engine::Ref<engine::Image>& ToggleView(const WebIndexingSettingsView& view) { return view._toggleView; }
    static const engine::Ref<engine::Text>& Info(const WebIndexingSettingsView& view) { return view._info; }
    static const engine::Ref<engine::Button>& ButtonReference(const WebIndexingSettingsView& view) { return view._buttonReference; }
};

} // namespace game
