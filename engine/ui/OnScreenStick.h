#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"

#include <memory>

namespace engine {

class RectTransform;
class Sprite;

// A touch stick: a knob inside a ring, steered by the pointer pressed on the stick's own rectangle
// (its area). Direction() is the knob's offset from the ring's centre in ring radii, -1..1 per axis
// and never longer than 1; (0, 0) at rest and while shorter than the dead zone. The release (or
// switching the stick off) brings it back to (0, 0). Three kinds:
// - Fixed: the ring stays where it was placed; a press anywhere in the area steers relative to it;
// - Floating: the ring is hidden at rest and appears centred where the pointer goes down in the
//   area; it stays there until the release, then goes back to its resting place;
// - Dynamic: as Floating, and when the pointer is dragged further than moveThreshold radii from
//   the centre, the ring follows it so that it stays moveThreshold radii away.
// The ring is a direct child of the stick's object (not rotated), the knob a child of the ring
// anchored at its centre; BuildParts makes both, SetParts takes existing ones, and on waking the
// stick takes children named "Ring" and "Ring/Knob" when it has none.
class OnScreenStick : public UIBehaviour,
                      public IPointerDownHandler,
                      public IInitializePotentialDragHandler,
                      public IDragHandler,
                      public IPointerUpHandler {
public:
    enum class Mode { Fixed, Floating, Dynamic };

    static constexpr const char* RING_NAME = "Ring";
    static constexpr const char* KNOB_NAME = "Knob";

    Mode mode() const { return _mode; }

    // The direction, -1..1 per axis, at most 1 long; (0, 0) at rest.
    Vector2 Direction() const { return _direction; }
    float Horizontal() const { return _direction.x; }
    float Vertical() const { return _direction.y; }
    // True from the press on the stick until its release.
    bool IsHeld() const { return _held; }

    // Makes a ring and a knob image (named RING_NAME and KNOB_NAME) with these diameters in canvas
    // units, and, when the object has no graphic, a clear image over the area that catches the
    // pointer. A null sprite draws a plain square. Replaces parts made before only by name lookup:
    // call it once.
    void BuildParts(std::shared_ptr<Sprite> ringSprite, std::shared_ptr<Sprite> knobSprite, float ringDiameter, float knobDiameter);
    // Uses existing parts (see the class comment); the ring's current place becomes its resting place.
    void SetParts(RectTransform* ring, RectTransform* knob);
    // The parts, or null.
    RectTransform* ring() const { return _ring.Get(); }
    RectTransform* knob() const { return _knob.Get(); }

    // How far the knob travels, in ring radii, at full direction (default 1); at least 0.
    float handleRange() const { return _handleRange; }
    void SetHandleRange(float range);
    // Directions shorter than this read (0, 0) (default 0); clamped to 0..1.
    float deadZone() const { return _deadZone; }
    void SetDeadZone(float deadZone);
    // Dynamic only: how far, in ring radii, the pointer may go before the ring follows (default 1);
    // at least 0.
    float moveThreshold() const { return _moveThreshold; }
    void SetMoveThreshold(float threshold);

    void OnPointerDown(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    explicit OnScreenStick(Mode mode) : _mode(mode) {}

    // Takes the named child parts when none were given.
    void Awake() override;
    // Releases a held stick (direction (0, 0), knob and ring back in place).
    void OnDisable() override;

private:
    // The pointer's position in the area's local space; false when it cannot be worked out.
    bool PointInArea(const PointerEventData& data, Vector2& point) const;
    Vector2 RingCentreInArea() const;
    float RingRadiusInArea() const;
    void MoveRingCentreTo(const Vector2& point);
    void Steer(const Vector2& point);
    // Back to rest; a floating ring hides too when `hideRing`.
    void Release(bool hideRing);
    void ShowRing(bool shown);

    Mode _mode = Mode::Fixed;
    Ref<RectTransform> _ring;
    Ref<RectTransform> _knob;
    Vector2 _ringRestPosition;
    Vector2 _direction;
    bool _held = false;
    float _handleRange = 1.0f;
    float _deadZone = 0.0f;
    float _moveThreshold = 1.0f;
};

// The stick whose ring stays where it was placed.
class FixedOnScreenStick final : public OnScreenStick {
public:
    FixedOnScreenStick() : OnScreenStick(Mode::Fixed) {}
};

// The stick whose ring appears where the pointer goes down.
class FloatingOnScreenStick final : public OnScreenStick {
public:
    FloatingOnScreenStick() : OnScreenStick(Mode::Floating) {}
};

// The stick whose ring appears where the pointer goes down and follows it beyond the threshold.
class DynamicOnScreenStick final : public OnScreenStick {
public:
    DynamicOnScreenStick() : OnScreenStick(Mode::Dynamic) {}
};

} // namespace engine
