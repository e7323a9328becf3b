/*
 * Builds the snake objects in code and registers them as prefabs. BuildSnake puts the logic
 * components on a root, applies the configuration, then adds the head, its trigger variants, the
 * tail, the label and the camera rig, and finally links these to the body and the controller.
 * Head, tail and middle parts share BuildPartVisual, which must run before anything that reads a
 * part's scale transform, model or listeners. Configurations are optional throughout: without one,
 * built-in values or the components' own defaults apply.
 */
#include "game/Scripts/Core/Gameplay/Snake/SnakeTemplates.h"

#include "game/Scripts/Configs/SnakeTemplateConfig.h"
#include "game/Scripts/Core/Gameplay/Boosters/BoostersSetup.h"
#include "game/Scripts/Core/Gameplay/Body/SnakeBodyController.h"
#include "game/Scripts/Core/Gameplay/Camera/FollowCamera.h"
#include "game/Scripts/Core/Gameplay/Camera/SnakeCamera.h"
#include "game/Scripts/Core/Gameplay/UI/SnakeUI.h"
#include "game/Scripts/Core/Gameplay/Body/SnakeBodyPart.h"
#include "game/Scripts/Core/Gameplay/Food/FoodPiece.h"
#include "game/Scripts/Core/Gameplay/Growth/FoodProcessor.h"
#include "game/Scripts/Core/Gameplay/Head/SnakeHead.h"
#include "game/Scripts/Core/Gameplay/Head/SnakeHeadCrownController.h"
#include "game/Scripts/Core/Gameplay/Head/SnakeHeadDamageable.h"
#include "game/Scripts/Core/Gameplay/Head/SnakeTrigger.h"
#include "game/Scripts/Core/Gameplay/Movement/SnakeHeadMovement.h"
#include "game/Scripts/Core/Gameplay/Skins/SnakeModelAnimator.h"
#include "game/Scripts/Core/Gameplay/Skins/SnakeSkinListener.h"
#include "game/Scripts/Core/Shop/CategoryInstance.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeLayers.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/TweenAnimationComponent.h"

