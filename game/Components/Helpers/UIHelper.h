#pragma once

#include "engine/math/Vector3.h"

#include <string_view>

namespace game {

// Sizing of interface text boxes.
class UIHelper {
public:
    // The width a text box needs: font size x number of characters x 0.6 (characters are code
    // points of the UTF-8 text).
    static float TextRectWidth(float fontSize, std::string_view text);
    // A box of `size` widened (or narrowed) to TextRectWidth; the height is kept.
    static engine::Vector2 SetupTextRectSize(float fontSize, std::string_view text, const engine::Vector2& size) {
        return {TextRectWidth(fontSize, text), size.y};
    }
    // The same for any text component with fontSize(), text(), rectSize() and SetRectSize(Vector2).
    template <typename TextComponent>
    static void SetupTextRectSize(TextComponent& component) {
        component.SetRectSize(SetupTextRectSize(static_cast<float>(component.fontSize()), component.text(), component.rectSize()));
    }
};

// Converts designer-facing units.
class ValueConverter {
public:
    // seconds x 1000, truncated toward zero.
    static int ToMilliseconds(float seconds);
};

// An empty marker class.
class CustomComponent {};

} // namespace game
