/*
 * Turns pointer events into a direction: a press starts the hold, drags steer again, and a release
 * or disabling returns everything to rest. Pointer positions are converted to the area's local
 * space, where the ring's centre and radius are measured too, so the input is their offset divided
 * by the radius. A ring must be set before presses count; the knob is optional and only displays
 * the result.
 */
#include "engine/ui/OnScreenStick.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

RectTransform* MakeDisc(const std::string& name, Transform* parent, std::shared_ptr<Sprite> sprite, float diameter) {
    GameObject* object = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rect = static_cast<RectTransform*>(object->transform());
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({diameter, diameter});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    auto* image = object->AddComponent<Image>();
    image->SetSprite(std::move(sprite));
    // Only the area catches the pointer, so a press on the ring or knob bubbles to the stick.
    image->SetRaycastTarget(false);
    return rect;
}

} // namespace

void OnScreenStick::BuildParts(std::shared_ptr<Sprite> ringSprite, std::shared_ptr<Sprite> knobSprite, float ringDiameter,
                               float knobDiameter) {
    if (!rectTransform()) {
        Log::Error("[OnScreenStick] '{}' has no RectTransform; no parts are made", name());
        return;
    }
    if (!gameObject()->GetComponent<Graphic>()) {
        auto* area = gameObject()->AddComponent<Image>();
        // Alpha 0 keeps the area invisible while the image still gives the pointer something to
        // hit.
        area->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    }
    RectTransform* ringRect = MakeDisc(RING_NAME, rectTransform(), std::move(ringSprite), ringDiameter);
    RectTransform* knobRect = MakeDisc(KNOB_NAME, ringRect, std::move(knobSprite), knobDiameter);
    SetParts(ringRect, knobRect);
}

void OnScreenStick::SetParts(RectTransform* ringRect, RectTransform* knobRect) {
    if (ringRect && ringRect->parent() != transform()) {
        Log::Warning("[OnScreenStick] the ring of '{}' is not its direct child; the stick may steer off its drawing", name());
    }
    _ring = Ref<RectTransform>(ringRect);
    _knob = Ref<RectTransform>(knobRect);
    // Must be read before Release, which moves a floating or dynamic ring to this position and
    // hides it.
    if (ringRect) _ringRestPosition = ringRect->anchoredPosition();
    Release(true);
}

void OnScreenStick::SetHandleRange(float range) { _handleRange = std::max(range, 0.0f); }

void OnScreenStick::SetDeadZone(float deadZone) { _deadZone = std::clamp(deadZone, 0.0f, 1.0f); }

void OnScreenStick::SetMoveThreshold(float threshold) { _moveThreshold = std::max(threshold, 0.0f); }

void OnScreenStick::Awake() {
    // Parts given before waking win over the lookup by name.
    if (_ring) return;
    Transform* ringNode = transform()->Find(RING_NAME);
    auto* ringRect = dynamic_cast<RectTransform*>(ringNode);
    if (!ringRect) return;
    SetParts(ringRect, dynamic_cast<RectTransform*>(ringRect->Find(KNOB_NAME)));
}

void OnScreenStick::OnDisable() {
    // The parts may be going down with the stick: only the state and places are reset here; a
    // floating ring left shown hides at the next release.
    Release(false);
    UIBehaviour::OnDisable();
}

void OnScreenStick::OnPointerDown(PointerEventData& data) {
    Vector2 point;
    if (!_ring || !PointInArea(data, point)) return;
    _held = true;
    if (_mode != Mode::Fixed) {
        // Centring the ring first makes the following Steer start from a zero offset, so the press
        // itself gives no direction.
        MoveRingCentreTo(point);
        ShowRing(true);
    }
    Steer(point);
}

void OnScreenStick::OnInitializePotentialDrag(PointerEventData& data) {
    // The knob follows the finger from the first pixel.
    data.useDragThreshold = false;
}

void OnScreenStick::OnDrag(PointerEventData& data) {
    Vector2 point;
    // Without a hold the drag is ignored, so a stick disabled in mid-drag stays at rest until the
    // next press.
    if (!_held || !_ring || !PointInArea(data, point)) return;
    Steer(point);
}

