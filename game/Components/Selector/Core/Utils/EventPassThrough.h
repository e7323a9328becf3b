#pragma once

#include "engine/math/Vector3.h"
#include "engine/signals/Signal.h"
#include "engine/ui/EventHandlers.h"
#include "engine/core/Component.h"

namespace game {

// A pointer component for buttons that sit on scrollable content: it clicks only when no drag has
// begun since the press, raises drag events of its own, and hands pointer-down, pointer-up and drag
// events on to the nearest parent that handles them, so a drag that starts on the button still
// moves the carousel or list behind it. Clicks are not handed on. Enter (submit) on it, when a
// selectable beside it lets the keyboard reach it, clicks it too.
class EventPassThrough : public engine::Component,
                         public engine::IPointerClickHandler,
                         public engine::IDragHandler,
                         public engine::IBeginDragHandler,
                         public engine::IEndDragHandler,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::ISubmitHandler {
public:
    // Raised on a click that no drag preceded.
    engine::Signal<> OnClick;
    // Raised when a drag begins (from the event system, or once the pointer passes the threshold).
    engine::Signal<engine::PointerEventData&> OnDragStart;
    // Raised for every drag movement while dragging.
    engine::Signal<engine::PointerEventData&> OnDragging;
    // Raised when a drag ends.
    engine::Signal<engine::PointerEventData&> OnDragEnd;

    void OnPointerClick(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnSubmit(engine::BaseEventData& data) override;

    // Raises OnClick unless a drag is in progress.
    void TriggerClick();
    // Forgets a drag in progress (the next movement past the threshold begins a new one).
    void ResetDragState() { _isDragging = false; }

    // Pointer distance in screen units from the press point that begins a drag.
    float DragThreshold() const { return _dragThreshold; }
    // Stores at least 0.
    void SetDragThreshold(float value) { _dragThreshold = value < 0.0f ? 0.0f : value; }
    bool IsDragging() const { return _isDragging; }

protected:
    bool WantsUpdate() const override { return false; }
    void OnDestroy() override;

private:
    float _dragThreshold = 10.0f;
    bool _isDragging = false;
    engine::Vector2 _dragStartPosition;
};

} // namespace game
