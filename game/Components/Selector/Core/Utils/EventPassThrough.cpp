/*
 * Tells a click from a drag on one object and relays presses, releases and drags to handlers
 * further up the hierarchy. A press stores its position and clears the drag flag, a drag start
 * sets the flag, and the drag's end clears it. For drags, this object's own signal is raised
 * before the parent is told.
 */
#include "game/Components/Selector/Core/Utils/EventPassThrough.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ExecuteEvents.h"

namespace game {

namespace {

// Delivers the event to the nearest object above `self` that handles it, at most once.
template <typename THandler, typename Call>
void HandOn(const engine::Component& self, Call&& call) {
    engine::Transform* parent = self.transform()->parent();
    if (!parent) return;
    // Starting at the parent keeps the event from coming back to this component, which implements
    // the same handler interfaces.
    engine::ExecuteEvents::ExecuteHierarchy<THandler>(parent->gameObject(), call);
}

} // namespace

void EventPassThrough::OnPointerDown(engine::PointerEventData& data) {
    _isDragging = false;
    _dragStartPosition = data.position;
    HandOn<engine::IPointerDownHandler>(*this, [&](engine::IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventPassThrough::OnBeginDrag(engine::PointerEventData& data) {
    _isDragging = true;
    OnDragStart.Invoke(data);
    HandOn<engine::IBeginDragHandler>(*this, [&](engine::IBeginDragHandler& h) { h.OnBeginDrag(data); });
}

void EventPassThrough::OnDrag(engine::PointerEventData& data) {
    if (_isDragging) {
        OnDragging.Invoke(data);
        HandOn<engine::IDragHandler>(*this, [&](engine::IDragHandler& h) { h.OnDrag(data); });
        return;
    }
    // Movement with no drag begun, as after ResetDragState, starts one here. With the default
    // threshold of 10, a move of (6, 8) has length 10 and starts nothing, while (6, 9) does. That
    // movement raises OnDragStart; OnDragging waits for the next one.
    if ((data.position - _dragStartPosition).Magnitude() > _dragThreshold) OnBeginDrag(data);
}

void EventPassThrough::OnEndDrag(engine::PointerEventData& data) {
    // An end with no drag begun is dropped, so neither listeners nor parents hear of it.
    if (_isDragging) {
        OnDragEnd.Invoke(data);
        HandOn<engine::IEndDragHandler>(*this, [&](engine::IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    _isDragging = false;
}

void EventPassThrough::OnPointerUp(engine::PointerEventData& data) {
    HandOn<engine::IPointerUpHandler>(*this, [&](engine::IPointerUpHandler& h) { h.OnPointerUp(data); });
}

void EventPassThrough::OnPointerClick(engine::PointerEventData&) { TriggerClick(); }

void EventPassThrough::OnSubmit(engine::BaseEventData&) { TriggerClick(); }

void EventPassThrough::TriggerClick() {
    if (!_isDragging) OnClick.Invoke();
}

void EventPassThrough::OnDestroy() {
    OnClick.Clear();
    OnDragStart.Clear();
    OnDragging.Clear();
    OnDragEnd.Clear();
}

} // namespace game
