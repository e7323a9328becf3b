#pragma once

#include "game/Scripts/UI/Evolutions/ScrollItemSelector.h"

namespace game {

// What tests read of the evolution carousel a builder wired.
struct ScrollItemSelectorTestAccess {
    static const engine::Ref<engine::Text>& SelectedItemTitle(const ScrollItemSelector& selector) { return selector._selectedItemTitle; }
};

} // namespace game
