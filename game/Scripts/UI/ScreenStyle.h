#pragma once

#include "game/Components/UI/ScreenTheme.h"

#include "engine/math/Color.h"
#include "engine/ui/UiBuilder.h"

#include <string>

namespace engine {
class Text;
class Transform;
} // namespace engine

namespace game {

class UIButton;

// The builders every game screen is made with: the canvas, the template roots, the buttons and the
// captions, in the shared look (ScreenTheme's palette, reachable through this class too).
class ScreenStyle : public ScreenTheme {
public:
    // A canvas that fits the reference resolution (turned upright in a portrait window) inside the
    // window; its OrientationLayout places blocks for portrait windows.
    static engine::UiBuilder ScreenCanvas(const std::string& name, int sortingOrder);
    // An empty interface object of that size under `parent` (the root of a template).
    static engine::UiBuilder PrefabRoot(const std::string& name, engine::Transform* parent, float width, float height);
    // A button of the game (clickable, selectable by the remote, no click animation: a click is
    // delivered at once) with a centred bold white label; no label when `label` is empty. Width and
    // height also give the size a layout row uses.
    static UIButton* Button(const engine::UiBuilder& parent, const std::string& name, const std::string& label, const engine::Color& color,
                            float width, float height, float fontSize = 36.0f);
    // White text that lets the pointer through; shrunk to fit its box.
    static engine::Text* Caption(const engine::UiBuilder& parent, const std::string& name, const std::string& text, float fontSize,
                                 engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
    // The same, centred in a box of that size.
    static engine::Text* Caption(const engine::UiBuilder& parent, const std::string& name, const std::string& text, float fontSize, float width,
                                 float height);
};

} // namespace game
