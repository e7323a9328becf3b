/*
 * Keeps one shared queue of elements and calls them back around the pending layouts. An update
 * moves the queue into a running list, goes through that list three times with the layout rebuild
 * after the first pass, then empties it. Registration is refused from start to end of this, so a
 * callback cannot queue more work.
 */
#include "engine/ui/CanvasUpdateRegistry.h"

#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

struct Queue {
    std::vector<ICanvasElement*> pending;
    std::vector<ICanvasElement*> running;
    bool rebuilding = false;
};

// Built on first use, so it does not depend on the order in which static objects are set up.
Queue& State() {
    static Queue queue;
    return queue;
}

} // namespace

bool CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(ICanvasElement* element) {
    Queue& queue = State();
    if (!element || queue.rebuilding) return false;
    if (std::find(queue.pending.begin(), queue.pending.end(), element) == queue.pending.end()) queue.pending.push_back(element);
    return true;
}

void CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(ICanvasElement* element) {
    Queue& queue = State();
    queue.pending.erase(std::remove(queue.pending.begin(), queue.pending.end(), element), queue.pending.end());
    // An element switched off by another's callback is not called again in this update.
    std::replace(queue.running.begin(), queue.running.end(), element, static_cast<ICanvasElement*>(nullptr));
}

void CanvasUpdateRegistry::PerformLayoutUpdate() {
    Queue& queue = State();
    if (queue.rebuilding) return;
    queue.rebuilding = true;
    // Swapping hands over the elements without copying them and lets both vectors keep their
    // storage for later updates.
    queue.running.swap(queue.pending);
    queue.pending.clear();
    for (std::size_t i = 0; i < queue.running.size(); ++i) {
        // Tested in every pass, since a callback may unregister an element that is still to come.
        // Its entry becomes null instead of being erased, so the indices of the others hold.
        if (queue.running[i]) queue.running[i]->Rebuild(CanvasUpdate::PreLayout);
    }
    LayoutRebuilder::RebuildPending();
    for (std::size_t i = 0; i < queue.running.size(); ++i) {
        if (queue.running[i]) queue.running[i]->Rebuild(CanvasUpdate::PostLayout);
    }
    for (std::size_t i = 0; i < queue.running.size(); ++i) {
        if (queue.running[i]) queue.running[i]->LayoutComplete();
    }
    queue.running.clear();
    queue.rebuilding = false;
}

bool CanvasUpdateRegistry::IsRebuildingLayout() { return State().rebuilding; }

std::size_t CanvasUpdateRegistry::PendingCount() { return State().pending.size(); }

void CanvasUpdateRegistry::Clear() {
    State().pending.clear();
    State().running.clear();
    State().rebuilding = false;
}

} // namespace engine
