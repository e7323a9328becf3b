/*
 * Loads the road's locations and answers questions about the current one: which it is, its
 * environment, its boss score and how far the player has got. The answers are worked out at each
 * call from two referenced variables, the location index and the round counter, so they follow
 * those variables without any refresh. Only the progress override is kept as state, and it takes
 * precedence until it is reset. Locations clamp the index while environments wrap it, so the two
 * lists may differ in length.
 */
#include "game/Scripts/Configs/Locations/LocationCollection.h"

#include "game/Scripts/Configs/Locations/EnvironmentConfig.h"
#include "game/Scripts/Configs/Locations/LocationConfig.h"
#include "game/Scripts/Core/Boss/BossConfig.h"
#include "game/Scripts/Core/Gameplay/Evolutions/EvolutionProduct.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/SnakeManagerProcessorConfig.h"

#include "engine/assets/AssetReader.h"
#include "engine/log/Log.h"
#include "engine/signals/Variable.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

void LocationConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("locationName", locationName);
    reader.Read("timer", timer);
    reader.Read("roundToComplete", roundToComplete);
    reader.Read("minSoftCap", minSoftCap);
    reader.ReadRef("bossConfig", bossConfig);
    reader.Read("snakesManagerProcessorConfigs", snakesManagerProcessorConfigs);
    reader.Read("locationRewards", locationRewards);
    if (timer <= 0) reader.Fail("timer", "must be at least 1 second");
    // Completion counts the entries reached by the best score as the first ones of the road.
    for (std::size_t i = 1; i < locationRewards.size(); ++i) {
        // Equal neighbours are accepted: levels 60, 60, 120 load, while 60, 50 fails. The loop
        // stops at the first bad pair, so the failure is reported once.
        if (locationRewards[i].level < locationRewards[i - 1].level) {
            reader.Fail("locationRewards", "must be in ascending order of level");
            break;
        }
    }
}

LocationConfig* LocationCollection::GetCurrentLocation() const {
    if (!currentLocationIndex) {
        engine::Log::Error("[LocationCollection] {0} has no currentLocationIndex; no current location", name());
        return nullptr;
    }
    return GetLocation(currentLocationIndex->Value());
}

LocationConfig* LocationCollection::GetLocation(int index) const {
    if (locations.empty()) {
        engine::Log::Error("[LocationCollection] {0} lists no location", name());
        return nullptr;
    }
    const int last = static_cast<int>(locations.size()) - 1;
    // With three locations, index -1 gives entry 0 and index 7 gives entry 2. The empty check
    // above must come first, as last would otherwise be -1 and the clamp range invalid.
    return locations[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

EnvironmentConfig* LocationCollection::GetEnvironmentConfig() const {
    if (!currentLocationIndex) {
        engine::Log::Error("[LocationCollection] {0} has no currentLocationIndex; no environment", name());
        return nullptr;
    }
    if (environmentConfigs.empty()) {
        engine::Log::Error("[LocationCollection] {0} lists no environment", name());
        return nullptr;
    }
    // A negative index cycles from the end rather than reading before the list.
    const int count = static_cast<int>(environmentConfigs.size());
    // With three environments, index 4 gives 1, and index -1 gives -1 + 3 = 2, because the C++
    // remainder keeps the sign of the dividend.
    const int index = ((currentLocationIndex->Value() % count) + count) % count;
    return environmentConfigs[static_cast<std::size_t>(index)];
}

int LocationCollection::BoughtEvolutionProducts() const {
    // Null entries in the list are skipped and do not count.
    return static_cast<int>(std::count_if(evolutionProducts.begin(), evolutionProducts.end(),
                                          [](const EvolutionProduct* product) { return product && product->IsEquipped(); }));
}

float LocationCollection::ComputedProgress() const {
    const LocationConfig* location = GetCurrentLocation();
    if (!location || !roundCounter) return 0.0f;
    // The lower bound of 1 avoids dividing by zero for a location of a single round. With
    // roundToComplete 3, the counter at 2 and one product bought, the progress is (2 - 1 + 1) / 2
    // = 1.
    const int rounds = std::max(location->roundToComplete - 1, 1);
    return static_cast<float>(roundCounter->Value() - 1 + BoughtEvolutionProducts()) / static_cast<float>(rounds);
}

float LocationCollection::GetLocationProgress() const {
    if (overrideProgress) return overrideProgressValue;
    return ComputedProgress();
}

int LocationConfig::BossNutritionScore() const { return bossConfig ? bossConfig->nutritionScore : 0; }

int LocationCollection::BossNutritionScore() const {
    const LocationConfig* location = GetCurrentLocation();
    return location ? location->BossNutritionScore() : 0;
}

void LocationCollection::OverrideProgress(float progress) {
    // The comparison is with the computed progress, not with an override already set. At a
    // computed 0.5, an override of 0.9 can be replaced by 0.6, but 0.4 is ignored and 0.9 stays.
    if (progress < ComputedProgress()) return;
    overrideProgress = true;
    overrideProgressValue = progress;
}

void LocationCollection::ResetProgress() {
    overrideProgress = false;
    overrideProgressValue = 0.0f;
}

std::string LocationCollection::SoftCapsText() const {
    const int bought = BoughtEvolutionProducts();
    std::string text;
    for (const LocationConfig* location : locations) {
        if (!location) continue;
        const int boss = location->bossConfig ? location->bossConfig->nutritionScore : 0;
        const float steps = static_cast<float>(std::max(location->roundToComplete - 1 - bought, 1));
        for (int round = 1; round <= location->roundToComplete; ++round) {
            // The cap grows linearly from minSoftCap in round 1. With a minimum of 50, a boss
            // score of 250, three rounds and nothing bought, steps is 2 and the caps are 50, 150
            // and 250.
            const float cap = static_cast<float>(location->minSoftCap) +
                              static_cast<float>(round - 1) / steps * static_cast<float>(boss - location->minSoftCap);
            text += fmt::format("Round {0}, Soft Cap: {1:.1f}\n", round, cap);
        }
    }
    return text;
}

void LocationCollection::PrintSoftCaps() const {
    engine::Log::Info("=== SOFT CAPS FOR ALL LOCATIONS ===");
    engine::Log::Info("{0}", SoftCapsText());
    engine::Log::Info("=== END SOFT CAPS ===");
}

void LocationCollection::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("evolutionProducts", evolutionProducts);
    reader.Read("locations", locations);
    reader.Read("environmentConfigs", environmentConfigs);
    reader.ReadRef("currentLocationIndex", currentLocationIndex);
    reader.ReadRef("roundCounter", roundCounter);
    // The override is part of the asset's data, so a collection can start with a fixed progress
    // that holds until ResetProgress is called.
    reader.Read("overrideProgress", overrideProgress);
    reader.Read("overrideProgressValue", overrideProgressValue);
}

} // namespace game
