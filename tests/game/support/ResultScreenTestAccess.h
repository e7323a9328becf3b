#pragma once

#include "game/Scripts/UI/Result/ResultScreen.h"

namespace game {

// What tests read of the result screen a builder wired.
struct ResultScreenTestAccess {
    static const engine::Ref<engine::Text>& BoostedRewardText(const ResultScreen& screen) { return screen._boostedRewardText; }
};

} // namespace game
