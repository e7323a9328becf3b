/*
 * Stores a curve as keys in time order and interpolates between the two around the requested time.
 * The constructor and AddKey both keep that order, which the binary search in Evaluate depends on.
 */
#include "engine/tween/EaseCurve.h"

#include "engine/assets/AssetReader.h"

#include <algorithm>

namespace engine {

void EaseCurve::Key::Deserialize(const AssetReader& reader) {
    reader.Read("time", time);
    reader.Read("value", value);
    reader.Read("inTangent", inTangent);
    reader.Read("outTangent", outTangent);
}

EaseCurve::EaseCurve(std::vector<Key> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

EaseCurve EaseCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = endTime != startTime ? (endValue - startValue) / (endTime - startTime) : 0.0f;
    return EaseCurve({Key{startTime, startValue, slope, slope}, Key{endTime, endValue, slope, slope}});
}

void EaseCurve::AddKey(const Key& key) {
    // Inserts after existing keys of the same time, matching the stable sort of the constructor.
    auto at = std::upper_bound(_keys.begin(), _keys.end(), key.time, [](float time, const Key& k) { return time < k.time; });
    _keys.insert(at, key);
}

float EaseCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // The end checks above leave a time strictly between the first and last key, so next has a key
    // before it and is not the end.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    const float u = (time - a.time) / span;
    const float u2 = u * u;
    const float u3 = u2 * u;
    const float h00 = 2.0f * u3 - 3.0f * u2 + 1.0f;
    const float h10 = u3 - 2.0f * u2 + u;
    const float h01 = -2.0f * u3 + 3.0f * u2;
    const float h11 = u3 - u2;
    // Tangents are slopes per unit of time, so span converts them to the 0..1 scale of u. At u =
    // 0.5 the weights are 0.5, 0.125, 0.5 and -0.125.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

void EaseCurve::Deserialize(const AssetReader& reader) {
    std::vector<Key> keys;
    // Goes through the constructor for the sorting; a failed read leaves the curve unchanged.
    if (reader.Read("keys", keys)) *this = EaseCurve(std::move(keys));
}

} // namespace engine
