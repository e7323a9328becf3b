/*
 * Builds piecewise cubic curves from keys and samples them. The constructor and Deserialize sort
 * the whole list, while AddKey inserts in place, so Evaluate can find its segment by binary search
 * without checking the order. Keys that share a time keep their given order, which lets a curve
 * jump at that time.
 */
#include "engine/math/AnimationCurve.h"

#include "engine/assets/AssetReader.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Keyframe::Deserialize(const AssetReader& reader) {
    reader.Read("time", time);
    reader.Read("value", value);
    reader.Read("inTangent", inTangent);
    reader.Read("outTangent", outTangent);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) { SortKeys(); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would make the slope divide by zero, so the curve becomes a single key holding
    // valueStart.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart, 0.0f, 0.0f}});
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe{timeStart, valueStart, 0.0f, slope}, Keyframe{timeEnd, valueEnd, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart, 0.0f, 0.0f}});
    return AnimationCurve({Keyframe{timeStart, valueStart, 0.0f, 0.0f}, Keyframe{timeEnd, valueEnd, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({Keyframe{timeStart, value, 0.0f, 0.0f}, Keyframe{timeEnd, value, 0.0f, 0.0f}});
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // The segment whose end is the first key after `time`.
    const auto after = std::upper_bound(_keys.begin(), _keys.end(), time,
                                        [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& k0 = *(after - 1);
    const Keyframe& k1 = *after;
    const float span = k1.time - k0.time;
    if (span <= 0.0f) return k1.value;
    // A step holds the earlier value for the whole segment; the new value appears once time
    // reaches k1.
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
    const float s = (time - k0.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Tangents are slopes per unit of time while s runs 0..1, so both are scaled by span. Linear
    // from (0, 0) to (2, 10) has slope 5; at time 1 the weights are 0.5, 0.125, 0.5 and -0.125,
    // giving 1.25 + 5 - 1.25 = 5.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // A new key goes after those with the same time: adding time 1 to keys at 0, 1, 2 returns
    // index 2.
    const auto position = std::upper_bound(_keys.begin(), _keys.end(), key.time,
                                           [](float t, const Keyframe& k) { return t < k.time; });
    const auto inserted = _keys.insert(position, key);
    return static_cast<int>(inserted - _keys.begin());
}

void AnimationCurve::Deserialize(const AssetReader& reader) {
    if (reader.Read("keys", _keys)) SortKeys();
}

void AnimationCurve::SortKeys() {
    std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

} // namespace engine
