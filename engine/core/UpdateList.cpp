/*
 * Keeps components in the order they were added, with the index of each stored in the component
 * itself through _slot, so Remove needs no search. Adding or removing twice does nothing; Compact
 * must wait until no walk is under way, since it shifts indices.
 */
#include "engine/core/UpdateList.h"

#include "engine/core/Component.h"

namespace engine {

void UpdateList::Add(Component* component) {
    UpdateSlot& slot = component->*_slot;
    if (slot.listed()) return;
    slot.index = _items.size();
    _items.push_back(component);
}

void UpdateList::Remove(Component* component) {
    UpdateSlot& slot = component->*_slot;
    if (!slot.listed()) return;
    _items[slot.index] = nullptr;
    slot.index = UpdateSlot::NONE;
    _holes = true;
}

void UpdateList::Compact() {
    if (!_holes) return;
    std::size_t next = 0;
    for (Component* component : _items) {
        if (!component) continue;
        (component->*_slot).index = next;
        _items[next++] = component;
    }
    _items.resize(next);
    _holes = false;
}

} // namespace engine
