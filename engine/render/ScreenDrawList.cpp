/*
 * Keeps one shared vector of registered lists in draw order, so that callers of Active can walk it
 * without sorting.
 */
#include "engine/render/ScreenDrawList.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<ScreenDrawList*>& Lists() {
    static std::vector<ScreenDrawList*> lists;
    return lists;
}

std::uint64_t& NextRegistration() {
    static std::uint64_t next = 1;
    return next;
}

} // namespace

ScreenDrawList::~ScreenDrawList() { Unregister(); }

void ScreenDrawList::Register() {
    auto& lists = Lists();
    if (!_registered) {
        // Taken only on joining: a repeated Register keeps the list's place among equal orders,
        // while Unregister then Register puts it behind them.
        _registrationIndex = NextRegistration()++;
        lists.push_back(this);
        _registered = true;
    }
    // Runs for registered lists too, since sortOrder is a public field that changes without moving
    // the list.
    std::stable_sort(lists.begin(), lists.end(), [](const ScreenDrawList* a, const ScreenDrawList* b) {
        if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
        return a->_registrationIndex < b->_registrationIndex;
    });
}

void ScreenDrawList::Unregister() {
    if (!_registered) return;
    auto& lists = Lists();
    lists.erase(std::remove(lists.begin(), lists.end(), this), lists.end());
    _registered = false;
}

const std::vector<ScreenDrawList*>& ScreenDrawList::Active() { return Lists(); }

} // namespace engine
