#pragma once

#include "game/Components/Selector/Configs/BaseCurveConfig.h"

namespace game {

// The item's opacity follows the curve.
//   {"$type": "AlphaConfig", "curve": {...}, "_createCanvasGroupIfMissing": true}
class AlphaConfig : public BaseCurveConfig {
public:
    ScrollItemProcessorType Type() const override { return ScrollItemProcessorType::Alpha; }
    // Read but not acted on: an item without a canvas group is not faded.
    bool CreateCanvasGroupIfMissing() const { return _createCanvasGroupIfMissing; }

    void Deserialize(const engine::AssetReader& reader) override;

private:
    bool _createCanvasGroupIfMissing = true;
};

} // namespace game
