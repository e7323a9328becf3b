/*
 * Makes the asset types of the bot system known to the registry and assembles the system in a game
 * scene. Assembly creates the manager on an object of its own, loads its configuration and the two
 * processor assets, and puts an installer on the scene context that carries them to the container.
 * The installer only holds pointers, so its fields must be filled before its bindings are
 * installed.
 */
#include "game/Scripts/Core/Gameplay/SnakesManager/SnakesManagerSetup.h"

#include "game/Scripts/Core/Gameplay/SnakesManager/AlphaSnakesProcessor.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/AlphaSnakesProcessorConfig.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/LightSnakesProcessor.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/LightSnakesProcessorConfig.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/SnakesManager.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/SnakesManagerInstaller.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace game {

namespace {

template <typename T>
T* LoadIfThere(const char* path) {
    // A missing file is named by the registry, which tells a loading level of it.
    return engine::AssetRegistry::Load<T>(path);
}

} // namespace

void RegisterSnakesManager() {
    using engine::AssetRegistry;
    // The names are plain strings, so renaming a class does not change the name the registry knows
    // it by. Only concrete types are listed; the processor base has a pure virtual Initialize and
    // cannot be created.
    AssetRegistry::RegisterType<SnakesManagerConfig>("SnakesManagerConfig");
    AssetRegistry::RegisterType<AlphaSnakesProcessor>("AlphaSnakesProcessor");
    AssetRegistry::RegisterType<LightSnakesProcessor>("LightSnakesProcessor");
    AssetRegistry::RegisterType<AlphaSnakesProcessorConfig>("AlphaSnakesProcessorConfig");
    AssetRegistry::RegisterType<LightSnakesProcessorConfig>("LightSnakesProcessorConfig");
    AssetRegistry::RegisterType<LightSnakesRoundDynamicConfig>("LightSnakesRoundDynamicConfig");
    AssetRegistry::RegisterType<LightSnakesLocationDynamicConfig>("LightSnakesLocationDynamicConfig");
}

SnakesManager* AddSnakesManagerToGameScene(engine::GameObject* sceneContext, SnakeSpawner* spawner) {
    // Checked before anything is created, so a failed call leaves no manager object behind.
    if (!sceneContext) {
        engine::Log::Error("[SnakesManagerSetup] No scene context; the scene has no snakes manager");
        return nullptr;
    }
    auto* manager = engine::GameObject::Create("SnakesManager")->AddComponent<SnakesManager>();
    manager->config = LoadIfThere<SnakesManagerConfig>("Gameplay/SnakesManager/SnakesManager");
    // Added to the context's own object, unlike the manager, which gets a new one.
    auto* installer = sceneContext->AddComponent<SnakesManagerInstaller>();
    installer->snakesManager = manager;
    installer->alphaSnakesProcessor = LoadIfThere<AlphaSnakesProcessor>("Gameplay/SnakesManager/Processors/AlphaSnakesProcessor");
    installer->lightSnakesProcessor = LoadIfThere<LightSnakesProcessor>("Gameplay/SnakesManager/Processors/LightSnakesProcessor");
    // Passed on as given; with a null spawner the installer simply leaves that binding out.
    installer->snakeSpawner = spawner;
    return manager;
}

} // namespace game
