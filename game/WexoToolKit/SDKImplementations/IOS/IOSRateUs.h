#pragma once

#include "game/WexoToolKit/Runtime/Core/RateUs/IRateUs.h"

namespace game {

// The iOS review request; absent from this build, so nothing is shown.
class IOSRateUs : public IRateUs {
public:
    void ShowRateUS() override {}
};

} // namespace game
