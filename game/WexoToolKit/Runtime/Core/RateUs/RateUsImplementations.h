#pragma once

#include "game/WexoToolKit/Runtime/Core/RateUs/IRateUs.h"

namespace game {

// The start-up placeholder of the platform review: only noted.
class NoInternetRateUs : public IRateUs {
public:
    void ShowRateUS() override;
};

// This edition's platform review: does nothing.
class DummyRateUs : public IRateUs {
public:
    void ShowRateUS() override {}
};

} // namespace game
