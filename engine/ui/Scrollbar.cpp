/*
 * Turns pointer presses, drags and directional moves into a value between 0 and 1 and shows that
 * value by anchoring the handle within its parent, the track. Input handlers work out a new value
 * and pass it through SetValue to Set, which clamps it, redraws and notifies listeners. Reversed
 * directions mirror the handle's place only; the stored value keeps its meaning. Without a handle,
 * or with a parent that is no RectTransform, there is no track, so paging and dragging do nothing.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

void Scrollbar::SetHandleRect(RectTransform* rect) {
    _handleRect = Ref<RectTransform>(rect);
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction direction) {
    _direction = direction;
    UpdateVisuals();
}

float Scrollbar::value() const {
    if (_numberOfSteps > 1) return std::round(_value * (_numberOfSteps - 1)) / (_numberOfSteps - 1);
    return _value;
}

void Scrollbar::SetValue(float value) { Set(value, true); }

void Scrollbar::SetValueWithoutNotify(float value) { Set(value, false); }

// Compares snapped values, so a change within the same step is stored but neither redraws nor
// notifies. The visuals are updated before listeners run, so they see the handle at its new place.
void Scrollbar::Set(float value, bool notify) {
    const float before = this->value();
    _value = Mathf::Clamp01(value);
    if (this->value() == before) return;
    UpdateVisuals();
    if (notify) ValueChanged.Invoke(this->value());
}

void Scrollbar::SetSize(float size) {
    _size = Mathf::Clamp01(size);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    _numberOfSteps = steps;
    Set(_value, true);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = _handleRect.Get();
    if (!handle) return;
    // The handle's near edge can travel only the part of the track it does not cover. With size
    // 0.2 and value 0.25 it starts at 0.2; reversed, at 1 - 0.2 - 0.2 = 0.6.
    float start = value() * (1.0f - _size);
    if (reversed()) start = 1.0f - _size - start;
    Vector2 min{0.0f, 0.0f};
    Vector2 max{1.0f, 1.0f};
    if (axis() == 0) {
        min.x = start;
        max.x = start + _size;
    } else {
        min.y = start;
        max.y = start + _size;
    }
    handle->SetAnchors(min, max);
}

RectTransform* Scrollbar::Track() const {
    RectTransform* handle = _handleRect.Get();
    return handle ? dynamic_cast<RectTransform*>(handle->parent()) : nullptr;
}

bool Scrollbar::LocalPoint(const PointerEventData& data, Vector2& local) const {
    RectTransform* track = Track();
    return track && RectTransform::ScreenPointToLocalPointInRectangle(*track, data.position, data.pressEventCamera, local);
}

void Scrollbar::OnPointerDown(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    Selectable::OnPointerDown(data);
    RectTransform* handle = _handleRect.Get();
    if (!handle || RectTransform::RectangleContainsScreenPoint(*handle, data.position, data.pressEventCamera)) return;
    // Beside the handle: one page towards the pointer.
    Vector2 local;
    if (!LocalPoint(data, local)) return;
    // Track() cannot be null here, because LocalPoint has already failed without one.
    const Rect track = Track()->rect();
    const float along = axis() == 0 ? (local.x - track.x) / track.width : (local.y - track.y) / track.height;
    const float handleStart = value() * (1.0f - _size);
    const float handleAt = reversed() ? 1.0f - _size - handleStart : handleStart;
    const bool towardsEnd = along > handleAt + _size;
    const float step = _size > 0.0f ? _size : 0.1f;
    // The value rises when the press lies past the handle in an unreversed bar, or before it in a
    // reversed one. With size 0.2 and value 0, a press at 0.7 gives 0.2; Set clamps any overshoot.
    SetValue(value() + ((towardsEnd != reversed()) ? step : -step));
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

// Measures from where the button went down, not from the current position, so the handle keeps its
// place under the pointer. If the press was outside the handle the offset stays 0 and the handle
// centres on the pointer.
void Scrollbar::OnBeginDrag(PointerEventData& data) {
    _dragOffset = 0.0f;
    RectTransform* handle = _handleRect.Get();
    Vector2 local;
    if (!handle || !LocalPoint(data, local)) return;
    if (!RectTransform::RectangleContainsScreenPoint(*handle, data.pressPosition, data.pressEventCamera)) return;
    const auto corners = handle->GetWorldCorners();
    const Vector3 centreWorld = (corners[0] + corners[2]) * 0.5f;
    const Vector3 centre = Track()->InverseTransformPoint(centreWorld);
    Vector2 pressLocal;
    RectTransform::ScreenPointToLocalPointInRectangle(*Track(), data.pressPosition, data.pressEventCamera, pressLocal);
    _dragOffset = axis() == 0 ? pressLocal.x - centre.x : pressLocal.y - centre.y;
}

void Scrollbar::OnDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    Vector2 local;
    if (!LocalPoint(data, local)) return;
    const Rect track = Track()->rect();
    const float length = axis() == 0 ? track.width : track.height;
    const float free = length * (1.0f - _size);
    // A handle that fills the track has nowhere to go, and the division below would be by zero.
    if (free <= 0.0f) return;
    const float centre = (axis() == 0 ? local.x - track.x : local.y - track.y) - _dragOffset;
    // On a track 100 long with size 0.2, 80 is free; a centre at 50 gives (50 - 10) / 80 = 0.5.
    float start = (centre - length * _size * 0.5f) / free;
    start = Mathf::Clamp01(start);
    SetValue(reversed() ? 1.0f - start : start);
}

// Moves along the bar's axis change the value and are used up, even at either end; other moves, or
// a bar that is not interactable, go on to navigation. With 5 steps one move is 0.25. The sign
// makes the handle follow the pressed direction in reversed bars too.
void Scrollbar::OnMove(AxisEventData& data) {
    const float step = _numberOfSteps > 1 ? 1.0f / (_numberOfSteps - 1) : 0.1f;
    const float sign = reversed() ? -1.0f : 1.0f;
    if (axis() == 0 && (data.moveDir == MoveDirection::Left || data.moveDir == MoveDirection::Right) && IsInteractable()) {
        SetValue(value() + step * sign * (data.moveDir == MoveDirection::Right ? 1.0f : -1.0f));
        data.Use();
    } else if (axis() == 1 && (data.moveDir == MoveDirection::Up || data.moveDir == MoveDirection::Down) && IsInteractable()) {
        SetValue(value() + step * sign * (data.moveDir == MoveDirection::Up ? 1.0f : -1.0f));
        data.Use();
    } else {
        Selectable::OnMove(data);
    }
}

} // namespace engine
