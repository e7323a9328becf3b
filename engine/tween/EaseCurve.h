#pragma once

#include <vector>

namespace engine {

class AssetReader;

// A designer-drawn curve: keys with value and in/out tangents, evaluated with cubic Hermite segments
// and held flat before the first and after the last key. Tweens use it as a custom ease (the
// fraction of the tween's time in, the eased fraction out).
class EaseCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
        bool operator==(const Key&) const = default;
        // Reads "time", "value", "inTangent", "outTangent".
        void Deserialize(const AssetReader& reader);
    };

    EaseCurve() = default;
    explicit EaseCurve(std::vector<Key> keys);
    // The straight line from (startTime, startValue) to (endTime, endValue).
    static EaseCurve Linear(float startTime, float startValue, float endTime, float endValue);

    // The value at `time`; 0 without keys, the only key's value with one.
    float Evaluate(float time) const;
    // Keys sorted by time.
    const std::vector<Key>& keys() const { return _keys; }
    // Adds a key and keeps the keys sorted by time.
    void AddKey(const Key& key);
    // The time of the last key (0 without keys).
    float EndTime() const { return _keys.empty() ? 0.0f : _keys.back().time; }
    float StartTime() const { return _keys.empty() ? 0.0f : _keys.front().time; }
    bool operator==(const EaseCurve&) const = default;

    // Reads "keys": a list of key objects.
    void Deserialize(const AssetReader& reader);

private:
    std::vector<Key> _keys;
};

} // namespace engine
