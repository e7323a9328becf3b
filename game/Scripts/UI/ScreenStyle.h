#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UiBuilder.h"

#include <string>

namespace engine {
class Text;
class Transform;
} // namespace engine

namespace game {

class UIButton;

// The look every game screen shares: the reference resolution, the palette, and the buttons,
// captions and roots the screens are built from.
class ScreenStyle {
public:
    static constexpr engine::Vector2 REFERENCE_RESOLUTION{1280.0f, 720.0f};
    // Opaque: nothing behind a panel shows through it.
    static constexpr engine::Color PANEL_COLOR{0.10f, 0.12f, 0.20f, 1.0f};
    static constexpr engine::Color PRIMARY_COLOR{0.20f, 0.75f, 0.30f, 1.0f};
    static constexpr engine::Color SECONDARY_COLOR{0.30f, 0.45f, 0.85f, 1.0f};
    static constexpr engine::Color MUTED_COLOR{0.45f, 0.45f, 0.50f, 1.0f};
    // Labels and captions too long for their boxes are drawn smaller, down to this size.
    static constexpr float MIN_FONT_SIZE = 14.0f;
    // The dot that marks a button with something new behind it.
    static constexpr engine::Color BADGE_COLOR{0.95f, 0.25f, 0.2f, 1.0f};
    // The shade a screen lays over what is behind it.
    static constexpr engine::Color DIM_COLOR{0.0f, 0.0f, 0.0f, 0.55f};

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
