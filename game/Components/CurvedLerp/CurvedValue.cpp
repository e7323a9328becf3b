/*
 * Turns an input number into an output through curves. The three value types share
 * NormalizeIntoRange, which converts the input to a curve time, and differ in what they do with
 * the curve's answer: place it in one range, in two, or blend it with a second curve.
 */
#include "game/Components/CurvedLerp/CurvedValue.h"

#include "engine/assets/AssetReader.h"
#include "engine/math/Mathf.h"

namespace game {

using engine::Mathf;

float NormalizeIntoRange(float value, const engine::Vector2& inRange) {
    // Guards the division below, which would have a zero divisor. A reversed range works: 25 in
    // (100, 0) gives -75 / -100 = 0.75.
    if (inRange.x == inRange.y) return 0.0f;
    return Mathf::Clamp01((value - inRange.x) / (inRange.y - inRange.x));
}

float CurvedValue::GetValue(float value) const {
    const float c = Mathf::Clamp01(curve.Evaluate(NormalizeIntoRange(value, inRange)));
    // With outRange (5, 12) and c = 0.5 this gives 5 + 7 x 0.5 = 8.5.
    return outRange.x + (outRange.y - outRange.x) * c;
}

void CurvedValue::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("inRange", inRange);
    reader.Read("outRange", outRange);
    reader.Read("curve", curve);
}

engine::Vector2 CurvedDoubleValue::GetValue(float value) const {
    const float c = Mathf::Clamp01(curve.Evaluate(NormalizeIntoRange(value, inRange)));
    return {outRangeMin.x + (outRangeMin.y - outRangeMin.x) * c, outRangeMax.x + (outRangeMax.y - outRangeMax.x) * c};
}

void CurvedDoubleValue::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("inRange", inRange);
    reader.Read("outRangeMin", outRangeMin);
    reader.Read("outRangeMax", outRangeMax);
    reader.Read("curve", curve);
}

float LerpBetweenCurvesValue::GetValue(float value, float lerpFactor) const {
    const float t = NormalizeIntoRange(value, inRange);
    const float a = firstCurve.Evaluate(t);
    const float b = secondCurve.Evaluate(t);
    return a + Mathf::Clamp01(lerpFactor) * (b - a);
}

void LerpBetweenCurvesValue::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("inRange", inRange);
    reader.Read("firstCurve", firstCurve);
    reader.Read("secondCurve", secondCurve);
}

} // namespace game
