#pragma once

#include "game/Scripts/Infrastructure/IService.h"

#include "engine/core/Component.h"

#include <functional>

namespace engine {
class DiContainer;
class IntVariable;
} // namespace engine

namespace game {

class AssetState;
class ILoadingScreen;
class SceneLoadManager;

// The game's door for changing scenes: loads the lobby, the level scene or the boss scene and
// then enters the matching state.
class LevelController : public engine::Component, public IModule {
public:
    using Callback = std::function<void()>;
    static constexpr const char* LevelControllerPath = "Infrastructure/LevelController";

    engine::IntVariable* _currentLevelIndex = nullptr;
    AssetState* mainMenuState = nullptr;
    AssetState* levelState = nullptr;
    AssetState* bossLevelState = nullptr;

    // Instantiates "Infrastructure/LevelController" and binds its component (made when first asked for).
    static void InitializeModule(engine::DiContainer& container);

    void Construct(SceneLoadManager* sceneLoadManager, ILoadingScreen* loadingScreen);
    void InjectDependencies(engine::DiContainer& container) override;

    void LoadLobby(bool showLoading, Callback loaded);
    void LoadBossLevel(bool showLoading, Callback loaded);
    void LoadLevel(int levelIndex, bool showLoading, Callback loaded);
    void LoadCurrentLevel(bool showLoading, Callback loaded);
    void LoadNextLevel(bool showLoading, Callback loaded);
    void SetNextLevelIndex();

protected:
    bool WantsUpdate() const override { return false; }

private:
    ILoadingScreen* _loadingScreen = nullptr;
    SceneLoadManager* _sceneLoadManager = nullptr;
};

} // namespace game
