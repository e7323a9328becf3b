#pragma once

#include "engine/core/Component.h"
#include "engine/di/MonoInstaller.h"

namespace engine {
class DiContainer;
class GameObject;
} // namespace engine

namespace game {

class CollectableScaleControllerConfig;
class FoodRenderingManager;
class FoodSpawner;

// Binds the scene's food services to their assets (not owned): FoodSpawner as itself and
// IFoodSpawner, FoodRenderingManager as itself (a null asset is logged and left unbound); and the
// pickups' services (CollectablesInstaller) with the scale controller's tuning.
class FoodInstaller : public engine::MonoInstaller {
public:
    FoodSpawner* foodSpawner = nullptr;
    FoodRenderingManager* foodRenderingManager = nullptr;
    CollectableScaleControllerConfig* scaleControllerConfig = nullptr;

    void InstallBindings(engine::DiContainer& container) override;
};

// Ties the food assets to one scene: injected after the arena (its object comes later in the
// scene), it runs their Construct with the scene's container; destroyed with the scene, it
// disposes them.
class FoodLifetime : public engine::Component {
public:
    FoodSpawner* foodSpawner = nullptr;
    FoodRenderingManager* foodRenderingManager = nullptr;

    void InjectDependencies(engine::DiContainer& container) override;

protected:
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }
};

// Registers the food asset types and the food piece template (FoodSpawner::FOOD_PIECE_TEMPLATE).
void RegisterFood();
// Adds the food of a game scene from "Gameplay/Food/FoodSpawner" and
// "Gameplay/Food/FoodRenderingManager": the installer on the scene context and the lifetime object.
// Call after the arena is built. Nothing (logged) without a context.
void AddFoodToGameScene(engine::GameObject* sceneContext);

} // namespace game
