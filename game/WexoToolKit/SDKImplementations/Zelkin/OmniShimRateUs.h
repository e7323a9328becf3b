#pragma once

#include "game/WexoToolKit/Runtime/Core/RateUs/IRateUs.h"

namespace game {

// The partner wrapper SDK's review request; the wrapper is not connected, so it asks for nothing.
class OmniShimRateUs : public IRateUs {
public:
    OmniShimRateUs();
    void ShowRateUS() override {}
};

} // namespace game
