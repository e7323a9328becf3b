#pragma once

#include <cstddef>

namespace engine {

// The two moments of a canvas update at which a registered element is called back.
enum class CanvasUpdate { PreLayout, PostLayout };

// Something that wants a call just before and just after the pending layouts of the next canvas
// update (a scroll view refreshing its scrollbars once its content has been laid out).
class ICanvasElement {
public:
    virtual ~ICanvasElement() = default;
    virtual void Rebuild(CanvasUpdate executing) = 0;
    // After every element of this update has been rebuilt.
    virtual void LayoutComplete() {}
};

// The elements queued for the next canvas update. Canvas::UpdateCanvases runs the queue around the
// layout rebuild: every element's PreLayout, the pending layouts, every element's PostLayout, then
// LayoutComplete; each element once per registration, in registration order. An element must
// unregister before it is destroyed (components do it when disabled).
class CanvasUpdateRegistry {
public:
    // Queues `element` once (a second registration before the update is ignored); false for null
    // or while the queue is being run (the element is then not queued).
    static bool RegisterCanvasElementForLayoutRebuild(ICanvasElement* element);
    // Takes `element` out of the queue; nothing when it is not queued.
    static void UnRegisterCanvasElementForRebuild(ICanvasElement* element);
    // Runs the queue around LayoutRebuilder::RebuildPending (the canvas update calls it).
    static void PerformLayoutUpdate();
    // True while PerformLayoutUpdate runs.
    static bool IsRebuildingLayout();
    static std::size_t PendingCount();
    // Forgets the queue (a new run).
    static void Clear();
};

} // namespace engine