namespace game {

namespace {

SnakeTemplateConfig* LoadConfig(const char* path) {
    // A missing or broken file is named by the registry (which tells a loading level of it); the
    // template then uses defaults.
    return engine::AssetRegistry::Load<SnakeTemplateConfig>(path);
}

// The position is local to the parent. The layer is set on every child, so one created without a
// layer lands on layer 0 even under a parent on a snake layer; pass it for anything that must take
// part in the snake's collisions.
engine::GameObject* MakeChild(const char* name, engine::GameObject* parent, const engine::Vector3& position = {}, int layer = 0) {
    engine::GameObject* child = engine::GameObject::Create(name, parent->transform());
    child->transform()->SetLocalPosition(position);
    child->SetLayer(layer);
    return child;
}

// The sphere is centred on the parent, and the SnakeTrigger sits on the same object as its
// collider. The layer decides what it can meet: SNAKE_MOUTH finds food, SNAKE_HEAD finds snake
// parts and walls.
SnakeTrigger* MakeTrigger(const char* name, engine::GameObject* parent, float radius, int layer) {
    engine::GameObject* object = MakeChild(name, parent, {}, layer);
    auto* sphere = object->AddComponent<engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->SetRadius(radius);
    return object->AddComponent<SnakeTrigger>();
}

void ApplyTemplate(SnakeTemplateConfig* config, SnakeController* controller, SnakeHeadMovement* movement, SnakeBodyController* body,
                   FoodProcessor* food) {
    if (!config) {
        // Without a configuration the components keep their own defaults and the linked variables
        // and events are left unset. Only the obstacle mask is filled in, as it has to match the
        // layers the templates use.
        movement->settings.obstacleLayerMask = SnakeLayers::OBSTACLES;
        return;
    }
    controller->settings = config->controller;
    controller->killCountVariable = config->killCountVariable;
    controller->playerDeathEvent = config->playerDeathEvent;
    controller->levelStartedEvent = config->levelStartedEvent;
    movement->settings = config->headMovement;
    movement->speedUpgradeVariable = config->speedUpgradeVariable;
    movement->magnetUpgradeVariable = config->magnetUpgradeVariable;
    body->settings = config->body;
    food->settings = config->food;
    food->scoreModifierCurve = config->scoreModifierCurve;
    food->eatenEvent = config->eatenEvent;
}

// Existence is checked first, so an absent file is an ordinary case that gives null and is not
// reported as a failed load, unlike in LoadConfig.
template <typename T>
const T* LoadOptional(const char* path) {
    return engine::AssetRegistry::Exists(path) ? engine::AssetRegistry::Load<T>(path) : nullptr;
}

} // namespace

// The label: a root above the head whose world rotation the label fixes, and the two texts on it.
void SnakeTemplates::BuildLabel(engine::GameObject* root, engine::GameObject* headObject) {
    const SnakeLabelConfig* config = LoadOptional<SnakeLabelConfig>(SnakeTemplates::LabelConfigPath);
    auto* label = root->AddComponent<SnakeUI>();
    const float height = config ? config->height : 2.2f;
    const float size = config ? config->characterSize : 0.9f;
    engine::GameObject* uiObject = MakeChild("Label", headObject, {0.0f, height, 0.0f});
    // The texts face the game's camera under the root's fixed tilt.
    engine::GameObject* texts = MakeChild("Texts", uiObject);
    // The half turn about Z negates both x and y, so the texts' local up points down within the
    // label. With size 0.9 the level text at y 0.495 ends at -0.495 and the nickname at 0.495,
    // before the root's own rotation.
    texts->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, 180.0f));
    engine::GameObject* level = MakeChild("Level", texts, {0.0f, size * 0.55f, 0.0f});
    auto* levelText = level->AddComponent<engine::TextMesh>();
    levelText->SetCharacterSize(size);
    engine::GameObject* nickname = MakeChild("Nickname", texts, {0.0f, -size * 0.55f, 0.0f});
    auto* nicknameText = nickname->AddComponent<engine::TextMesh>();
    nicknameText->SetCharacterSize(size * 0.7f);
    // The animation sits on the level text's object, so a pulse leaves the nickname at its size.
    auto* pulse = level->AddComponent<engine::TweenAnimationComponent>();
    engine::TweenAnimationSettings pulseSettings;
    if (config) {
        pulseSettings = config->scalingAnimation;
    } else {
        pulseSettings.kind = engine::TweenAnimationKind::PunchScale;
        pulseSettings.endValue = {0.3f, 0.3f, 0.0f};
        pulseSettings.duration = 0.2f;
    }
    // Forced off even when the settings come from the configuration: the label holds the animation
    // and it must not start by itself.
    pulseSettings.autoPlay = false;
    pulse->SetSettings(pulseSettings);
    label->_uiObject = uiObject->transform();
    label->_nutritionText = levelText;
    label->_nicknameText = nicknameText;
    label->scalingAnimation = pulse;
    // Without a configuration these three keep the label's own defaults.
    if (config) {
        label->enableNutritionText = config->enableNutritionText;
        label->dangerColor = config->dangerColor;
        label->scalingDuration = config->scalingDuration;
    }
}

// A follow camera on the snake, looking at its head; with the snake camera, the distance steps.
// The plain follow camera shows the lobby's snake, framed closer than a round's.
void SnakeTemplates::BuildCameraRig(engine::GameObject* root, engine::GameObject* headObject, SnakeHeadMovement* movement, CameraRig rig) {
    if (rig == SnakeTemplates::CameraRig::None) return;
    // The lobby's rig prefers its own camera configuration and falls back to the common one; the
    // round's rig reads the common one directly. If neither file exists, config stays null and the
    // follow camera keeps its defaults.
    const SnakeCameraConfig* config = rig == SnakeTemplates::CameraRig::Follow ? LoadOptional<SnakeCameraConfig>(SnakeTemplates::LobbyCameraConfigPath) : nullptr;
    if (!config) config = LoadOptional<SnakeCameraConfig>(SnakeTemplates::CameraConfigPath);
    engine::GameObject* cameraObject = MakeChild("FollowCamera", root);
    auto* framing = cameraObject->AddComponent<FollowCameraFraming>();
    auto* follow = cameraObject->AddComponent<FollowCamera>();
    follow->follow = headObject->transform();
    if (config) {
        follow->rotation = engine::Quaternion::Euler(config->pitch, 0.0f, 0.0f);
        follow->fieldOfView = config->fieldOfView;
        framing->cameraDistance = config->defaultCameraDistance;
    }
    // The plain follow rig is complete at this point; the rest belongs to the round's camera only.
    if (rig != SnakeTemplates::CameraRig::SnakeCamera) return;
    auto* snakeCamera = root->AddComponent<SnakeCamera>();
    snakeCamera->Apply(config);
    snakeCamera->_camera = follow;
    snakeCamera->_snakeHeadMovement = movement;
}

