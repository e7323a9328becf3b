/*
 * Gathers the placement names handed to the ad manager when an ad is requested.
 */
#pragma once

namespace game {

// The interface module's ad placements.
struct AdPlacementIDs {
    static constexpr const char* SkipLevel = "VALUE";
    // RouletteManager::AD_PLACEMENT holds the same text as a separate constant, so a change here
    // must be made there too.
    static constexpr const char* RouletteReward = "result_roulette_reward";
    static constexpr const char* ShopGetCoins = "shop_coins";
    static constexpr const char* LocationReward = "double_location_reward";
    static constexpr const char* Revive = "revive";
    static constexpr const char* LobbyCoins = "lobby_coins";
    static constexpr const char* LevelComplete = "level_complete";
    static constexpr const char* LevelFail = "level_fail";
    static constexpr const char* LobbyPopUp = "lobby_popup";
};

} // namespace game
