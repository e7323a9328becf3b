#pragma once

#include <vector>

namespace engine {

class AssetReader;

// One key of a curve: the value at a time, with the slopes arriving (in) and leaving (out). An
// infinite tangent makes the segment a step.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    // Reads {"time", "value", "inTangent", "outTangent"}; fields left out stay 0.
    void Deserialize(const AssetReader& reader);
    bool operator==(const Keyframe&) const = default;
};

// A keyframed curve evaluated by cubic Hermite interpolation between neighbouring keys. Before
// the first key it holds the first value, after the last the last value; an empty curve is 0.
// Tweens also take one as a custom ease (the fraction of the loop's time in, the eased fraction out).
//
// As a configuration field: {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 1}, ...]}.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // The keys, sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line between two keys.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // An S-curve between two keys with flat tangents.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // One value between the two times.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // The curve's value at `time`.
    float Evaluate(float time) const;
    // Adds a key, keeping the keys sorted; returns its index.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }
    const std::vector<Keyframe>& keys() const { return _keys; }
    int length() const { return static_cast<int>(_keys.size()); }
    // The time of the first key (0 without keys).
    float StartTime() const { return _keys.empty() ? 0.0f : _keys.front().time; }
    // The time of the last key (0 without keys).
    float EndTime() const { return _keys.empty() ? 0.0f : _keys.back().time; }
    // Equal when both hold the same keys in the same order.
    bool operator==(const AnimationCurve&) const = default;

    // Reads "keys", a list of key objects, and sorts them; without "keys" the curve is unchanged.
    void Deserialize(const AssetReader& reader);

private:
    void SortKeys();

    std::vector<Keyframe> _keys;
};

} // namespace engine
