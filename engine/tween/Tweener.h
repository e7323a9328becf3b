#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

#include <cmath>
#include <functional>
#include <utility>

namespace engine {

// Arithmetic a value tween needs for its value type: start + change x fraction.
template <typename T>
struct TweenValueOps {
    static T Add(const T& a, const T& b) { return a + b; }
    static T Subtract(const T& a, const T& b) { return a - b; }
    static T Scale(const T& a, float s) { return a * s; }
    static T Snap(const T& a) { return a; }
};

template <>
struct TweenValueOps<int> {
    static int Add(int a, int b) { return a + b; }
    static int Subtract(int a, int b) { return a - b; }
    // Ints are worked out as floats and rounded (half to even) by the tween.
    static int Scale(int a, float s) { return static_cast<int>(std::nearbyint(static_cast<float>(a) * s)); }
    static int Snap(int a) { return a; }
};

template <>
struct TweenValueOps<float> {
    static float Add(float a, float b) { return a + b; }
    static float Subtract(float a, float b) { return a - b; }
    static float Scale(float a, float s) { return a * s; }
    static float Snap(float a) { return std::round(a); }
};

template <>
struct TweenValueOps<Vector2> {
    static Vector2 Add(const Vector2& a, const Vector2& b) { return a + b; }
    static Vector2 Subtract(const Vector2& a, const Vector2& b) { return a - b; }
    static Vector2 Scale(const Vector2& a, float s) { return a * s; }
    static Vector2 Snap(const Vector2& a) { return {std::round(a.x), std::round(a.y)}; }
};

template <>
struct TweenValueOps<Vector3> {
    static Vector3 Add(const Vector3& a, const Vector3& b) { return a + b; }
    static Vector3 Subtract(const Vector3& a, const Vector3& b) { return a - b; }
    static Vector3 Scale(const Vector3& a, float s) { return a * s; }
    static Vector3 Snap(const Vector3& a) { return {std::round(a.x), std::round(a.y), std::round(a.z)}; }
};

template <>
struct TweenValueOps<Color> {
    static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Subtract(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    static Color Scale(const Color& a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
    static Color Snap(const Color& a) { return a; }
};

// A tween of one value read through a getter and written through a setter, from the value the
// getter gives when the tween starts to the end value. Ints are rounded half to even.
template <typename T>
class Tweener : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    using Ops = TweenValueOps<T>;

    Tweener(Getter getter, Setter setter, T endValue, float duration)
        : _getter(std::move(getter)), _setter(std::move(setter)), _endInput(endValue), _duration(std::max(duration, 0.0f)) {}

    // Rounds written values to whole numbers (vectors per component).
    Tweener& SetSnapping(bool snapping) {
        _snapping = snapping;
        return *this;
    }
    // The value read at the start (meaningful once HasStarted()).
    const T& startValue() const { return _start; }
    // The end value (with SetRelative, start + the given offset once started).
    const T& endValue() const { return _startupDone ? _end : _endInput; }
    // Records the object written into, so nothing is written once it is destroyed.
    Tweener& SetTarget(Object* target) {
        SetTargetObject(target);
        return *this;
    }

protected:
    void Startup() override {
        _start = _getter();
        _end = isRelative() ? Ops::Add(_start, _endInput) : _endInput;
        _change = Ops::Subtract(_end, _start);
        _startupDone = true;
    }
    void ApplyAt(float loopTime, int loopIndex) override {
        if (!TargetRefAlive()) return;
        T value = Evaluate(EasedFraction(loopTime), loopIndex);
        if (_snapping) value = Ops::Snap(value);
        _setter(value);
    }
    float LoopDuration() const override { return _duration; }
    bool TargetAlive() const override { return TargetRefAlive(); }

    virtual T Evaluate(float eased, int loopIndex) const {
        T base = _start;
        if (loopType() == LoopType::Incremental && loopIndex > 0) base = Ops::Add(base, Ops::Scale(_change, static_cast<float>(loopIndex)));
        if constexpr (std::is_same_v<T, int>) {
            return static_cast<int>(std::nearbyint(static_cast<float>(base) + static_cast<float>(_change) * eased));
        } else {
            return Ops::Add(base, Ops::Scale(_change, eased));
        }
    }

    Getter _getter;
    Setter _setter;
    T _endInput{};
    T _start{};
    T _end{};
    T _change{};
    float _duration = 0.0f;
    bool _snapping = false;

private:
    bool _startupDone = false;
};

// A rotation tween to Euler angles, travelling as its RotateMode says.
class RotationTweener : public Tween {
public:
    using Getter = std::function<Quaternion()>;
    using Setter = std::function<void(const Quaternion&)>;

    RotationTweener(Getter getter, Setter setter, const Vector3& endEuler, float duration, RotateMode mode);
    RotationTweener& SetTarget(Object* target) {
        SetTargetObject(target);
        return *this;
    }
    RotateMode rotateMode() const { return _mode; }

protected:
    void Startup() override;
    void ApplyAt(float loopTime, int loopIndex) override;
    float LoopDuration() const override { return _duration; }
    bool TargetAlive() const override { return TargetRefAlive(); }

private:
    Getter _getter;
    Setter _setter;
    Vector3 _endInput;
    Quaternion _startRotation;
    Vector3 _startEuler;
    Vector3 _change;
    float _duration = 0.0f;
    RotateMode _mode = RotateMode::Fast;
};

// A jump: the value moves to the end while rising `power` above the straight line and landing
// again, `jumps` times (power along the y axis).
class JumpTweener : public Tweener<Vector3> {
public:
    JumpTweener(Getter getter, Setter setter, const Vector3& endValue, float power, int jumps, float duration)
        : Tweener<Vector3>(std::move(getter), std::move(setter), endValue, duration), _power(power), _jumps(std::max(jumps, 1)) {}

protected:
    void ApplyAt(float loopTime, int loopIndex) override;

private:
    float _power = 0.0f;
    int _jumps = 1;
};

// A punch: the value swings around its start by up to `punch`, `vibrato` times, and settles back.
// `elasticity` (0..1) is how far the swings go past the start on the other side.
class PunchTweener : public Tweener<Vector3> {
public:
    PunchTweener(Getter getter, Setter setter, const Vector3& punch, float duration, int vibrato, float elasticity)
        : Tweener<Vector3>(std::move(getter), std::move(setter), punch, duration), _vibrato(std::max(vibrato, 1)),
          _elasticity(std::clamp(elasticity, 0.0f, 1.0f)) {}

protected:
    void Startup() override;
    void ApplyAt(float loopTime, int loopIndex) override;

private:
    int _vibrato = 10;
    float _elasticity = 1.0f;
};

} // namespace engine
