#pragma once

#include "game/Scripts/Core/Gameplay/Boosters/BoosterType.h"
#include "game/Scripts/Core/Gameplay/Collectables/CollectableSpawnConfig.h"

#include "engine/di/Installer.h"
#include "engine/signals/GameEvent.h"

#include <string>
#include <vector>

namespace game {

// One booster's tuning, which is also the spawn config of its pickup (the spawner's defaults
// apply). `duration` is the run of a booster asked for by the boosters view.
//   {"$type": "MagnetSnakeBoosterConfig", "boosterType": "Magnet", "boosterTitle": "Magnet",
//    "adPlacementId": "booster_magnet", "boosterIcon": "Boosters/Magnet", "duration": 10, ...}
class SnakeBoosterConfig : public CollectableSpawnConfig {
public:
    BoosterType boosterType = BoosterType::Unknown;
    std::string boosterTitle;
    std::string adPlacementId;
    // The sprite's name.
    std::string boosterIcon;
    float duration = 0.0f;

    void Deserialize(const engine::AssetReader& reader) override;
};

// The Magnet booster: the eating trigger's size factor while it runs.
class MagnetSnakeBoosterConfig : public SnakeBoosterConfig {
public:
    float modifier = 1.0f;
    void Deserialize(const engine::AssetReader& reader) override;
};

// The Speed booster: its factor lives in the Booster speed calculator's config.
class SpeedSnakeBoosterConfig : public SnakeBoosterConfig {};

// The Level booster: a flat bonus to the snake's score while it runs.
class LevelSnakeBoosterConfig : public SnakeBoosterConfig {
public:
    int additionalLevelsCount = 0;
    void Deserialize(const engine::AssetReader& reader) override;
};

// Every booster config the game knows.
//   {"$type": "BoostersCollection", "boosters": [{"$ref": "Gameplay/Snake/Boosters/Magnet"}, ...]}
class BoostersCollection : public engine::Asset {
public:
    std::vector<SnakeBoosterConfig*> boosters;

    // The first config of that type, or null.
    SnakeBoosterConfig* GetBoosterConfig(BoosterType type) const;
    void Deserialize(const engine::AssetReader& reader) override;
};

// Binds BoostersCollection to its asset, one shared instance.
//   {"$type": "BoostersInstaller", "boostersCollection": {"$ref": "Gameplay/Snake/Boosters/BoostersCollection"}}
class BoostersInstaller : public engine::Asset, public engine::Installer {
public:
    BoostersCollection* boostersCollection = nullptr;
    void InstallBindings(engine::DiContainer& container) override;
    void Deserialize(const engine::AssetReader& reader) override;
};

// The in-game boosters view's request for a booster (after its rewarded ad).
struct BoosterRequestEventData {
    BoosterType boosterType = BoosterType::Unknown;
};

// Raised with the requested booster ({"$type": "BoosterRequestEvent"}).
class BoosterRequestEvent : public engine::GameEvent<const BoosterRequestEventData&> {
public:
    // Raises a request for that type.
    void Request(BoosterType type) const { Raise(BoosterRequestEventData{type}); }
};

} // namespace game
