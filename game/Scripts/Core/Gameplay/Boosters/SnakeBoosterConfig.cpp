/*
 * Loads the booster configs from assets and makes them available to the boosters. Each Deserialize
 * runs its base's first and then reads its own fields. BoostersInstaller binds the collection in
 * the container, and BaseBooster::Construct looks its config up there by type.
 */
#include "game/Scripts/Core/Gameplay/Boosters/SnakeBoosterConfig.h"

#include "engine/assets/AssetReader.h"
#include "engine/di/DiContainer.h"

namespace game {

void SnakeBoosterConfig::Deserialize(const engine::AssetReader& reader) {
    CollectableSpawnConfig::Deserialize(reader);
    reader.Read("boosterType", boosterType);
    reader.Read("boosterTitle", boosterTitle);
    reader.Read("adPlacementId", adPlacementId);
    reader.Read("boosterIcon", boosterIcon);
    reader.Read("duration", duration);
    // 0 is allowed; a run of that length ends on the first round update after it starts.
    if (duration < 0.0f) reader.Fail("duration", "must not be negative");
}

void MagnetSnakeBoosterConfig::Deserialize(const engine::AssetReader& reader) {
    SnakeBoosterConfig::Deserialize(reader);
    reader.Read("modifier", modifier);
    // Written as a negation so that a NaN is rejected too, which a plain test for 0 or less would
    // let through.
    if (!(modifier > 0.0f)) reader.Fail("modifier", "must be above 0: it sizes the eating trigger");
}

void LevelSnakeBoosterConfig::Deserialize(const engine::AssetReader& reader) {
    SnakeBoosterConfig::Deserialize(reader);
    reader.Read("additionalLevelsCount", additionalLevelsCount);
}

SnakeBoosterConfig* BoostersCollection::GetBoosterConfig(BoosterType type) const {
    for (SnakeBoosterConfig* config : boosters) {
        // The first config of a type wins and null entries are skipped. A type without a config
        // gives null, which RunLength counts as 0 seconds.
        if (config && config->boosterType == type) return config;
    }
    return nullptr;
}

void BoostersCollection::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("boosters", boosters);
}

void BoostersInstaller::InstallBindings(engine::DiContainer& container) {
    if (boostersCollection) container.Bind<BoostersCollection>().FromInstance(boostersCollection);
}

void BoostersInstaller::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.ReadRef("boostersCollection", boostersCollection);
}

} // namespace game
