/*
 * Keeps one number inside a range and turns it into anchor positions for a fill and a handle.
 * Presses, drags, remote steps and range changes all end in the same setter, which clamps, rounds,
 * redraws and then raises the signal. Pointer input runs the drawing maths backwards, from a point
 * in the parent rectangle to a fraction and then to a value.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

Object* Slider::TweenLifetime() const { return const_cast<Slider*>(this); }

void Slider::SetFillRect(RectTransform* rect) {
    _fillRect = Ref<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    _handleRect = Ref<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
    _direction = direction;
    UpdateVisuals();
}

// The explicit redraw is needed because Set returns early when the value is unchanged, yet its
// fraction moves with the limit: 5 is 0.5 of 0..10 but 0.25 of 0..20.
void Slider::SetMinValue(float value) {
    _minValue = value;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::Set(float value, bool notify) {
    // Ordering the limits here lets minValue lie above maxValue.
    float v = Mathf::Clamp(value, std::min(_minValue, _maxValue), std::max(_minValue, _maxValue));
    if (_wholeNumbers) v = Mathf::RoundToEven(v);
    if (v == _value) return;
    _value = v;
    // The value and the anchors are up to date before listeners run, and a listener that sets the
    // same value again ends at the check above.
    UpdateVisuals();
    if (notify) ValueChanged.Invoke(_value);
}

float Slider::normalizedValue() const {
    // Equal limits leave no span to divide by, so the fraction is 0.
    if (Mathf::Approximately(_minValue, _maxValue)) return 0.0f;
    return Mathf::InverseLerp(_minValue, _maxValue, _value);
}

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(_minValue, _maxValue, value)); }

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int a = axis();
    if (RectTransform* fill = _fillRect.Get()) {
        Vector2 min{0.0f, 0.0f};
        Vector2 max{1.0f, 1.0f};
        float& lo = a == 0 ? min.x : min.y;
        float& hi = a == 0 ? max.x : max.y;
        // The filled part grows from the far edge when reversed: with n = 0.3 it spans 0.7 to 1.
        if (reversed()) {
            lo = 1.0f - n;
        } else {
            hi = n;
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = _handleRect.Get()) {
        Vector2 min{0.0f, 0.0f};
        Vector2 max{1.0f, 1.0f};
        const float at = reversed() ? 1.0f - n : n;
        if (a == 0) {
            min.x = max.x = at;
        } else {
            min.y = max.y = at;
        }
        handle->SetAnchors(min, max);
    }
}

// Measures in the parent because the anchors are fractions of it. With r.x = -100, a width of 200
// and local.x = -40, n is 0.3; RightToLeft stores 0.7, which UpdateVisuals draws at 0.3 again,
// under the pointer.
void Slider::UpdateDrag(const PointerEventData& data) {
    RectTransform* area = nullptr;
    if (RectTransform* handle = _handleRect.Get()) area = dynamic_cast<RectTransform*>(handle->parent());
    if (!area) {
        if (RectTransform* fill = _fillRect.Get()) area = dynamic_cast<RectTransform*>(fill->parent());
    }
    if (!area) return;
    Vector2 local;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(*area, data.position, data.pressEventCamera, local)) return;
    const Rect r = area->rect();
    const float size = axis() == 0 ? r.width : r.height;
    if (size <= 0.0f) return;
    float n = axis() == 0 ? (local.x - r.x) / size : (local.y - r.y) / size;
    n = Mathf::Clamp01(n);
    SetNormalizedValue(reversed() ? 1.0f - n : n);
}

void Slider::OnPointerDown(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    Selectable::OnPointerDown(data);
    UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    UpdateDrag(data);
}

// Without the threshold the handle follows the first small movement.
void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

float Slider::StepSize() const { return _wholeNumbers ? 1.0f : (_maxValue - _minValue) * 0.1f; }

// Moves across the slider's axis go to Selectable. Moves along it are used up even at a limit,
// where the value stays put.
void Slider::OnMove(AxisEventData& data) {
    if (!IsInteractable()) {
        Selectable::OnMove(data);
        return;
    }
    const bool horizontal = axis() == 0;
    const float sign = reversed() ? -1.0f : 1.0f;
    if (horizontal && (data.moveDir == MoveDirection::Left || data.moveDir == MoveDirection::Right)) {
        SetValue(_value + StepSize() * sign * (data.moveDir == MoveDirection::Right ? 1.0f : -1.0f));
        data.Use();
    } else if (!horizontal && (data.moveDir == MoveDirection::Up || data.moveDir == MoveDirection::Down)) {
        SetValue(_value + StepSize() * sign * (data.moveDir == MoveDirection::Up ? 1.0f : -1.0f));
        data.Use();
    } else {
        Selectable::OnMove(data);
    }
}

} // namespace engine
