#pragma once

#include "game/Modules/UIModule/Scripts/Screens/LoseScreen.h"

#include <utility>

namespace game {

// What tests set on the sample lose screen in place of a builder, and what they read of the wiring.
struct LoseScreenTestAccess {
    static void SetRetryBtn(LoseScreen& screen, engine::Ref<ScaleAnimation> value) { screen._retryBtn = std::move(value); }
    static void SetRetryLevelDelegate(LoseScreen& screen, std::function<void()> value) { screen._retryLevelDelegate = std::move(value); }
    static void SetSkipLevelDelegate(LoseScreen& screen, std::function<void()> value) { screen._skipLevelDelegate = std::move(value); }
    static const engine::Ref<ScaleAnimation>& RetryBtn(const LoseScreen& screen) { return screen._retryBtn; }
};

} // namespace game