// A model holder under `parent` whose skin listener loads the model of `slot`; the generated
// models are one unit long and wide, so the holder's "Fit" child scales them to `size`.
SnakeSkinListener* SnakeTemplates::AddSkinSlot(engine::GameObject* parent, const char* name, SnakeSkinType slot, const engine::Vector3& size) {
    // The size goes on "Fit" and not on the holder, so the holder's own scale stays free. Callers
    // use the holder as the part's or head's model, and animating it does not disturb the fit: a
    // size of {1, 1, 2} keeps a one-unit model two units long.
    engine::GameObject* model = MakeChild(name, parent, {}, SnakeLayers::SNAKE_BODY);
    engine::GameObject* fit = MakeChild("Fit", model, {}, SnakeLayers::SNAKE_BODY);
    fit->transform()->SetLocalScale(size);
    auto* listener = model->AddComponent<SnakeSkinListener>();
    listener->_skinType = slot;
    listener->_parent = fit->transform();
    // The category is optional; without the file the listener's category is left unset.
    if (engine::AssetRegistry::Exists(SnakeTemplates::SnakeSkinCategory)) {
        listener->_categoriesInstance = engine::AssetRegistry::Load<CategoryInstance>(SnakeTemplates::SnakeSkinCategory);
    }
    return listener;
}

// The legs of the legs evolution (inactive until it switches them on): one pair at the part's
// sides, splayed outwards so that they stand out beside the body as the camera looks down on it.
// A part's centre lies on the ground: the legs start above it and their feet rest on it. The
// animator swings each pivot forwards and back.
void SnakeTemplates::BuildLegs(engine::GameObject* scale, SnakeBodyPart* part, const engine::Vector3& size, const engine::Color& colour) {
    // Lying out almost flat and reaching well past the body's width, as a lizard's legs do.
    constexpr float SPLAY_DEGREES = 80.0f;
    // Leg length and thickness are fixed whatever the part's size; only the height and sideways
    // position of the pivots follow it.
    constexpr float LEG_LENGTH = 0.85f;
    engine::GameObject* legsObject = MakeChild("Legs", scale, {0.0f, 0.2f * size.y, 0.0f}, SnakeLayers::SNAKE_BODY);
    auto* animator = legsObject->AddComponent<SnakeModelAnimator>();
    for (float side : {-1.0f, 1.0f}) {
        engine::GameObject* pivot = MakeChild("LegPivot", legsObject, {side * 0.45f * size.x, 0.0f, 0.0f}, SnakeLayers::SNAKE_BODY);
        // Splay is a separate object below the pivot, so that the animator can turn the pivot
        // without overwriting the outward angle.
        engine::GameObject* splay = MakeChild("Splay", pivot, {}, SnakeLayers::SNAKE_BODY);
        // The leg is built hanging straight down and then tilted out. At 80 degrees a length of
        // 0.85 reaches about 0.84 sideways and drops about 0.15; from a start height of 0.2 on a
        // part one unit high, the foot's centre ends about 0.05 above the part's centre.
        splay->transform()->SetLocalRotation(engine::Quaternion::AngleAxis(side * SPLAY_DEGREES, engine::Vector3::forward()));
        // Shifted down by half its length, the box has its upper end at the pivot and its lower
        // end at the foot.
        engine::GameObject* leg = MakeChild("Leg", splay, {0.0f, -LEG_LENGTH * 0.5f, 0.0f}, SnakeLayers::SNAKE_BODY);
        leg->transform()->SetLocalScale({0.22f, LEG_LENGTH, 0.24f});
        engine::GameObject* foot = MakeChild("Foot", splay, {0.0f, -LEG_LENGTH, 0.1f}, SnakeLayers::SNAKE_BODY);
        foot->transform()->SetLocalScale({0.3f, 0.14f, 0.42f});
        for (engine::GameObject* piece : {leg, foot}) {
            auto* renderer = piece->AddComponent<engine::MeshRenderer>();
            renderer->SetMesh(SnakeTemplates::SharedBox());
            renderer->SetMaterial(SnakeTemplates::SharedMaterial());
            renderer->SetColor("_BaseColor", colour);
        }
        // The negative side is added first, so the animator's list holds the leg at negative x at
        // index 0 and its opposite at index 1.
        animator->legs.push_back(pivot->transform());
    }
    legsObject->SetActive(false);
    part->_legsEvolution = legsObject;
    part->_legsAnimator = animator;
}

