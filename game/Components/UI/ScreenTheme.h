#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace game {

// The look every view of the game shares, the toolkit's and the modules' as well as the
// screens': the reference resolutions, the palette and the smallest text size. It sits in the
// lowest folder every view may include; the builders that use it are ScreenStyle's.
class ScreenTheme {
public:
    static constexpr engine::Vector2 REFERENCE_RESOLUTION{1280.0f, 720.0f};
    // The toolkit's own views (offers, sandbox ads and purchases, the console) are laid out
    // upright, as a phone shows them.
    static constexpr engine::Vector2 PORTRAIT_REFERENCE_RESOLUTION{1080.0f, 1920.0f};

    // Opaque: nothing behind a panel shows through it.
    static constexpr engine::Color PANEL_COLOR{0.10f, 0.12f, 0.20f, 1.0f};
    // The darker well inside a panel that holds a list.
    static constexpr engine::Color LIST_COLOR{0.07f, 0.08f, 0.14f, 1.0f};
    static constexpr engine::Color PRIMARY_COLOR{0.20f, 0.75f, 0.30f, 1.0f};
    static constexpr engine::Color SECONDARY_COLOR{0.30f, 0.45f, 0.85f, 1.0f};
    static constexpr engine::Color MUTED_COLOR{0.45f, 0.45f, 0.50f, 1.0f};
    // The dot that marks a button with something new behind it.
    static constexpr engine::Color BADGE_COLOR{0.95f, 0.25f, 0.2f, 1.0f};
    // The shade a screen lays over what is behind it.
    static constexpr engine::Color DIM_COLOR{0.0f, 0.0f, 0.0f, 0.55f};
    // The deeper shade behind a popup.
    static constexpr engine::Color POPUP_DIM_COLOR{0.0f, 0.0f, 0.0f, 0.6f};

    // The offer screens' panel, their call to action and their quiet buttons.
    static constexpr engine::Color OFFER_PANEL_COLOR{0.13f, 0.15f, 0.22f, 1.0f};
    static constexpr engine::Color OFFER_ACCENT_COLOR{0.98f, 0.74f, 0.18f, 1.0f};
    static constexpr engine::Color OFFER_QUIET_COLOR{0.35f, 0.38f, 0.46f, 1.0f};

    // The veil of the toolkit's sandbox stand-ins for ads and purchases.
    static constexpr engine::Color SANDBOX_SHADE_COLOR{0.1f, 0.1f, 0.15f, 0.92f};

    // Labels and captions too long for their boxes are drawn smaller, down to this size.
    static constexpr float MIN_FONT_SIZE = 14.0f;

    // A colour of the palette with another opacity, for a view that lets some of what is behind it
    // show through.
    static constexpr engine::Color WithAlpha(const engine::Color& color, float alpha) { return {color.r, color.g, color.b, alpha}; }
};

} // namespace game
