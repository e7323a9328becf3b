#include "game/AmazonFireTvHelper/Input/ActiveScreenHolder.h"

#include "game/AmazonFireTvHelper/Input/ISelectFirstUIItem.h"

namespace game {

ActiveScreenHolder& ActiveScreenHolder::Instance() {
    static ActiveScreenHolder holder;
    return holder;
}

void ActiveScreenHolder::AddScreen(ISelectFirstUIItem*, bool) { ++_addCalls; }

void ActiveScreenHolder::RemoveScreen(ISelectFirstUIItem*) { ++_removeCalls; }

void ActiveScreenHolder::SelectFirstUIItem() {
    if (ISelectFirstUIItem* screen = CurrentScreen()) screen->SelectFirstUIItem();
}

} // namespace game
