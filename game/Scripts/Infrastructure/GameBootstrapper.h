#pragma once

#include "engine/core/Component.h"
#include "engine/signals/Signal.h"

namespace engine {
class DiContainer;
}

namespace game {

class AssetState;
class LevelController;
class SceneLoadManager;
class StateMachineService;

// The boot object: creates the game's state machine, enters the boot state, starts the service
// toolkit and, once it has started, replaces the boot scene by the persistent scene and the lobby.
class GameBootstrapper : public engine::Component {
public:
    static constexpr const char* StatesPath = "Infrastructure/StateTransitionHolder";
    static constexpr const char* MainMenuStateName = "MainMenuState";

    AssetState* BootState = nullptr;

    void Construct(SceneLoadManager* sceneLoadManager, StateMachineService* stateMachineService, LevelController* levelController);
    void InjectDependencies(engine::DiContainer& container) override;

protected:
    void Awake() override { Initialize(); }
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

    virtual void Initialize();
    virtual void LoadPersistantScene(std::function<void()> onLoaded);
    virtual void PreloadCurrentLevel();
    virtual void OnToolKitInitialized();

private:
    SceneLoadManager* _sceneLoadManager = nullptr;
    LevelController* _levelController = nullptr;
    StateMachineService* _stateMachineService = nullptr;
    engine::SubscriptionToken _initializedToken = 0;
};

} // namespace game
