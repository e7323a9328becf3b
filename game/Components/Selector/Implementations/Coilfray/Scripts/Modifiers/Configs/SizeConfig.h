#pragma once

#include "game/Components/Selector/Configs/BaseCurveConfig.h"

namespace game {

// The item's local scale := (v, v, 1) for the curve value v.
//   {"$type": "SizeConfig", "curve": {...}}
class SizeConfig : public BaseCurveConfig {
public:
    ScrollItemProcessorType Type() const override { return ScrollItemProcessorType::Size; }
};

} // namespace game
