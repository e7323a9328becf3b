/*
 * Keeps one process-wide queue of layout roots: marking fills it and RebuildPending drains it,
 * while ForceRebuildLayoutImmediate bypasses it. Both routes end in Rebuild, which alternates
 * Calculate (children before parents) and Control (parents before children), once per axis, so
 * widths are set before heights are asked for. The rebuilding flag is shared by the entry points:
 * while it is set, marks are dropped and a nested RebuildPending returns at once. There is no
 * locking, so calls belong on one thread.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

struct Queue {
    std::vector<Ref<RectTransform>> pending;
    // The batch being laid out. It is a member so that swapping reuses both buffers from one
    // rebuild to the next.
    std::vector<Ref<RectTransform>> running;
    bool rebuilding = false;
};

Queue& State() {
    static Queue queue;
    return queue;
}

template <typename T>
bool HasActive(const RectTransform& rect) {
    for (const auto& component : rect.gameObject()->components()) {
        if (dynamic_cast<T*>(component.get()) && component->isActiveAndEnabled()) return true;
    }
    return false;
}

void Calculate(RectTransform* rect, bool horizontal) {
    if (!rect) return;
    bool hasElements = false;
    for (const auto& component : rect->gameObject()->components()) {
        if (dynamic_cast<ILayoutElement*>(component.get()) && component->isActiveAndEnabled()) hasElements = true;
    }
    // An object with neither an active element nor an active group ends the descent, so elements
    // below it are not asked for sizes in this pass.
    if (!hasElements && !HasActive<ILayoutGroup>(*rect)) return;
    for (Transform* child : rect->children()) Calculate(dynamic_cast<RectTransform*>(child), horizontal);
    for (const auto& component : rect->gameObject()->components()) {
        auto* element = dynamic_cast<ILayoutElement*>(component.get());
        if (!element || !component->isActiveAndEnabled()) continue;
        if (horizontal) {
            element->CalculateLayoutInputHorizontal();
        } else {
            element->CalculateLayoutInputVertical();
        }
    }
}

void Control(RectTransform* rect, bool horizontal) {
    // Placement stops at an object without an active controller, even if controllers exist further
    // down.
    if (!rect || !HasActive<ILayoutController>(*rect)) return;
    auto run = [horizontal](ILayoutController& controller) {
        if (horizontal) {
            controller.SetLayoutHorizontal();
        } else {
            controller.SetLayoutVertical();
        }
    };
    // Two sweeps over the components: self controllers fix this object's own rectangle first, then
    // groups divide the resulting space among the children.
    for (int selfFirst = 1; selfFirst >= 0; --selfFirst) {
        for (const auto& component : rect->gameObject()->components()) {
            auto* controller = dynamic_cast<ILayoutController*>(component.get());
            if (!controller || !component->isActiveAndEnabled()) continue;
            const bool isSelf = dynamic_cast<ILayoutSelfController*>(controller) != nullptr;
            if (isSelf == (selfFirst == 1)) run(*controller);
        }
    }
    for (Transform* child : rect->children()) Control(dynamic_cast<RectTransform*>(child), horizontal);
}

void Rebuild(RectTransform* root) {
    if (!root || !root->gameObject()->activeInHierarchy()) return;
    Calculate(root, true);
    Control(root, true);
    Calculate(root, false);
    Control(root, false);
}

} // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    Queue& queue = State();
    if (!rect || queue.rebuilding) return;
    RectTransform* root = rect;
    for (;;) {
        auto* parent = dynamic_cast<RectTransform*>(root->parent());
        if (!parent || !HasActive<ILayoutGroup>(*parent)) break;
        root = parent;
    }
    // Only needed when the climb did not move: a root reached by climbing has an active group, and
    // a group is a controller.
    if (root == rect && !HasActive<ILayoutController>(*root)) return;
    for (const Ref<RectTransform>& queued : queue.pending) {
        if (queued.Get() == root) return;
    }
    queue.pending.emplace_back(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    Queue& queue = State();
    // Restoring the old value instead of writing false keeps marks blocked when this is called
    // from inside a running rebuild.
    const bool was = queue.rebuilding;
    queue.rebuilding = true;
    Rebuild(rect);
    queue.rebuilding = was;
}

void LayoutRebuilder::RebuildPending() {
    Queue& queue = State();
    if (queue.pending.empty() || queue.rebuilding) return;
    queue.running.swap(queue.pending);
    queue.pending.clear();
    // Parents first, so a nested root sees its final size. A stable insertion sort: the queue is
    // short, and std::stable_sort takes a buffer from the heap every time a layout is rebuilt.
    auto depth = [](const Ref<RectTransform>& r) {
        // The rect counts itself, so a top-level rect has depth 1. A null reference has depth 0,
        // sorts first and is skipped by Rebuild.
        int d = 0;
        for (const Transform* t = r.Get(); t; t = t->parent()) ++d;
        return d;
    };
    std::vector<Ref<RectTransform>>& running = queue.running;
    for (std::size_t i = 1; i < running.size(); ++i) {
        Ref<RectTransform> moving = running[i];
        const int movingDepth = depth(moving);
        std::size_t j = i;
        // The strict comparison keeps equal depths in queue order. Depths 3, 1, 2 become 1, 3, 2
        // and then 1, 2, 3.
        for (; j > 0 && depth(running[j - 1]) > movingDepth; --j) running[j] = running[j - 1];
        running[j] = moving;
    }
    queue.rebuilding = true;
    for (const Ref<RectTransform>& root : queue.running) Rebuild(root.Get());
    queue.rebuilding = false;
    queue.running.clear();
}

bool LayoutRebuilder::HasPending() { return !State().pending.empty(); }

std::size_t LayoutRebuilder::PendingCount() { return State().pending.size(); }

void LayoutRebuilder::Clear() {
    State().pending.clear();
    State().running.clear();
    State().rebuilding = false;
}

} // namespace engine
