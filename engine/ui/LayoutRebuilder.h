#pragma once

#include <cstddef>

namespace engine {

class RectTransform;

// The layout rebuild cycle. Marking a rect finds its layout root (the highest ancestor reached
// through parents that are layout groups) and queues it once; the canvas update runs the queue
// before drawing. A rebuild of a root runs four passes over its subtree: horizontal sizes from the
// children up, horizontal placement from the root down (self-sizing controllers before the groups
// on each object), then the same vertically. Marks made while a rebuild runs are ignored (the
// rebuild itself changes rectangles).
class LayoutRebuilder {
public:
    // Queues the layout root of `rect`; nothing for null or when no layout controls it.
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Lays out `rect`'s subtree now (as a root), whatever is queued.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // Runs every queued rebuild (the canvas update calls it).
    static void RebuildPending();
    static bool HasPending();
    static std::size_t PendingCount();
    // Forgets the queue (a new run).
    static void Clear();
};

} // namespace engine
