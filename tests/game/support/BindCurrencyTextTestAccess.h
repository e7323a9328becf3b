#pragma once

#include "game/Scripts/Systems/CurrencySystem/BindCurrencyText.h"

namespace game {

// What tests set on a currency counter in place of a builder.
struct BindCurrencyTextTestAccess {
    static void SetAnimationDuration(BindCurrencyText& counter, float value) { counter._animationDuration = value; }
    static void SetAnimationDelay(BindCurrencyText& counter, float value) { counter._animationDelay = value; }
};

} // namespace game
