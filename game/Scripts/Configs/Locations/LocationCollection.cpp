#include "game/Scripts/Configs/Locations/LocationCollection.h"

#include "game/Scripts/Configs/Locations/EnvironmentConfig.h"
#include "game/Scripts/Configs/Locations/LocationConfig.h"
#include "game/Scripts/Core/Boss/BossConfig.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/SnakeManagerProcessorConfig.h"

#include "engine/assets/AssetReader.h"
#include "engine/log/Log.h"
#include "engine/signals/Variable.h"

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
    if (timer <= 0) reader.Fail("timer", "must be at least 1 second");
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
    return locations[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

float LocationCollection::GetLocationProgress() const { return overrideProgress ? overrideProgressValue : ComputedProgress(); }

float LocationCollection::ComputedProgress() const {
    const LocationConfig* location = GetCurrentLocation();
    if (!location || !roundCounter) return 0.0f;
    const int rounds = std::max(location->roundToComplete - 1, 1);
    return static_cast<float>(roundCounter->Value() - 1) / static_cast<float>(rounds);
}

void LocationCollection::OverrideProgress(float progress) {
    if (progress < ComputedProgress()) return;
    overrideProgress = true;
    overrideProgressValue = progress;
}

void LocationCollection::ResetProgress() {
    overrideProgress = false;
    overrideProgressValue = 0.0f;
}

EnvironmentConfig* LocationCollection::GetEnvironmentConfig() const {
    if (!currentLocationIndex) {
        engine::Log::Error("[LocationCollection] {0} has no currentLocationIndex; no environment", name());
        return nullptr;
    }
    if (environments.empty()) {
        engine::Log::Error("[LocationCollection] {0} lists no environment", name());
        return nullptr;
    }
    // A negative index cycles from the end rather than reading before the list.
    const int count = static_cast<int>(environments.size());
    const int index = ((currentLocationIndex->Value() % count) + count) % count;
    return environments[static_cast<std::size_t>(index)];
}

void LocationCollection::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("locations", locations);
    reader.Read("environments", environments);
    reader.ReadRef("currentLocationIndex", currentLocationIndex);
    reader.ReadRef("roundCounter", roundCounter);
}

} // namespace game
