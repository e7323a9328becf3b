/*
 * Builds the shop's preview scene in code from one configuration asset: a snake running along an
 * oval, a holder for the food model, a backdrop beneath them and a camera that looks straight
 * down. Register comes first, since it makes the configuration type known to the asset registry
 * and the food model available as a prefab. Build then loads the configuration, lays out the stage
 * and hands the camera and one entry per category to the manager. The food model itself is made
 * later, whenever its prefab is asked for, and reads the same configuration again.
 */
#include "game/Scripts/Core/Shop/ShopPreviewSetup.h"

#include "game/Scripts/Core/Gameplay/Skins/SnakeSkinListener.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeTemplates.h"
#include "game/Scripts/Core/Shop/CategoryInstance.h"
#include "game/Scripts/Core/Shop/FoodShopPreviewConductor.h"
#include "game/Scripts/Core/Shop/ShopPreviewFraming.h"
#include "game/Scripts/Core/Shop/ShopPreviewManager.h"
#include "game/Scripts/Core/Shop/SnakeShopPreviewConductor.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/PathAnimation.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <vector>

namespace game {

namespace {

constexpr int PATH_POINTS = 32;
constexpr float PI = 3.14159265358979f;
// The preview draws after the level's and the lobby's cameras, keeping what they drew.
constexpr float CAMERA_DEPTH = 10.0f;

// Null when the asset is absent, which both callers handle: Build gives up with an error and
// BuildFoodPreview falls back to a scale of 1.
const ShopPreviewConfig* Config() {
    if (!engine::AssetRegistry::Exists(ShopPreviewSetup::CONFIG_PATH)) return nullptr;
    return engine::AssetRegistry::Load<ShopPreviewConfig>(ShopPreviewSetup::CONFIG_PATH);
}

engine::MeshRenderer* AddRenderer(engine::GameObject* object, std::shared_ptr<engine::Mesh> mesh, const engine::Color& color) {
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(std::move(mesh));
    // The material is shared with the snake templates, so the colour is set on the renderer and
    // not on the material, where it would tint the other users too.
    renderer->SetMaterial(SnakeTemplates::SharedMaterial());
    renderer->SetColor("_BaseColor", color);
    return renderer;
}

// Points go round the ellipse in the ground plane, with radius.y used along z. With the default
// radius, point 0 is (3, 0, 0) and point 8, a quarter of the way, is (0, 0, 1.6).
std::vector<engine::Vector3> Oval(const engine::Vector2& radius) {
    std::vector<engine::Vector3> points;
    points.reserve(PATH_POINTS);
    for (int i = 0; i < PATH_POINTS; ++i) {
        // The index never reaches PATH_POINTS, so the last point stops one step short of a full
        // turn and the first point is not repeated.
        const float angle = 2.0f * PI * static_cast<float>(i) / PATH_POINTS;
        points.emplace_back(radius.x * std::cos(angle), 0.0f, radius.y * std::sin(angle));
    }
    return points;
}

// The head test comes first, so a count of 1 would give a head; from 2 upwards there is exactly
// one head and one tail, with 8 parts giving six body parts between them.
SnakeSkinType PartType(int index, int count) {
    if (index == 0) return SnakeSkinType::Head;
    return index == count - 1 ? SnakeSkinType::Tail : SnakeSkinType::Body;
}

// The preview snake: its parts share one oval, the head ahead and every part a spacing behind.
SnakeShopPreviewConductor* BuildSnakeStage(const ShopPreviewConfig& config, engine::Transform* stage) {
    engine::GameObject* root = engine::GameObject::Create("SnakeStage", stage);
    auto* conductor = root->AddComponent<SnakeShopPreviewConductor>();
    conductor->randomPartFrequency = config.randomPartFrequency;
    const std::vector<engine::Vector3> path = Oval(config.pathRadius);
    // Whatever the configuration holds, the snake gets at least a head and a tail.
    const int parts = std::max(config.snakeParts, 2);
    for (int i = 0; i < parts; ++i) {
        engine::GameObject* part = engine::GameObject::Create("PreviewPart" + std::to_string(i), root->transform());
        auto* animation = part->AddComponent<engine::PathAnimation>();
        animation->waypoints = path;
        animation->speed = config.pathSpeed;
        // A larger start distance puts a part further ahead on the shared path. With 8 parts and a
        // spacing of 1 the head starts at 7, the next part at 6 and the tail at 0; as the parts
        // share one speed, the gaps stay as they begin.
        animation->startDistance = static_cast<float>(parts - 1 - i) * config.partSpacing;
        auto* listener = part->AddComponent<SnakeSkinListener>();
        listener->_skinType = PartType(i, parts);
        listener->_parent = part->transform();
        listener->_categoriesInstance = config.snakeCategory;
        // Both lists are filled from head to tail. The conductor picks its random parts by
        // position in the listener list, so another order would move them along the snake.
        conductor->snakeAnimates.emplace_back(animation);
        conductor->snakeSkinListeners.emplace_back(listener);
    }
    return conductor;
}

FoodShopPreviewConductor* BuildFoodStage(const ShopPreviewConfig& config, engine::Transform* stage) {
    engine::GameObject* root = engine::GameObject::Create("FoodStage", stage);
    auto* conductor = root->AddComponent<FoodShopPreviewConductor>();
    conductor->foodCategory = config.foodCategory;
    return conductor;
}

engine::GameObject* BuildFoodPreview(engine::Transform* parent) {
    engine::GameObject* model = engine::GameObject::Create("FoodPreview", parent);
    const ShopPreviewConfig* config = Config();
    // Sizes the sphere equally on its three axes.
    const float scale = config ? config->foodScale : 1.0f;
    model->transform()->SetLocalScale({scale, scale, scale});
    // Tinted with the food's own colour by the food stage.
    AddRenderer(model, engine::Mesh::Sphere(), engine::Color::white());
    return model;
}

} // namespace

void ShopPreviewConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.ReadRef("snakeCategory", snakeCategory);
    reader.ReadRef("foodCategory", foodCategory);
    reader.Read("stagePosition", stagePosition);
    reader.Read("viewHeight", viewHeight);
    reader.Read("snakeParts", snakeParts);
    reader.Read("partSpacing", partSpacing);
    reader.Read("pathRadius", pathRadius);
    reader.Read("pathSpeed", pathSpeed);
    reader.Read("randomPartFrequency", randomPartFrequency);
    reader.Read("backdropColor", backdropColor);
    reader.Read("foodScale", foodScale);
    // Written as a negated comparison so that NaN is refused along with zero and negative heights.
    if (!(viewHeight > 0.0f)) reader.Fail("viewHeight", "must be above 0");
    if (snakeParts < 2) reader.Fail("snakeParts", "must be at least 2: a head and a tail");
}