// The double head of the two-heads evolution, head variant 1: two smaller heads side by side, each
// a mouth with its own model slot, and triggers of its own. Hidden until the evolution enables it.
SnakeHeadParams SnakeTemplates::BuildTwoHeads(SnakeHead* head, engine::GameObject* scale, const engine::Vector3& size,
                                              const SnakeHeadTemplateSettings& settings) {
    // The ray origins are left empty here; BuildSnake fills them from the single head.
    SnakeHeadParams variant;
    variant.eatingTrigger = MakeTrigger("TwoHeadsEatTrigger", scale, settings.eatingTriggerRadius, SnakeLayers::SNAKE_MOUTH);
    variant.bodyTrigger = MakeTrigger("TwoHeadsBodyTrigger", scale, settings.bodyTriggerRadius, SnakeLayers::SNAKE_HEAD);
    engine::GameObject* root = MakeChild("TwoHeads", scale, {}, SnakeLayers::SNAKE_BODY);
    variant.rootObject = root;
    const engine::Vector3 headSize = size * settings.twoHeadsSize;
    for (float side : {-1.0f, 1.0f}) {
        // The spacing is the distance between the two centres in part widths: with a spacing of
        // 0.8 and a width of 1 they lie at x -0.4 and 0.4. Both are moved forward by a tenth of
        // the part's length.
        const engine::Vector3 centre{side * settings.twoHeadsSpacing * size.x * 0.5f, 0.0f, 0.1f * size.z};
        engine::GameObject* neck = MakeChild(side < 0.0f ? "LeftHead" : "RightHead", root, centre, SnakeLayers::SNAKE_BODY);
        neck->transform()->SetLocalRotation(engine::Quaternion::AngleAxis(side * settings.twoHeadsYaw, engine::Vector3::up()));
        SnakeSkinListener* listener = AddSkinSlot(neck, "Model", SnakeSkinType::TwoHeads, headSize);
        // The listeners join the one BuildPartVisual gave the head. That method replaces the whole
        // list, so it has to run before this one.
        head->skinListeners.push_back(listener);
        // The mouth lies at the front of the reduced head and hangs from the neck, so it turns
        // with the neck's yaw. It also serves as the point for the eating effect.
        engine::GameObject* mouth = MakeChild("MouthPoint", neck, {0.0f, 0.0f, headSize.z * 0.5f});
        SingleHeadEntity entity;
        entity.headModel = listener->transform();
        entity.mouthPoint = mouth->transform();
        entity.eatingEffectPoint = mouth->transform();
        variant.headEntities.push_back(entity);
    }
    variant.Disable();
    return variant;
}

namespace {

// The spawner hands one pool of middle parts to every snake, so the player's snake grows with
// these too. Part size and leg colour come from the bot's configuration, and changing them there
// changes the player's middle parts as well.
engine::GameObject* BuildMiddlePart(engine::Transform* parent) {
    SnakeTemplateConfig* config = LoadConfig("Gameplay/Snake/BotSnake");
    engine::GameObject* root = engine::GameObject::Create("MiddleBodyPart", parent);
    auto* part = root->AddComponent<SnakeBodyPart>();
    SnakeTemplates::BuildPartVisual(root, part, config, SnakeSkinType::Body, true);
    return root;
}

} // namespace

