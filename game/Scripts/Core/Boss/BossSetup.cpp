/*
 * Assembles the boss duel in code: templates for the snake and its parts, and the scene objects
 * that use them. RegisterBoss links template names to the builder functions. AddBossFightToScene
 * then creates the manager, gives it the snake template's name and hands the shared references to
 * an installer on the scene context. The snake in turn holds only the names of its part templates.
 * Builders and scene code read the same BossSceneConfig asset, but the builders can do without it
 * while the scene set-up stops.
 */
#include "game/Scripts/Core/Boss/BossSetup.h"

#include "game/Components/AudioComponent/Core/IAudioPlayer.h"
#include "game/Components/AudioComponent/Core/PlaySoundEvent.h"
#include "game/Components/BattlePass/IPassComponent.h"
#include "game/Scripts/Configs/Locations/LocationCollection.h"
#include "game/Scripts/Configs/SnakeSkinConfig.h"
#include "game/Scripts/Core/Boss/BossConfig.h"
#include "game/Scripts/Core/Boss/BossFightConfig.h"
#include "game/Scripts/Core/Boss/BossFightHead.h"
#include "game/Scripts/Core/Boss/BossFightManager.h"
#include "game/Scripts/Core/Boss/BossFightSnake.h"
#include "game/Scripts/Core/Boss/BossInstaller.h"
#include "game/Scripts/Core/Gameplay/Arena/ArenaSetup.h"
#include "game/Scripts/Core/Gameplay/Camera/FollowCamera.h"
#include "game/Scripts/Core/Gameplay/GameplaySetup.h"
#include "game/Scripts/Core/Gameplay/Head/SnakeTrigger.h"
#include "game/Scripts/Core/Gameplay/Skins/SnakeSkinListener.h"
#include "game/Scripts/Core/Shop/CategoryInstance.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Prefab.h"

namespace game {

void BossSceneConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.ReadRef("bossFightConfig", bossFightConfig);
    reader.ReadRef("locations", locations);
    reader.ReadRef("categoriesInstance", categoriesInstance);
    reader.Read("snakeHeadsHitEffect", snakeHeadsHitEffect);
    reader.Read("partSize", partSize);
    reader.Read("eatingTriggerRadius", eatingTriggerRadius);
    reader.Read("labelHeight", labelHeight);
    reader.Read("labelCharacterSize", labelCharacterSize);
    reader.Read("eatenEffect", eatenEffect);
    reader.Read("randomPartFrequency", randomPartFrequency);
    reader.Read("targetMoveSpeed", targetMoveSpeed);
    reader.Read("accelerationDuration", accelerationDuration);
    reader.Read("decelerationDuration", decelerationDuration);
    reader.ReadRef("playSoundEvent", playSoundEvent);
    reader.Read("eatenSound", eatenSound);
    reader.Read("fieldOfView", fieldOfView);
    // The tests are written as a negated "above zero", so a NaN fails as well as zero or a
    // negative number. One bad axis is enough.
    if (!(partSize.x > 0.0f && partSize.y > 0.0f && partSize.z > 0.0f)) reader.Fail("partSize", "must be above zero on every axis");
    if (!(eatingTriggerRadius > 0.0f)) reader.Fail("eatingTriggerRadius", "must be above zero");
    // Zero is accepted here, unlike for the sizes above; a NaN still fails.
    if (!(accelerationDuration >= 0.0f)) reader.Fail("accelerationDuration", "must not be negative");
    if (!(decelerationDuration >= 0.0f)) reader.Fail("decelerationDuration", "must not be negative");
}

