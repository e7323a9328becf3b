/*
 * Drops gone items before the generic pipeline runs, so dead list handles pass quietly.
 */
#include "game/Components/Selector/Core/ScrollItemModifier.h"

namespace game {

void ScrollItemModifier::ProcessObject(BaseScrollItem* item) {
    if (BaseScrollItem::IsGone(item)) return;
    ScrollItemObjectModifier::ProcessObject(item);
}

} // namespace game
