/*
 * Works out the values written by rotation, jump and punch tweens. Startup captures the starting
 * value and the total change once, and ApplyAt then computes each value from that fixed start, so
 * rounding errors don't build up from frame to frame. Each ApplyAt checks the target before
 * calling the setter, which may hold a raw pointer to it.
 */
#include "engine/tween/Tweener.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

// The signed difference from `from` to `to` the short way round, in -180..180 degrees.
float ShortAngle(float from, float to) {
    // fmod keeps the sign of the difference, so one correction by 360 is enough: from 350 to 10
    // gives -340, then 20.
    float difference = std::fmod(to - from, 360.0f);
    if (difference > 180.0f) difference -= 360.0f;
    if (difference < -180.0f) difference += 360.0f;
    return difference;
}

} // namespace

RotationTweener::RotationTweener(Getter getter, Setter setter, const Vector3& endEuler, float duration, RotateMode mode)
    : _getter(std::move(getter)), _setter(std::move(setter)), _endInput(endEuler), _duration(std::max(duration, 0.0f)), _mode(mode) {}

void RotationTweener::Startup() {
    _startRotation = _getter();
    _startEuler = _startRotation.EulerAngles();
    switch (_mode) {
    case RotateMode::Fast: {
        // A relative turn is shortened as well: 270 degrees becomes -90. FastBeyond360 keeps the
        // full amount.
        const Vector3 end = isRelative() ? _startEuler + _endInput : _endInput;
        _change = {ShortAngle(_startEuler.x, end.x), ShortAngle(_startEuler.y, end.y), ShortAngle(_startEuler.z, end.z)};
        break;
    }
    case RotateMode::FastBeyond360:
        _change = isRelative() ? _endInput : _endInput - _startEuler;
        break;
    case RotateMode::WorldAxisAdd:
    case RotateMode::LocalAxisAdd:
        // The input is already an amount to turn by, so isRelative makes no difference here.
        _change = _endInput;
        break;
    }
}

void RotationTweener::ApplyAt(float loopTime, int loopIndex) {
    if (!TargetRefAlive()) return;
    float amount = EasedFraction(loopTime);
    // Whole loops add whole changes: with a change of 90, halfway through loop index 2 the turn is
    // 2.5 x 90 = 225 degrees.
    if (loopType() == LoopType::Incremental) amount += static_cast<float>(loopIndex);
    const Vector3 turned = _change * amount;
    switch (_mode) {
    case RotateMode::Fast:
    case RotateMode::FastBeyond360: _setter(Quaternion::Euler(_startEuler + turned)); break;
    // The order of the factors is what separates the two axis modes; quaternion products don't
    // commute.
    case RotateMode::WorldAxisAdd: _setter(Quaternion::Euler(turned) * _startRotation); break;
    case RotateMode::LocalAxisAdd: _setter(_startRotation * Quaternion::Euler(turned)); break;
    }
}

void JumpTweener::ApplyAt(float loopTime, int loopIndex) {
    if (!TargetRefAlive()) return;
    Vector3 value = Evaluate(EasedFraction(loopTime), loopIndex);
    // The hop follows plain time while the travel follows the ease. A zero duration counts as
    // finished, which avoids dividing by zero.
    const float fraction = _duration > 0.0f ? std::clamp(loopTime / _duration, 0.0f, 1.0f) : 1.0f;
    const float perJump = fraction * static_cast<float>(_jumps);
    const float within = fraction >= 1.0f ? 0.0f : perJump - std::floor(perJump);
    // A parabola that is 0 at both ends of a hop and `_power` in the middle: with 2 jumps,
    // fraction 0.25 gives within 0.5 and the full height.
    value.y += _power * 4.0f * within * (1.0f - within);
    if (_snapping) value = Ops::Snap(value);
    _setter(value);
}

void PunchTweener::Startup() {
    _start = _getter();
    // A punch ends where it began; the input is the size of the swing.
    _end = _start;
    _change = _endInput;
}

void PunchTweener::ApplyAt(float loopTime, int) {
    if (!TargetRefAlive()) return;
    // An ease may overshoot; clamping keeps the damping factor below from going negative.
    const float fraction = std::clamp(EasedFraction(loopTime), 0.0f, 1.0f);
    const float swing = std::sin(fraction * static_cast<float>(_vibrato) * std::numbers::pi_v<float>);
    // With vibrato 2 and elasticity 0.5, fraction 0.25 gives 0.75 of the punch, and 0.75 gives
    // -0.25, halved to -0.125.
    float amount = swing * (1.0f - fraction);
    if (amount < 0.0f) amount *= _elasticity;
    Vector3 value = _start + _change * amount;
    if (_snapping) value = Ops::Snap(value);
    _setter(value);
}

} // namespace engine