namespace {

// Looks before loading, so an absent asset comes back as a plain null and each caller decides what
// that means: the part builders use default values, BuildSnake leaves the snake's own, and
// AddBossFightToScene gives up.
const BossSceneConfig* SceneConfig() {
    if (!engine::AssetRegistry::Exists(BossTemplates::SceneConfigPath)) return nullptr;
    return engine::AssetRegistry::Load<BossSceneConfig>(BossTemplates::SceneConfigPath);
}

// The position is relative to the parent, so the child follows the parent's later moves, turns and
// scale.
engine::GameObject* MakeChild(const char* name, engine::GameObject* parent, const engine::Vector3& position = {}) {
    engine::GameObject* child = engine::GameObject::Create(name, parent->transform());
    child->transform()->SetLocalPosition(position);
    return child;
}

// Adds what head, middle and tail have in common. Part can be any component with the boxCollider,
// eatenEffect, center and skinListener fields; the caller adds what is special to its part
// afterwards.
template <typename Part>
Part* BuildPart(engine::GameObject* root, SnakeSkinType slot, const BossSceneConfig& config) {
    auto* collider = root->AddComponent<engine::BoxCollider>();
    collider->SetSize(config.partSize);
    auto* part = root->AddComponent<Part>();
    part->boxCollider = collider;
    part->eatenEffect = config.eatenEffect;
    part->center = MakeChild("Center", root)->transform();
    engine::GameObject* model = MakeChild("Model", root);
    // The generated models are one unit long and wide: the holder fits them to the part's box.
    engine::GameObject* fit = MakeChild("Fit", model);
    // The scale sits on this inner holder and not on the root, because the collider on the root
    // already has its size from partSize. With the default height of 0.8, scaling the root too
    // would shrink the box to 0.8 * 0.8 = 0.64 and would also squash the trigger and the label.
    fit->transform()->SetLocalScale(config.partSize);
    auto* listener = model->AddComponent<SnakeSkinListener>();
    listener->_skinType = slot;
    // The listener lives on "Model" but gets "Fit" as its parent, which is what brings the scale
    // above to the model.
    listener->_parent = fit->transform();
    part->skinListener = listener;
    return part;
}

engine::GameObject* BuildHead(engine::Transform* parent) {
    const BossSceneConfig defaults;
    // The reference points either at the loaded asset or at the local defaults, so `defaults` has
    // to stay in scope for as long as `config` is used.
    const BossSceneConfig& config = SceneConfig() ? *SceneConfig() : defaults;
    engine::GameObject* root = engine::GameObject::Create("BossHead", parent);
    // The kinematic body lets the eating trigger report the other snake's boxes.
    root->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    auto* head = BuildPart<BossFightHead>(root, SnakeSkinType::Head, config);
    // Centred on the front face of the part's box. With the default depth of 1 and radius of 0.6
    // the sphere sits at z = 0.5 and reaches from 0.1 behind the head's centre to 1.1 in front of
    // it, before the snake's scale.
    engine::GameObject* triggerObject = MakeChild("EatTrigger", root, {0.0f, 0.0f, config.partSize.z * 0.5f});
    auto* sphere = triggerObject->AddComponent<engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->SetRadius(config.eatingTriggerRadius);
    head->eatingTrigger = triggerObject->AddComponent<SnakeTrigger>();
    engine::GameObject* label = MakeChild("Label", root, {0.0f, config.labelHeight, 0.0f});
    auto* text = label->AddComponent<engine::TextMesh>();
    text->SetCharacterSize(config.labelCharacterSize);
    text->SetAnchor(engine::TextAnchor::MiddleCenter);
    text->SetAlignment(engine::TextAlignment::Center);
    head->nutritionText = text;
    return root;
}

// Middle parts and the tail differ only in object name and skin slot. Unlike the head they get no
// rigidbody, eating trigger or label of their own.
engine::GameObject* BuildBodyPart(const char* name, SnakeSkinType slot, engine::Transform* parent) {
    const BossSceneConfig defaults;
    const BossSceneConfig& config = SceneConfig() ? *SceneConfig() : defaults;
    engine::GameObject* root = engine::GameObject::Create(name, parent);
    BuildPart<BossFightBodyPart>(root, slot, config);
    return root;
}

engine::GameObject* BuildSnake(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create("BossFightSnake", parent);
    auto* snake = root->AddComponent<BossFightSnake>();
    // Only names are stored, so building the snake's root creates no parts. They must match the
    // names RegisterBoss registers, which is why both sides use the same constants.
    snake->headTemplate = BossTemplates::HeadTemplate;
    snake->middleTemplate = BossTemplates::MiddleTemplate;
    snake->tailTemplate = BossTemplates::TailTemplate;
    // Without the asset these fields keep the values BossFightSnake itself starts with, not the
    // defaults of BossSceneConfig.
    if (const BossSceneConfig* config = SceneConfig()) {
        snake->randomPartFrequency = config->randomPartFrequency;
        snake->targetMoveSpeed = config->targetMoveSpeed;
        snake->accelerationDuration = config->accelerationDuration;
        snake->decelerationDuration = config->decelerationDuration;
        snake->playSoundEvent = config->playSoundEvent;
        snake->eatenSound = config->eatenSound;
    }
    return root;
}

} // namespace

