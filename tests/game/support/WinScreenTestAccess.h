#pragma once

#include "game/Modules/UIModule/Scripts/Screens/WinScreen.h"

#include <utility>

namespace game {

// What tests set on the sample win screen in place of a builder, and what they read of the wiring.
struct WinScreenTestAccess {
    static void SetCurrency(WinScreen& screen, Currency* value) { screen._currency = value; }
    static void SetCurrencyFxSpawnDelay(WinScreen& screen, float value) { screen._currencyFxSpawnDelay = value; }
    static void SetLevelRewardText(WinScreen& screen, engine::Ref<engine::Text> value) { screen._levelRewardText = std::move(value); }
    static void SetRouletteManager(WinScreen& screen, engine::Ref<RouletteManager> value) { screen._rouletteManager = std::move(value); }
    static void SetNextLeleDelegate(WinScreen& screen, std::function<void()> value) { screen._nextLeleDelegate = std::move(value); }
    static const engine::Ref<engine::Text>& LevelRewardText(const WinScreen& screen) { return screen._levelRewardText; }
};

} // namespace game
