/*
 * Tests the pointer, then its object, then pending destruction, so null is a valid argument.
 */
#include "game/Components/Selector/Core/BaseScrollItem.h"

#include "engine/core/GameObject.h"

namespace game {

bool BaseScrollItem::IsGone(const BaseScrollItem* item) {
    return !item || !item->gameObject() || item->gameObject()->IsDestroying();
}

} // namespace game
