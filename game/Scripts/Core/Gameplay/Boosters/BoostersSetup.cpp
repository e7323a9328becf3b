/*
 * Sets the booster feature up in three separate steps. RegisterBoosters names the asset types and
 * pickup templates, so it has to run before those assets are loaded. BindBoosters puts the
 * configs, the factory and the booster classes into a container. AddPickupProcessors equips a
 * snake object and copies its tuning from an asset; this must happen before the processor's
 * Initialize, which subscribes to the request event only if it is already linked.
 */
#include "game/Scripts/Core/Gameplay/Boosters/BoostersSetup.h"

#include "game/Components/AbstractFactory/Implementations/ContainerAbstractFactory.h"
#include "game/Components/Updater/IUpdater.h"
#include "game/Scripts/Core/Gameplay/Boosters/BaseBooster.h"
#include "game/Scripts/Core/Gameplay/Boosters/BoostersProcessor.h"
#include "game/Scripts/Core/Gameplay/Boosters/SnakeBoosterConfig.h"
#include "game/Scripts/Core/Gameplay/Collectables/CurrenciesProcessor.h"
#include "game/Scripts/Core/Gameplay/Pickups/BoosterCollectable.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeLayers.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeTemplates.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Prefab.h"

namespace game {

namespace {

constexpr const char* INSTALLER_PATH = "Gameplay/Snake/Boosters/BoostersInstaller";
constexpr const char* PROCESSOR_PATH = "Gameplay/Snake/Boosters/BoostersProcessor";

// The tuning of every snake's boosters processor.
//   {"$type": "BoostersProcessorConfig", "groundBoosterDuration": 5,
//    "boosterRequestEvent": {"$ref": "..."}, "boosterCollectSoundDatas": [{"boosterType": "Speed", "soundClipType": "Speed"}]}
class BoostersProcessorConfig : public engine::Asset {
public:
    float groundBoosterDuration = 5.0f;
    BoosterRequestEvent* boosterRequestEvent = nullptr;
    std::vector<BoosterCollectSoundData> boosterCollectSoundDatas;

