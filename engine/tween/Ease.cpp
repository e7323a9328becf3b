/*
 * Computes the eased fraction for a time within a duration, keeping no state between calls.
 * Evaluate answers 1 for an empty duration, clamps the time and picks a formula. The bounce,
 * elastic and flash shapes go to helpers that divide by the duration and so rely on that check.
 * Back and elastic eases may leave the range 0..1, and a flash may end at 0.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float HALF_PI = PI * 0.5f;
constexpr float TWO_PI = PI * 2.0f;

// Four parabolas of equal steepness, each reaching 1 where it ends. 7.5625 is 2.75 squared, so the
// first gets to 1 at t = 1 / 2.75; the second has its low point of 0.75 at 1.5 / 2.75, and 0.5 /
// 2.75 to either side adds 0.25.
float BounceOut(float t, float d) {
    t /= d;
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// Bounce out with time and value mirrored: t = 0 gives 1 - BounceOut(d, d), which is 0.
float BounceIn(float t, float d) { return 1.0f - BounceOut(d - t, d); }

float BounceInOut(float t, float d) {
    if (t < d * 0.5f) return BounceIn(t * 2.0f, d) * 0.5f;
    return BounceOut(t * 2.0f - d, d) * 0.5f + 0.5f;
}

float Elastic(Ease ease, float t, float d, float amplitude, float period) {
    // The ends are answered exactly, because the decaying sine still has about a thousandth of its
    // amplitude (2 to the power -10) left there.
    if (t <= 0.0f) return 0.0f;
    if (ease == Ease::InOutElastic) {
        t /= d * 0.5f;
        if (t >= 2.0f) return 1.0f;
        if (period == 0.0f) period = d * (0.3f * 1.5f);
    } else {
        t /= d;
        if (t >= 1.0f) return 1.0f;
        if (period == 0.0f) period = d * 0.3f;
    }
    // s shifts the sine so that amplitude * sin(s * TWO_PI / period) is 1, which lets the undamped
    // end meet 0 or 1 without a jump. asin accepts at most 1, so a smaller amplitude is raised to
    // 1, where the shift is a quarter period.
    float s;
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        s = period / 4.0f;
    } else {
        s = period / TWO_PI * std::asin(1.0f / amplitude);
    }
    if (ease == Ease::InElastic) {
        t -= 1.0f;
        return -(amplitude * std::pow(2.0f, 10.0f * t) * std::sin((t * d - s) * TWO_PI / period));
    }
    if (ease == Ease::OutElastic) return amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t * d - s) * TWO_PI / period) + 1.0f;
    if (t < 1.0f) {
        t -= 1.0f;
        return -0.5f * (amplitude * std::pow(2.0f, 10.0f * t) * std::sin((t * d - s) * TWO_PI / period));
    }
    t -= 1.0f;
    return amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t * d - s) * TWO_PI / period) * 0.5f + 1.0f;
}

// Flash eases: the value swings between 0 and 1 `flashes` times (a triangle wave over the shaped
// time; an odd count ends at 1, an even one back at 0). `power` above 0 makes the swings fade toward
// the plain shaped progress as time runs out, below 0 makes them grow from it; 0 keeps full swings.
float Flash(Ease ease, float t, float d, float flashes, float power) {
    const float p = t / d;
    float shaped = p;
    if (ease == Ease::InFlash) shaped = p * p;
    else if (ease == Ease::OutFlash) shaped = 1.0f - (1.0f - p) * (1.0f - p);
    else if (ease == Ease::InOutFlash) shaped = p < 0.5f ? 2.0f * p * p : 1.0f - 2.0f * (1.0f - p) * (1.0f - p);
    // A whole count of at least 1. The default overshoot of 1.70158 rounds to 2 flashes, so the
    // wave ends back at 0.
    const float count = std::max(1.0f, std::round(flashes));
    const float x = shaped * count;
    // x modulo 2, rising in the first unit and falling in the second: 3 flashes at shaped = 0.5
    // give x = 1.5 and a wave of 0.5.
    const float cycle = x - 2.0f * std::floor(x * 0.5f);
    const float wave = cycle <= 1.0f ? cycle : 2.0f - cycle;
    float swing = 1.0f;
    // At p = 1 a positive power leaves no swing, so even an even count then ends at 1.
    if (power > 0.0f) swing = std::pow(1.0f - p, power);
    else if (power < 0.0f) swing = std::pow(p, -power);
    return wave * swing + shaped * (1.0f - swing);
}

} // namespace

float EaseFunctions::Evaluate(Ease ease, float t, float d, float overshoot, float period) {
    if (d <= 0.0f) return 1.0f;
    // Lets the exact comparisons with 0 and d in the expo cases match at the ends, and keeps the
    // circ cases from taking the root of a negative number.
    t = std::clamp(t, 0.0f, d);
    switch (ease) {
    case Ease::Linear: return t / d;
    case Ease::InSine: return -std::cos(t / d * HALF_PI) + 1.0f;
    case Ease::OutSine: return std::sin(t / d * HALF_PI);
    case Ease::InOutSine: return -0.5f * (std::cos(PI * t / d) - 1.0f);
    case Ease::InQuad: t /= d; return t * t;
    case Ease::Unset:
    case Ease::OutQuad: t /= d; return -t * (t - 2.0f);
    case Ease::InOutQuad:
        // The in-out polynomials count t in half durations (0..2) and change formula at 1: t =
        // 0.75 d becomes 1.5, then 0.5, and gives 0.875.
        t /= d * 0.5f;
        if (t < 1.0f) return 0.5f * t * t;
        t -= 1.0f;
        return -0.5f * (t * (t - 2.0f) - 1.0f);
    case Ease::InCubic: t /= d; return t * t * t;
    case Ease::OutCubic: t = t / d - 1.0f; return t * t * t + 1.0f;
    case Ease::InOutCubic:
        t /= d * 0.5f;
        if (t < 1.0f) return 0.5f * t * t * t;
        t -= 2.0f;
        return 0.5f * (t * t * t + 2.0f);
    case Ease::InQuart: t /= d; return t * t * t * t;
    case Ease::OutQuart: t = t / d - 1.0f; return -(t * t * t * t - 1.0f);
    case Ease::InOutQuart:
        t /= d * 0.5f;
        if (t < 1.0f) return 0.5f * t * t * t * t;
        t -= 2.0f;
        return -0.5f * (t * t * t * t - 2.0f);
    case Ease::InQuint: t /= d; return t * t * t * t * t;
    case Ease::OutQuint: t = t / d - 1.0f; return t * t * t * t * t + 1.0f;
    case Ease::InOutQuint:
        t /= d * 0.5f;
        if (t < 1.0f) return 0.5f * t * t * t * t * t;
        t -= 2.0f;
        return 0.5f * (t * t * t * t * t + 2.0f);
    case Ease::InExpo: return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t / d - 1.0f));
    case Ease::OutExpo: return t == d ? 1.0f : -std::pow(2.0f, -10.0f * t / d) + 1.0f;
    case Ease::InOutExpo:
        if (t == 0.0f) return 0.0f;
        if (t == d) return 1.0f;
        t /= d * 0.5f;
        if (t < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
        t -= 1.0f;
        return 0.5f * (-std::pow(2.0f, -10.0f * t) + 2.0f);
    case Ease::InCirc: t /= d; return -(std::sqrt(1.0f - t * t) - 1.0f);
    case Ease::OutCirc: t = t / d - 1.0f; return std::sqrt(1.0f - t * t);
    case Ease::InOutCirc:
        t /= d * 0.5f;
        if (t < 1.0f) return -0.5f * (std::sqrt(1.0f - t * t) - 1.0f);
        t -= 2.0f;
        return 0.5f * (std::sqrt(1.0f - t * t) + 1.0f);
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic: return Elastic(ease, t, d, overshoot, period);
    case Ease::InBack: t /= d; return t * t * ((overshoot + 1.0f) * t - overshoot);
    case Ease::OutBack: t = t / d - 1.0f; return t * t * ((overshoot + 1.0f) * t + overshoot) + 1.0f;
    case Ease::InOutBack: {
        // Each half is scaled by 0.5, so the overshoot is enlarged to keep the default dip near
        // the 0.1 that InBack reaches.
        const float s = overshoot * 1.525f;
        t /= d * 0.5f;
        if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
        t -= 2.0f;
        return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
    }
    case Ease::InBounce: return BounceIn(t, d);
    case Ease::OutBounce: return BounceOut(t, d);
    case Ease::InOutBounce: return BounceInOut(t, d);
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash: return Flash(ease, t, d, overshoot, period);
    }
    return t / d;
}

} // namespace engine