void OnScreenStick::OnPointerUp(PointerEventData&) { Release(true); }

bool OnScreenStick::PointInArea(const PointerEventData& data, Vector2& point) const {
    const RectTransform* area = rectTransform();
    return area && RectTransform::ScreenPointToLocalPointInRectangle(*area, data.position, data.pressEventCamera, point);
}

Vector2 OnScreenStick::RingCentreInArea() const {
    RectTransform* ringRect = _ring.Get();
    (void)ringRect->anchoredPosition(); // settles a new rect's place
    const Vector3& pivot = ringRect->localPosition();
    const Vector2 centre = ringRect->rect().center();
    const Vector3& scale = ringRect->localScale();
    // The local position is that of the pivot. The rectangle's centre is offset from it in the
    // ring's own units, hence the scale; the ring's rotation is not taken into account.
    return {pivot.x + centre.x * scale.x, pivot.y + centre.y * scale.y};
}

float OnScreenStick::RingRadiusInArea() const {
    const RectTransform* ringRect = _ring.Get();
    return ringRect->rect().width * 0.5f * std::fabs(ringRect->localScale().x);
}

void OnScreenStick::MoveRingCentreTo(const Vector2& point) {
    RectTransform* ringRect = _ring.Get();
    // The shift is added to the anchored position, so it works for any anchors and pivot of the
    // ring.
    const Vector2 shift = point - RingCentreInArea();
    ringRect->SetAnchoredPosition(ringRect->anchoredPosition() + shift);
}

void OnScreenStick::Steer(const Vector2& point) {
    const float radius = RingRadiusInArea();
    // A ring without width would mean dividing by zero; the last direction is kept.
    if (radius <= 0.0f) return;
    Vector2 input = (point - RingCentreInArea()) * (1.0f / radius);
    float length = input.Magnitude();
    if (_mode == Mode::Dynamic && length > _moveThreshold) {
        // The ring is pulled along so that the pointer stays moveThreshold radii from its centre.
        const Vector2 unit = input * (1.0f / length);
        // With radius 50 and threshold 1, a pointer 80 units from the centre has length 1.6. The
        // ring moves 0.6 * 50 = 30 units, leaving the pointer 50 away and the new length 1.
        MoveRingCentreTo(RingCentreInArea() + unit * ((length - _moveThreshold) * radius));
        input = (point - RingCentreInArea()) * (1.0f / radius);
        length = input.Magnitude();
    }
    // Scaling the whole vector keeps its angle: (3, 4) becomes (0.6, 0.8).
    if (length > 1.0f) {
        input = input * (1.0f / length);
        length = 1.0f;
    }
    // The knob below still follows the unfiltered input, so it moves inside the dead zone while
    // the direction reads zero. Values are not rescaled: with a dead zone of 0.2 the direction
    // jumps from 0 to 0.2 in length.
    _direction = length < _deadZone ? Vector2{} : input;
    if (RectTransform* knobRect = _knob.Get()) {
        // Taken without the ring's scale, unlike RingRadiusInArea, because the knob is placed in
        // the ring's own space.
        const float knobRadius = _ring->rect().width * 0.5f;
        knobRect->SetAnchoredPosition(input * (knobRadius * _handleRange));
    }
}

void OnScreenStick::Release(bool hideRing) {
    _held = false;
    _direction = {};
    if (RectTransform* knobRect = _knob.Get()) knobRect->SetAnchoredPosition({0.0f, 0.0f});
    if (_mode != Mode::Fixed && _ring) {
        // The ring goes back even when it stays visible, so the next press measures from a known
        // place.
        _ring->SetAnchoredPosition(_ringRestPosition);
        if (hideRing) ShowRing(false);
    }
}

void OnScreenStick::ShowRing(bool shown) {
    GameObject* ringObject = _ring ? _ring->gameObject() : nullptr;
    if (ringObject && ringObject->activeSelf() != shown) ringObject->SetActive(shown);
}

} // namespace engine