    void Deserialize(const engine::AssetReader& reader) override {
        engine::Asset::Deserialize(reader);
        reader.Read("groundBoosterDuration", groundBoosterDuration);
        reader.ReadRef("boosterRequestEvent", boosterRequestEvent);
        reader.Read("boosterCollectSoundDatas", boosterCollectSoundDatas);
        // 0 is accepted: TryActivateBooster passes it on and RunLength then uses the booster
        // config's own duration, so a pickup gives the same run as a request.
        if (groundBoosterDuration < 0.0f) reader.Fail("groundBoosterDuration", "must not be negative");
    }
};

// A glowing ball a little above the ground, coloured by its booster.
engine::GameObject* BuildPickup(engine::Transform* parent, const char* name, BoosterType type, engine::Color color) {
    engine::GameObject* root = engine::GameObject::Create(name, parent);
    root->SetLayer(SnakeLayers::FOOD);
    // The collider is on the root, outside the Scale node, so resizing that node changes the look
    // of the pickup but not its 0.8 radius.
    root->AddComponent<engine::SphereCollider>()->SetRadius(0.8f);
    auto* pickup = root->AddComponent<BoosterCollectable>();
    pickup->boosterType = type;
    // A node between root and model, so a scale set on it multiplies the model's own 0.9 size and
    // 0.7 height. At 0.5 the ball is drawn at 0.45 and sits 0.35 up, shrinking toward the root's
    // position.
    engine::GameObject* scale = engine::GameObject::Create("Scale", root->transform());
    scale->SetLayer(SnakeLayers::FOOD);
    pickup->scaleTransform = scale->transform();
    engine::GameObject* model = engine::GameObject::Create("Model", scale->transform());
    model->SetLayer(SnakeLayers::FOOD);
    model->transform()->SetLocalPosition({0.0f, 0.7f, 0.0f});
    model->transform()->SetLocalScale(engine::Vector3::one() * 0.9f);
    auto* renderer = model->AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(SnakeTemplates::SharedSphere());
    renderer->SetMaterial(SnakeTemplates::SharedMaterial());
    renderer->SetColor("_BaseColor", color);
    renderer->SetFloat("_Emission", 0.4f);
    return root;
}

} // namespace

void RegisterBoosters() {
    using engine::AssetRegistry;
    // These names are what an asset gives as its "$type", so renaming one here means changing the
    // assets that use it.
    AssetRegistry::RegisterType<MagnetSnakeBoosterConfig>("MagnetSnakeBoosterConfig");
    AssetRegistry::RegisterType<SpeedSnakeBoosterConfig>("SpeedSnakeBoosterConfig");
    AssetRegistry::RegisterType<LevelSnakeBoosterConfig>("LevelSnakeBoosterConfig");
    AssetRegistry::RegisterType<BoostersCollection>("BoostersCollection");
    AssetRegistry::RegisterType<BoostersInstaller>("BoostersInstaller");
    AssetRegistry::RegisterType<BoosterRequestEvent>("BoosterRequestEvent");
    AssetRegistry::RegisterType<BoostersProcessorConfig>("BoostersProcessorConfig");
    engine::Prefab::Register("Gameplay/Collectables/MagnetPickup", [](engine::Transform* parent) {
        return BuildPickup(parent, "MagnetPickup", BoosterType::Magnet, {0.85f, 0.2f, 0.25f, 1.0f});
    });
    engine::Prefab::Register("Gameplay/Collectables/SpeedPickup", [](engine::Transform* parent) {
        return BuildPickup(parent, "SpeedPickup", BoosterType::Speed, {0.2f, 0.6f, 1.0f, 1.0f});
    });
    engine::Prefab::Register("Gameplay/Collectables/LevelPickup", [](engine::Transform* parent) {
        return BuildPickup(parent, "LevelPickup", BoosterType::Level, {0.65f, 0.3f, 0.95f, 1.0f});
    });
}

void BindBoosters(engine::DiContainer& container) {
    // With no collection from either source, boosters are still made but have no config: a request
    // then gives a run of 0 seconds, while a pickup still uses groundBoosterDuration.
    if (!container.HasBinding<BoostersCollection>() && engine::AssetRegistry::Exists(INSTALLER_PATH)) {
        if (auto* installer = engine::AssetRegistry::Load<BoostersInstaller>(INSTALLER_PATH)) container.Install(*installer);
    }
    container.Bind<IAbstractFactory<BaseBooster, BoosterType>>()
        .To<ContainerAbstractFactory<BaseBooster, BoosterType>>()
        .FromConstructor<engine::DiContainer*>()
        .AsSingle();
    // The id is the type the factory is asked for, so a new BoosterType needs a binding here as
    // well as a slot in BoostersProcessor. Transient matters because a booster holds the time left
    // and the snake it acts on; a shared instance would mix up snakes.
    container.Bind<BaseBooster>().To<MagnetBooster>().WithId(BoosterType::Magnet).AsTransient();
    container.Bind<BaseBooster>().To<SpeedBooster>().WithId(BoosterType::Speed).AsTransient();
    container.Bind<BaseBooster>().To<LevelBooster>().WithId(BoosterType::Level).AsTransient();
}

void AddPickupProcessors(engine::GameObject* snake, bool isPlayer) {
    if (!snake) return;
    if (!snake->GetComponent<CurrenciesProcessor>()) snake->AddComponent<CurrenciesProcessor>();
    // A boosters processor that is already there keeps its tuning; nothing below is applied to it
    // again.
    if (snake->GetComponent<BoostersProcessor>()) return;
    auto* boosters = snake->AddComponent<BoostersProcessor>();
    // Without the asset the new processor keeps its defaults: 5 seconds for a pickup, no sounds
    // and no request event.
    if (!engine::AssetRegistry::Exists(PROCESSOR_PATH)) return;
    const auto* config = engine::AssetRegistry::Load<BoostersProcessorConfig>(PROCESSOR_PATH);
    if (!config) return;
    boosters->groundBoosterDuration = config->groundBoosterDuration;
    boosters->boosterCollectSoundDatas = config->boosterCollectSoundDatas;
    // Other snakes keep a null event, so Initialize subscribes nothing for them and a view request
    // does not start their boosters.
    if (isPlayer) boosters->boosterRequestEvent = config->boosterRequestEvent;
}

} // namespace game
