#pragma once

#include "game/Components/UI/SimpleTextPopup/Scripts/TextBlock.h"

namespace game {

// What tests read of a text block's wiring.
struct TextBlockTestAccess {
    static const engine::Ref<engine::Text>& Text(const TextBlock& block) { return block._text; }
};

} // namespace game
