#pragma once

namespace engine {
class RectTransform;
}

namespace game {

class WebIndexingSettingsView;

// The fewer-ads consent switch as the game's screens show it: a button with the switch's state icon
// and its info text, placed under `parent` at its lower left with the given offset.
class WebIndexingSettingsViewTemplate {
public:
    static WebIndexingSettingsView* AddTo(engine::RectTransform* parent, float x, float y);
};

} // namespace game
