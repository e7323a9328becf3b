/*
 * Moves a content rectangle behind a view rectangle by dragging, wheel, scrollbars and leftover
 * speed. UpdateBounds measures both in the view's local space and caches the result;
 * CalculateOffset works from that cache, so the bounds must be fresh before it is called. The
 * pointer handlers place the content directly, and LateUpdate then applies spring-back and
 * inertia, samples the drag speed and, if anything changed, updates the scrollbars and raises
 * ValueChanged. A scrollbar moved by its user comes back in through SetNormalizedPosition.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {

// Lets the per-axis loops read and assign a component by number: 0 is x, anything else y.
float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Axis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

} // namespace

// Without a viewport the object's own rectangle serves as the view.
RectTransform* ScrollRect::ViewRect() const { return _viewport ? _viewport.Get() : rectTransform(); }

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar) {
    // Must come before the token is overwritten, or the old bar would go on moving this content.
    // It also keeps setting the same bar twice from subscribing twice.
    if (Scrollbar* old = _horizontalScrollbar.Get()) old->ValueChanged.Unsubscribe(_horizontalToken);
    _horizontalScrollbar = Ref<Scrollbar>(scrollbar);
    _horizontalToken = scrollbar ? scrollbar->ValueChanged.Subscribe([this](float v) { SetNormalizedPosition(v, 0); }) : 0;
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
    if (Scrollbar* old = _verticalScrollbar.Get()) old->ValueChanged.Unsubscribe(_verticalToken);
    _verticalScrollbar = Ref<Scrollbar>(scrollbar);
    _verticalToken = scrollbar ? scrollbar->ValueChanged.Subscribe([this](float v) { SetNormalizedPosition(v, 1); }) : 0;
}

void ScrollRect::OnEnable() {
    UIBehaviour::OnEnable();
    // Makes the next LateUpdate with a content refresh the scrollbars and raise ValueChanged even
    // if nothing moved.
    _hasPrev = false;
}

void ScrollRect::OnDisable() {
    UIBehaviour::OnDisable();
    // Clears drag and speed so that the content does not resume an old movement when enabled
    // again.
    _dragging = false;
    _scrolling = false;
    _velocity = {};
}

void ScrollRect::UpdateBounds() const {
    RectTransform* view = ViewRect();
    RectTransform* content = _content.Get();
    if (!view) return;
    _viewBounds = view->rect();
    if (!content) {
        _contentBounds = {};
        return;
    }
    // Going through world space takes the content's own scale and rotation into account; the
    // result is the upright box around its four corners.
    const auto corners = content->GetWorldCorners();
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const Vector3& corner : corners) {
        const Vector3 local = view->InverseTransformPoint(corner);
        x0 = std::min(x0, local.x);
        y0 = std::min(y0, local.y);
        x1 = std::max(x1, local.x);
        y1 = std::max(y1, local.y);
    }
    Vector2 size{x1 - x0, y1 - y0};
    Vector2 centre{(x0 + x1) * 0.5f, (y0 + y1) * 0.5f};
    // Content smaller than the view counts as view-sized, anchored by its pivot.
    const Vector2 pivot = content->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = Axis(_viewBounds.size(), axis) - Axis(size, axis);
        if (excess > 0.0f) {
            // Shifts the centre so that the pivot's side stays put while the box grows. With a
            // view 200 high, content 120 high and pivot y 1, the excess is 80, the centre drops by
            // 40 and the top edge stays where it was.
            Axis(centre, axis) -= excess * (Axis(pivot, axis) - 0.5f);
            Axis(size, axis) = Axis(_viewBounds.size(), axis);
        }
    }
    _contentBounds = {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

// Returns the correction still needed after moving the content by `delta` so that no gap shows
// inside the view's edges. With the view at 0..100 and content at 10..310 the x result is -10.
// Axes that do not scroll give 0, and gaps up to 0.001 are ignored as rounding.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset;
    if (_movementType == MovementType::Unrestricted) return offset;
    if (_horizontal) {
        const float minOffset = _viewBounds.xMin() - (_contentBounds.xMin() + delta.x);
        const float maxOffset = _viewBounds.xMax() - (_contentBounds.xMax() + delta.x);
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (_vertical) {
        const float minOffset = _viewBounds.yMin() - (_contentBounds.yMin() + delta.y);
        const float maxOffset = _viewBounds.yMax() - (_contentBounds.yMax() + delta.y);
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

// Resistance to pulling past an edge: the result grows ever more slowly and stays below the view
// size. An overshoot of 100 in a view of 200 gives about 43. An empty view returns 0 before the
// division.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    const float sign = overStretching < 0.0f ? -1.0f : 1.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * sign;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = _content.Get();
    if (!content) return;
    const Vector2 current = content->anchoredPosition();
    // An axis that does not scroll keeps its present position, whatever the caller worked out.
    if (!_horizontal) position.x = current.x;
    if (!_vertical) position.y = current.y;
    if (position != current) {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    // A press halts coasting content; an elastic return still runs, since it follows from the
    // offset and not from the speed.
    _velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* view = ViewRect();
    if (data.button != PointerButton::Left || !isActiveAndEnabled() || !view || !_content) return;
    UpdateBounds();
    _pointerStartLocalCursor = {};
    RectTransform::ScreenPointToLocalPointInRectangle(*view, data.position, data.pressEventCamera, _pointerStartLocalCursor);
    // OnDrag works from this start and the start cursor, not from the last step, so the resistance
    // at the edges does not build up from event to event.
    _contentStartPosition = _content->anchoredPosition();
    _dragging = true;
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    // The speed sampled during the drag is kept, and LateUpdate carries on with it.
    _dragging = false;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* view = ViewRect();
    if (!_dragging || data.button != PointerButton::Left || !isActiveAndEnabled() || !view || !_content) return;
    Vector2 localCursor;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(*view, data.position, data.pressEventCamera, localCursor)) return;
    UpdateBounds();
    Vector2 position = _contentStartPosition + (localCursor - _pointerStartLocalCursor);
    // The cached bounds describe the content where it is now, so the offset is asked for the step
    // from there.
    const Vector2 offset = CalculateOffset(position - _content->anchoredPosition());
    position += offset;
    if (_movementType == MovementType::Elastic) {
        // The offset has put the content back on the edge; this returns part of the overshoot.
        // Pulled 100 past the left edge of a 200 wide view, it ends about 43 past it.
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, _viewBounds.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, _viewBounds.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!isActiveAndEnabled() || !_content) return;
    UpdateBounds();
    Vector2 delta = data.scrollDelta;
    // A positive wheel y moves the content down, which shows what lies above.
    delta.y *= -1.0f;
    if (_vertical && !_horizontal) {
        // With one scrolling axis the stronger wheel direction drives it, so a plain vertical
        // wheel also scrolls a horizontal list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (_horizontal && !_vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    if (data.IsPointerMoving()) _scrolling = true;
    Vector2 position = _content->anchoredPosition() + delta * _scrollSensitivity;
    // Only Clamped stops at the edge here; Elastic may pass it and is drawn back in LateUpdate.
    if (_movementType == MovementType::Clamped) position += CalculateOffset(position - _content->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::LateUpdate() {
    RectTransform* content = _content.Get();
    if (!content) return;
    // Pending layout can change the content's size, so it has to run before measuring.
    if (LayoutRebuilder::HasPending()) LayoutRebuilder::RebuildPending();
    UpdateBounds();
    // Unscaled time keeps scrolling alive while the game's time scale is 0.
    const float deltaTime = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    // Guards the division by deltaTime in the speed sample below.
    if (deltaTime > 0.0f) {
        if (!_dragging && (offset != Vector2{} || _velocity != Vector2{})) {
            Vector2 position = content->anchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                if (_movementType == MovementType::Elastic && Axis(offset, axis) != 0.0f) {
                    float speed = Axis(_velocity, axis);
                    float smoothTime = _elasticity;
                    // A wheel step in this frame softens the spring, so that it resists further
                    // scrolling less.
                    if (_scrolling) smoothTime *= 3.0f;
                    const float from = Axis(content->anchoredPosition(), axis);
                    Axis(position, axis) = Mathf::SmoothDamp(from, from + Axis(offset, axis), speed, smoothTime,
                                                             std::numeric_limits<float>::infinity(), deltaTime);
                    // Small speeds are cut to 0 so that the movement comes to rest.
                    if (std::fabs(speed) < 1.0f) speed = 0.0f;
                    Axis(_velocity, axis) = speed;
                } else if (_inertia) {
                    // The rate is the share of speed kept per second, independent of the frame
                    // rate: 0.25 turns 1000 into 500 after half a second.
                    Axis(_velocity, axis) *= std::pow(_decelerationRate, deltaTime);
                    if (std::fabs(Axis(_velocity, axis)) < 1.0f) Axis(_velocity, axis) = 0.0f;
                    Axis(position, axis) += Axis(_velocity, axis) * deltaTime;
                } else {
                    Axis(_velocity, axis) = 0.0f;
                }
            }
            if (_movementType == MovementType::Clamped) {
                offset = CalculateOffset(position - content->anchoredPosition());
                position += offset;
            }
            SetContentAnchoredPosition(position);
        }
        if (_dragging && _inertia) {
            // Relies on _prevPosition still holding the last frame's position, so it must stay
            // ahead of the update below. The blend evens out jerky input: a 0.02 s frame takes
            // over a fifth of the new speed.
            const Vector2 newVelocity = (content->anchoredPosition() - _prevPosition) / deltaTime;
            _velocity = Vector2::Lerp(_velocity, newVelocity, deltaTime * 10.0f);
        }
    }
    const Vector2 position = content->anchoredPosition();
    if (!_hasPrev || !(_viewBounds == _prevViewBounds) || !(_contentBounds == _prevContentBounds) || position != _prevPosition) {
        UpdateScrollbars(offset);
        ValueChanged.Invoke(normalizedPosition());
        _prevViewBounds = _viewBounds;
        _prevContentBounds = _contentBounds;
        // Stores the position read before the listeners ran, so content moved by a listener is
        // noticed in the next frame.
        _prevPosition = position;
        _hasPrev = true;
    }
    _scrolling = false;
}

float ScrollRect::horizontalNormalizedPosition() const {
    UpdateBounds();
    if (_contentBounds.width <= _viewBounds.width || Mathf::Approximately(_contentBounds.width, _viewBounds.width)) {
        // With nothing hidden there is no range to divide by, so the answer is just one end or the
        // other.
        return _viewBounds.xMin() > _contentBounds.xMin() ? 1.0f : 0.0f;
    }
    // 0 is the left end and 1 the right. View 0..100 and content -50..250 give 50 / 200 = 0.25.
    return (_viewBounds.xMin() - _contentBounds.xMin()) / (_contentBounds.width - _viewBounds.width);
}

float ScrollRect::verticalNormalizedPosition() const {
    UpdateBounds();
    if (_contentBounds.height <= _viewBounds.height || Mathf::Approximately(_contentBounds.height, _viewBounds.height)) {
        return _viewBounds.yMin() > _contentBounds.yMin() ? 1.0f : 0.0f;
    }
    // 0 shows the bottom of the content and 1 the top.
    return (_viewBounds.yMin() - _contentBounds.yMin()) / (_contentBounds.height - _viewBounds.height);
}

void ScrollRect::SetNormalizedPosition(const Vector2& value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

// The inverse of the normalized getters: `value` of the hidden length is placed before the view's
// lower edge. With view 0..100, content 300 wide and 0.25, the content's left edge goes to -50.
// The value is not clamped, and the axis moves even if scrolling along it is off.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = _content.Get();
    if (!content) return;
    if (LayoutRebuilder::HasPending()) LayoutRebuilder::RebuildPending();
    UpdateBounds();
    const float hidden = Axis(_contentBounds.size(), axis) - Axis(_viewBounds.size(), axis);
    const float contentMin = Axis(_viewBounds.min(), axis) - value * hidden;
    Vector2 position = content->anchoredPosition();
    const float target = Axis(position, axis) + contentMin - Axis(_contentBounds.min(), axis);
    if (std::fabs(Axis(position, axis) - target) > 0.01f) {
        Axis(position, axis) = target;
        content->SetAnchoredPosition(position);
        // Stops inertia, which would otherwise carry the content away from the requested place.
        Axis(_velocity, axis) = 0.0f;
        UpdateBounds();
    }
}

void ScrollRect::UpdateScrollbars(const Vector2& offset) {
    if (Scrollbar* bar = _horizontalScrollbar.Get()) {
        // The handle shows the visible share and shrinks while overstretched: view 100, content
        // 400 and offset 20 give 0.2 instead of 0.25. Empty content gives a full handle.
        bar->SetSize(_contentBounds.width > 0.0f ? Mathf::Clamp01((_viewBounds.width - std::fabs(offset.x)) / _contentBounds.width) : 1.0f);
        // Raising the bar's ValueChanged here would lead back into SetNormalizedPosition and could
        // reset the speed.
        bar->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (Scrollbar* bar = _verticalScrollbar.Get()) {
        bar->SetSize(_contentBounds.height > 0.0f ? Mathf::Clamp01((_viewBounds.height - std::fabs(offset.y)) / _contentBounds.height) : 1.0f);
        bar->SetValueWithoutNotify(verticalNormalizedPosition());
    }
}

} // namespace engine