void ShopPreviewSetup::Register() {
    engine::AssetRegistry::RegisterType<ShopPreviewConfig>("ShopPreviewConfig");
    // Only the function's address is stored here, so the configuration need not be loadable yet;
    // it is read when the prefab is built.
    engine::Prefab::Register(FOOD_PREVIEW_PREFAB, &BuildFoodPreview);
}

// Each call creates new objects and appends two more entries to the manager, so it is meant to run
// once per manager.
void ShopPreviewSetup::Build(ShopPreviewManager& manager, engine::RectTransform* window) {
    const ShopPreviewConfig* config = Config();
    if (!config) {
        engine::Log::Error("[ShopPreviewSetup] The asset '{0}' is missing; the shop shows no preview", CONFIG_PATH);
        return;
    }
    engine::GameObject* stage = engine::GameObject::Create("ShopPreviewStage");
    // The stage is the parent of the backdrop and both category stages, so this one position moves
    // the whole set except the camera, which is created on its own and given the stage as its
    // focus.
    stage->transform()->SetPosition(config->stagePosition);
    engine::GameObject* backdrop = engine::GameObject::Create("Backdrop", stage->transform());
    // Below the models, so that it never covers them.
    backdrop->transform()->SetLocalPosition({0.0f, -1.0f, 0.0f});
    AddRenderer(backdrop, engine::Mesh::Plane(1), config->backdropColor);

    engine::GameObject* cameraObject = engine::GameObject::Create("ShopPreviewCamera");
    // A quarter turn about x points the camera down at the ground plane in which the oval lies.
    cameraObject->transform()->SetEulerAngles({90.0f, 0.0f, 0.0f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetDepth(CAMERA_DEPTH);
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    auto* framing = cameraObject->AddComponent<ShopPreviewFraming>();
    framing->window = window;
    framing->focus = stage->transform();
    framing->backdrop = backdrop->transform();
    framing->viewHeight = config->viewHeight;
    // The far plane reaches 10 units beyond the camera's height, which leaves room for the
    // backdrop one unit below the stage.
    camera->SetFarClipPlane(framing->cameraHeight + 10.0f);

    manager.previewCamera = camera;
    // The category pointer ties each entry to its stage; it is the same category the snake's
    // listeners were given.
    manager.shopPreviewDatas.push_back({config->snakeCategory, BuildSnakeStage(*config, stage->transform())});
    manager.shopPreviewDatas.push_back({config->foodCategory, BuildFoodStage(*config, stage->transform())});
}

} // namespace game
