#pragma once

#include "engine/signals/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

// A handle of `size` (a fraction of its track) at `value` (0..1) along the track (the handle's
// parent). Dragging the handle moves it with the pointer; pressing the track beside it jumps one
// handle's length towards the pointer. With numberOfSteps above 1 the value snaps to that many
// steps. ValueChanged carries the new value.
class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Signal<float> ValueChanged;

    RectTransform* handleRect() const { return _handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);
    Direction direction() const { return _direction; }
    void SetDirection(Direction direction);
    float value() const;
    // Clamped to 0..1 (and snapped); raises ValueChanged when it changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float size() const { return _size; }
    // Clamped to 0..1.
    void SetSize(float size);
    int numberOfSteps() const { return _numberOfSteps; }
    void SetNumberOfSteps(int steps);

    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnMove(AxisEventData& data) override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    RectTransform* Track() const;
    bool LocalPoint(const PointerEventData& data, Vector2& local) const;
    int axis() const { return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1; }
    bool reversed() const { return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom; }

    Ref<RectTransform> _handleRect;
    Direction _direction = Direction::LeftToRight;
    float _value = 0.0f;
    float _size = 0.2f;
    int _numberOfSteps = 0;
    float _dragOffset = 0.0f; // pointer to handle centre along the axis, at the drag's start
};

} // namespace engine
