#pragma once

#include "game/WexoToolKit/Runtime/Core/RateUs/IRateUs.h"

namespace game {

// The Play store's review flow; absent from this build, so nothing is shown.
class GooglePlayRateUs : public IRateUs {
public:
    void ShowRateUS() override {}
};

} // namespace game
