/*
 * Checks the item once here, so ProcessScrollItem overrides receive a live one.
 */
#include "game/Components/Selector/Core/ScrollItemProcessor.h"

namespace game {

void ScrollItemProcessor::Process(BaseScrollItem* item) {
    if (BaseScrollItem::IsGone(item)) return;
    ProcessScrollItem(item);
}

} // namespace game