void RegisterBoss() {
    engine::AssetRegistry::RegisterType<BossConfig>("BossConfig");
    engine::AssetRegistry::RegisterType<BossFightConfig>("BossFightConfig");
    engine::AssetRegistry::RegisterType<BossSceneConfig>("BossSceneConfig");
    engine::Prefab::Register(BossTemplates::SnakeTemplate, &BuildSnake);
    engine::Prefab::Register(BossTemplates::HeadTemplate, &BuildHead);
    // A registered builder receives nothing but the parent, so the lambdas fix the name and the
    // skin slot for each template.
    engine::Prefab::Register(BossTemplates::MiddleTemplate, [](engine::Transform* parent) { return BuildBodyPart("BossMiddlePart", SnakeSkinType::Body, parent); });
    engine::Prefab::Register(BossTemplates::TailTemplate, [](engine::Transform* parent) { return BuildBodyPart("BossTail", SnakeSkinType::Tail, parent); });
}

BossFightManager* AddBossFightToScene(engine::GameObject* sceneContext) {
    if (!sceneContext) {
        engine::Log::Error("[BossSetup] No scene context; the scene has no duel");
        return nullptr;
    }
    // Checked before anything is created, so a failed call leaves no half-built camera, arena or
    // manager in the scene.
    const BossSceneConfig* config = SceneConfig();
    if (!config) {
        engine::Log::Error("[BossSetup] The asset '{0}' is missing; the scene has no duel", BossTemplates::SceneConfigPath);
        return nullptr;
    }
    AddCameraAndLight();
    // Not null at this point, since the context was checked above. This call also puts the arena's
    // own installer on the same context, ahead of the BossInstaller added below.
    LocationController* locationController = AddArenaToGameScene(sceneContext);

    engine::GameObject* managerObject = engine::GameObject::Create("BossFightManager");
    auto* manager = managerObject->AddComponent<BossFightManager>();
    manager->snakeTemplate = BossTemplates::SnakeTemplate;
    manager->categoriesInstance = config->categoriesInstance;
    manager->snakeHeadsHitEffect = config->snakeHeadsHitEffect;
    engine::GameObject* cameraObject = engine::GameObject::Create("BossFollowCamera", managerObject->transform());
    cameraObject->AddComponent<FollowCameraFraming>();
    auto* follow = cameraObject->AddComponent<FollowCamera>();
    follow->fieldOfView = config->fieldOfView;
    // The camera starts out following the manager's own object, so it has a target before anything
    // else is assigned.
    follow->follow = managerObject->transform();
    manager->virtualCamera = follow;

    // The fields have to be filled before the container runs InstallBindings, which reads them
    // once. A null bossFightConfig does not stop the build here; the installer reports it later.
    auto* installer = sceneContext->AddComponent<BossInstaller>();
    installer->locationController = locationController;
    installer->bossFightConfig = config->bossFightConfig;
    installer->locations = config->locations;
    return manager;
}

} // namespace game
