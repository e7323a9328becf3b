#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace engine {
class AssetReader;
}

namespace game {

// Where `value` lies in inRange as a time 0..1 for a curve: clamped, and 0 for an empty range.
float NormalizeIntoRange(float value, const engine::Vector2& inRange);

// Maps a number through a designer-drawn curve into a range: the input's place in inRange picks
// a point on the curve (cut to 0..1), which is then placed in outRange.
//   {"$type": "CurvedValue", "inRange": {"x": 0, "y": 100}, "outRange": {"x": 5, "y": 12},
//    "curve": {"keys": [...]}}
class CurvedValue : public engine::Asset {
public:
    engine::Vector2 inRange{0.0f, 1.0f};
    engine::Vector2 outRange{0.0f, 1.0f};
    engine::AnimationCurve curve;

    float GetValue(float value) const;
    void Deserialize(const engine::AssetReader& reader) override;
};

// As CurvedValue, placing the one curve point in two ranges at once.
class CurvedDoubleValue : public engine::Asset {
public:
    engine::Vector2 inRange{0.0f, 1.0f};
    engine::Vector2 outRangeMin{0.0f, 1.0f};
    engine::Vector2 outRangeMax{0.0f, 1.0f};
    engine::AnimationCurve curve;

    // (the point in outRangeMin, the point in outRangeMax).
    engine::Vector2 GetValue(float value) const;
    void Deserialize(const engine::AssetReader& reader) override;
};

// Blends two curves read at the input's place in inRange; the curve values are not cut.
class LerpBetweenCurvesValue : public engine::Asset {
public:
    engine::Vector2 inRange{0.0f, 1.0f};
    engine::AnimationCurve firstCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve secondCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    // first + lerpFactor (clamped to 0..1) x (second - first).
    float GetValue(float value, float lerpFactor) const;
    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