void SnakeTemplates::BuildPartVisual(engine::GameObject* object, SnakeBodyPart* part, const SnakeTemplateConfig* config, SnakeSkinType slot,
                                     bool legs) {
    const engine::Vector3 size = config ? config->partSize : engine::Vector3::one();
    // Collider, model and legs all hang below "Scale", so resizing that one transform keeps the
    // collision box and the visuals in step while the part's own object stays unscaled.
    engine::GameObject* scale = MakeChild("Scale", object, {}, SnakeLayers::SNAKE_BODY);
    auto* collider = scale->AddComponent<engine::BoxCollider>();
    collider->SetSize(size);
    SnakeSkinListener* listener = AddSkinSlot(scale, "Model", slot, size);
    // This assignment discards any listeners added earlier; further ones have to be appended after
    // this call.
    part->skinListeners = {listener};
    part->scaleTransform = scale->transform();
    part->model = listener->transform();
    part->_collider = collider;
    // Without a configuration, a temporary default one supplies the leg colour.
    if (legs) BuildLegs(scale, part, size, config ? config->legsColor : SnakeTemplateConfig{}.legsColor);
}

engine::GameObject* SnakeTemplates::BuildSnake(const char* name, SnakeTemplateConfig* config, engine::Transform* parent, CameraRig rig,
                                               SnakeController* (*addController)(engine::GameObject*)) {
    engine::GameObject* root = engine::GameObject::Create(name, parent);
    // A caller can pass a function that adds a controller of a derived class; everything below
    // works through the base pointer.
    SnakeController* controller = addController ? addController(root) : root->AddComponent<SnakeController>();
    auto* movement = root->AddComponent<SnakeHeadMovement>();
    auto* body = root->AddComponent<SnakeBodyController>();
    auto* food = root->AddComponent<FoodProcessor>();
    ApplyTemplate(config, controller, movement, body, food);
    AddPickupProcessors(root, rig == CameraRig::SnakeCamera);

    engine::GameObject* headObject = MakeChild("Head", root);
    // The rigidbody is on the moving "Head" object, above the head's box and triggers, so they
    // move as parts of one body.
    headObject->AddComponent<engine::Rigidbody>();
    engine::GameObject* headPartObject = MakeChild("HeadPart", headObject);
    auto* head = headPartObject->AddComponent<SnakeHead>();
    // Sets scaleTransform and model, which the lines below read.
    BuildPartVisual(headPartObject, head, config, SnakeSkinType::Head);
    engine::GameObject* scale = head->scaleTransform->gameObject();
    scale->AddComponent<SnakeHeadDamageable>();
    const SnakeHeadTemplateSettings headSettings = config ? config->head : SnakeHeadTemplateSettings{};
    const float length = config ? config->partSize.z : 1.0f;
    head->eatAnimationDuration = headSettings.eatAnimationDuration;
    head->headModelContainer = head->model;

    SnakeHeadParams variant;
    variant.eatingTrigger = MakeTrigger("EatTrigger", scale, headSettings.eatingTriggerRadius, SnakeLayers::SNAKE_MOUTH);
    variant.bodyTrigger = MakeTrigger("BodyTrigger", scale, headSettings.bodyTriggerRadius, SnakeLayers::SNAKE_HEAD);
    // The single head's root is the model holder alone. The triggers, mouth and ray origins hang
    // from "Scale" beside it, so switching the model off does not take them along.
    variant.rootObject = head->model->gameObject();
    engine::GameObject* mouth = MakeChild("MouthPoint", scale, {0.0f, 0.0f, length * 0.5f});
    SingleHeadEntity entity;
    entity.headModel = head->model;
    entity.mouthPoint = mouth->transform();
    entity.eatingEffectPoint = mouth->transform();
    variant.headEntities.push_back(entity);
    for (float angle : {0.0f, -35.0f, 35.0f}) {
        // The origins lie just ahead of the box, whose front is at half the length: 0.55 against
        // 0.5 for a length of 1. The box is on SNAKE_BODY, a layer the obstacle rays look for, so
        // a ray starting inside it could meet the snake's own head.
        engine::GameObject* origin = MakeChild("RayOrigin", scale, {0.0f, 0.0f, length * 0.55f});
        origin->transform()->SetLocalRotation(engine::Quaternion::AngleAxis(angle, engine::Vector3::up()));
        head->raycastOrigins.push_back(origin->transform());
        // The head gets all three origins, but the variant gets only the one facing straight
        // ahead. The exact comparison works because angle is the literal 0.0f from the list.
        if (angle == 0.0f) variant.raycastOrigins.push_back(origin->transform());
    }
    // The list's order gives the variant numbers: the single head is 0 and the double head, when
    // present, is 1. The variant is copied in, so it has to be complete by now.
    head->_headParams.push_back(variant);
    if (headSettings.hasTwoHeads) {
        SnakeHeadParams twoHeads = BuildTwoHeads(head, scale, config ? config->partSize : engine::Vector3::one(), headSettings);
        // Both variants aim from the same origin object, which belongs to neither variant's root
        // and so stays usable whichever is shown.
        twoHeads.raycastOrigins = variant.raycastOrigins;
        head->_headParams.push_back(twoHeads);
    }
    if (headSettings.hasCrown) {
        engine::GameObject* crown = MakeChild("Crown", scale, {0.0f, 0.75f, 0.0f});
        engine::GameObject* crownMesh = MakeChild("CrownMesh", crown);
        // The flattening is on the mesh child, which leaves the crown's own scale free to run
        // evenly between zero and full size.
        crownMesh->transform()->SetLocalScale({0.6f, 0.12f, 0.6f});
        auto* renderer = crownMesh->AddComponent<engine::MeshRenderer>();
        renderer->SetMesh(SharedCylinder());
        renderer->SetMaterial(SharedMaterial());
        renderer->SetColor("_BaseColor", {1.0f, 0.82f, 0.1f, 1.0f});
        renderer->SetFloat("_Emission", 0.3f);
        // The crown starts both at zero scale and inactive, so it has to be activated and scaled
        // up before it can be seen.
        crown->transform()->SetLocalScale(engine::Vector3::zero());
        crown->SetActive(false);
        auto* crownController = headPartObject->AddComponent<SnakeHeadCrownController>();
        crownController->crown = crown->transform();
        crownController->crownUpdateInterval = headSettings.crownUpdateInterval;
        head->crownController = crownController;
    }

    // The tail hangs from the root and not from "Head", so it does not move rigidly with the head.
    engine::GameObject* tailObject = MakeChild("Tail", root);
    auto* tail = tailObject->AddComponent<SnakeBodyPart>();
    BuildPartVisual(tailObject, tail, config, SnakeSkinType::Tail);

    BuildLabel(root, headObject);
    BuildCameraRig(root, headObject, movement, rig);

    // Head and tail belong to the snake for good; the parts it grows come from the spawner's pool.
    body->persistentBodyParts = {head, tail};
    body->_head = headObject->transform();
    // Two different objects: _snakeHead is the part component on "HeadPart", while _head is the
    // transform of the "Head" object above it, which carries the rigidbody and is also what the
    // body and the camera follow.
    controller->_snakeHead = head;
    controller->_head = headObject->transform();
    return root;
}

// Has to run before a pool or scene asks for one of these prefabs by name. The configuration is
// loaded inside each builder, so it is read when a snake is built and not at registration; a
// failed load passes null on, and the snake is built from defaults.
void SnakeTemplates::Register() {
    engine::Prefab::Register(PlayerSnake, [](engine::Transform* parent) { return BuildSnake("PlayerSnake", LoadConfig("Gameplay/Snake/PlayerSnake"), parent, CameraRig::SnakeCamera); });
    engine::Prefab::Register(BotSnake, [](engine::Transform* parent) { return BuildSnake("BotSnake", LoadConfig("Gameplay/Snake/BotSnake"), parent); });
    engine::Prefab::Register(LobbySnake, [](engine::Transform* parent) { return BuildSnake("LobbySnake", LoadConfig("Gameplay/Snake/LobbySnake"), parent, CameraRig::Follow); });
    engine::Prefab::Register(MiddleBodyPart, &BuildMiddlePart);
}

} // namespace game
