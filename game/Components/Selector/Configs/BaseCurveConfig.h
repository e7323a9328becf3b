#pragma once

#include "game/Components/Selector/Core/ScrollItemProcessor.h"

#include "engine/math/AnimationCurve.h"

namespace game {

// A curve-driven item effect: the item's scroll value, cut to -1..1 (and made positive with
// useAbsoluteScrollValue), is read through `curve`; the concrete effect uses the curve's value.
//   "curve": {"keys": [{"time": -1, "value": 0}, {"time": 0, "value": 1}, ...]}, "useAbsoluteScrollValue": false
class BaseCurveConfig : public ScrollItemProcessorConfig {
public:
    // Scroll value (-1..1) to effect value. A curve without keys counts as missing.
    engine::AnimationCurve curve;
    bool useAbsoluteScrollValue = false;

    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
