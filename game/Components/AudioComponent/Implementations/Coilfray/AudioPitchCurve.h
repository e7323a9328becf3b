#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Vector3.h"
#include "engine/tween/EaseCurve.h"

namespace game {

// A designer-drawn curve mapping a number into a range: the eating sound's pitch by the number of
// pieces eaten in a row. Fields: "curve" (keys) and "range" (x at the curve's 0, y at its 1).
class AudioPitchCurve : public engine::Asset {
public:
    engine::EaseCurve curve;
    engine::Vector2 range{0.0f, 1.0f};

    // The range's value at the curve's value for `input`.
    float GetValue(float input) const { return range.x + (range.y - range.x) * curve.Evaluate(input); }
    // The largest input the curve is drawn for (its last key's time).
    float InputMax() const { return curve.EndTime(); }

    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
