#pragma once

#include "game/Components/Selector/Configs/BaseCurveConfig.h"

#include "engine/math/Vector3.h"

namespace game {

// The item's anchored position := base + the curve value times the offset, on the chosen axes.
//   {"$type": "AnchoredPositionConfig", "curve": {...}, "_basePosition": {"x": 0, "y": 0},
//    "_maxOffset": {"x": 100, "y": 0}, "_useXAxis": true, "_useYAxis": false}
class AnchoredPositionConfig : public BaseCurveConfig {
public:
    ScrollItemProcessorType Type() const override { return ScrollItemProcessorType::AnchoredPosition; }
    engine::Vector2 BasePosition() const { return _basePosition; }
    engine::Vector2 MaxOffset() const { return _maxOffset; }
    bool UseXAxis() const { return _useXAxis; }
    bool UseYAxis() const { return _useYAxis; }

    void Deserialize(const engine::AssetReader& reader) override;

private:
    engine::Vector2 _basePosition{0.0f, 0.0f};
    engine::Vector2 _maxOffset{100.0f, 0.0f};
    bool _useXAxis = true;
    bool _useYAxis = false;
};

} // namespace game
