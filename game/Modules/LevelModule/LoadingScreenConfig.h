#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/AssetReader.h"
#include "engine/math/Color.h"

namespace engine {
class IntVariable;
}

namespace game {

class AssetState;
class LevelStartedEvent;

// The tuning of the "Infrastructure/LoadingScreen" template.
class LoadingScreenConfig : public engine::Asset {
public:
    AssetState* loadingState = nullptr;
    float fadeDuration = 2.0f;
    engine::Color backgroundColor{0.06f, 0.16f, 0.2f, 1.0f};
    engine::Color fadeColor{0.01f, 0.01f, 0.02f, 1.0f};

    void Deserialize(const engine::AssetReader& reader) override;
};

// The states and the level index of the "Infrastructure/LevelController" template.
class LevelControllerConfig : public engine::Asset {
public:
    engine::IntVariable* currentLevelIndex = nullptr;
    AssetState* mainMenuState = nullptr;
    AssetState* levelState = nullptr;
    AssetState* bossLevelState = nullptr;
    LevelStartedEvent* levelStartedEvent = nullptr;

    void Deserialize(const engine::AssetReader& reader) override;
};

// Registers the level module's templates.
void RegisterLevelModulePrefabs();

} // namespace game
