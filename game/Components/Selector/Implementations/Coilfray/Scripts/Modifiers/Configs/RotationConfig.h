#pragma once

#include "game/Components/Selector/Configs/BaseCurveConfig.h"

namespace game {

// One local Euler angle of the item (0 x, 1 y, 2 z) := maxRotation times the curve value.
//   {"$type": "RotationConfig", "curve": {...}, "_rotationAxisIndex": 2, "maxRotation": 360}
class RotationConfig : public BaseCurveConfig {
public:
    ScrollItemProcessorType Type() const override { return ScrollItemProcessorType::Rotation; }
    int RotationAxisIndex() const { return _rotationAxisIndex; }

    // Fails the load when "_rotationAxisIndex" lies outside 0..2.
    void Deserialize(const engine::AssetReader& reader) override;

    float maxRotation = 360.0f;

private:
    friend struct RotationConfigTestAccess;

    int _rotationAxisIndex = 2;
};

} // namespace game
