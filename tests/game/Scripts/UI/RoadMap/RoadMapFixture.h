/*
 * Builds a location with its rewards and boss in memory, so that road map tests can choose levels
 * and payments without a location asset. The location points at the boss stored beside it, and the
 * rewards point at the shared currencies, so the object has to outlive the road map's use of it.
 */
#pragma once

#include "game/support/EngineFixture.h"

#include "game/Scripts/Configs/Locations/LocationConfig.h"
#include "game/Scripts/Configs/Locations/LocationRewardsProgressionVariable.h"
#include "game/Scripts/Core/Boss/BossConfig.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"

#include "engine/assets/AssetRegistry.h"

#include <memory>
#include <vector>

namespace roadmaptest {

// A location built in the test: entries at the given levels, each paying `coins` coins (0: none)
// and `gems` gems, the last one standing for a boss at the last level.
struct TestLocation {
    struct Entry {
        int level;
        int coins;
        int gems = 0;
    };

    game::BossConfig boss;
    game::LocationConfig location;

    TestLocation(const std::vector<Entry>& entries, const char* name = "Meadow") {
        auto* coins = engine::AssetRegistry::Load<game::Currency>("Currency/Coins");
        auto* gems = engine::AssetRegistry::Load<game::Currency>("Currency/Gems");
        location.locationName = name;
        // Points into this same object, so a copied TestLocation would still refer to the boss of
        // the first one.
        location.bossConfig = &boss;
        for (const Entry& e : entries) {
            game::LocationRewardConfig entry;
            entry.level = e.level;
            entry.notReceivedIcon = "Star";
            entry.receivedIcon = "Check";
            if (e.coins) entry.currencyRewards.push_back(std::make_shared<game::CurrencyRewardData>(coins, e.coins, std::nullopt, "", game::FxEnum::None));
            if (e.gems) entry.currencyRewards.push_back(std::make_shared<game::CurrencyRewardData>(gems, e.gems, std::nullopt, "", game::FxEnum::None));
            location.locationRewards.push_back(entry);
        }
        // With entries at 10, 20 and 30 the boss score is 30, and with no entries it is 0.
        boss.nutritionScore = entries.empty() ? 0 : entries.back().level;
    }

    // The address holds as long as locationRewards is not changed, and tests compare it with the
    // pointers in the map's reward list.
    const game::LocationRewardConfig* At(std::size_t index) const { return &location.locationRewards[index]; }
};

} // namespace roadmaptest
