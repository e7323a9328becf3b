/*
 * Builds the attacking drone and its projectile in code as prefab templates, and ties the
 * evolution to its container. RegisterDrone hands the two build functions to the prefab registry;
 * BuildDrone then reads a separate tuning asset and copies its values into the components it has
 * just added. The object tree splits the work: the root carries scale and lifetime, the body
 * carries position, and the turret carries aiming and shooting. BindDrone works on one container
 * at a time and leaves an existing binding alone.
 */
#include "game/Scripts/Core/Gameplay/Evolutions/Drone/DroneSetup.h"

#include "game/Components/Combat/Targeting/SnakeTargetTracker.h"
#include "game/Components/Combat/Weapons/Projectile.h"
#include "game/Components/Combat/Weapons/ProjectileProperties.h"
#include "game/Components/Combat/Weapons/ProjectileWeapon.h"
#include "game/Scripts/Core/Gameplay/Evolutions/Drone/AttackingDroneEvolutionConfig.h"
#include "game/Scripts/Core/Gameplay/Evolutions/Drone/AttackingDroneShooting.h"
#include "game/Scripts/Core/Gameplay/Evolutions/Drone/AttackingDroneSnakeEvolution.h"
#include "game/Scripts/Core/Gameplay/Evolutions/Drone/AttackingDroneTemplateConfig.h"
#include "game/Scripts/Core/Gameplay/Evolutions/Drone/SnakeDroneAssistant.h"
#include "game/Scripts/Core/Gameplay/Evolutions/Drone/SnakeDroneMovement.h"
#include "game/Scripts/Core/Gameplay/Evolutions/SnakeEvolutionType.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeTemplates.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Prefab.h"

namespace game {

namespace {

constexpr const char* DRONE_TEMPLATE = "Gameplay/Snake/Evolutions/AttackingDrone";
constexpr const char* DRONE_TUNING = "Gameplay/Snake/Evolutions/Drone/DroneTemplate";
constexpr const char* PROJECTILE_TEMPLATE = "Combat/DroneProjectile";

// Makes a child object that only draws: it gets a transform and a renderer but no collider, so it
// takes no part in physics. The material is shared by these visuals, so the colour goes through
// the renderer rather than into the material. The renderer is returned for callers that need
// further settings, as the barrel and the pellet do.
engine::MeshRenderer* Visual(engine::GameObject* parent, const char* name, std::shared_ptr<engine::Mesh> mesh, const engine::Vector3& position,
                             const engine::Vector3& scale, const engine::Color& color) {
    engine::GameObject* object = engine::GameObject::Create(name, parent->transform());
    object->transform()->SetLocalPosition(position);
    object->transform()->SetLocalScale(scale);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(std::move(mesh));
    renderer->SetMaterial(SnakeTemplates::SharedMaterial());
    renderer->SetColor("_BaseColor", color);
    return renderer;
}

// A small saucer with a turret on top; the turret's sphere is the tracker's reach.
engine::GameObject* BuildDrone(engine::Transform* parent) {
    // Stays null when the asset is missing. The whole tree is still built in that case, and only
    // the copy of tuning values near the end is skipped.
    const AttackingDroneTemplateConfig* tuning = nullptr;
    if (engine::AssetRegistry::Exists(DRONE_TUNING)) tuning = engine::AssetRegistry::Load<AttackingDroneTemplateConfig>(DRONE_TUNING);
    else engine::Log::Error("[DroneSetup] The asset '{0}' is missing; the drone neither flies nor shoots", DRONE_TUNING);

    engine::GameObject* root = engine::GameObject::Create("AttackingDrone", parent);
    // Must sit on the root: its Initialize searches its own object's tree for parts to set up, and
    // its Update scales this transform, which makes the body and turret grow with it.
    root->AddComponent<SnakeDroneAssistant>();
    engine::GameObject* body = engine::GameObject::Create("Body", root->transform());
    auto* movement = body->AddComponent<SnakeDroneMovement>();
    // The body is moved rather than the root, so flight and scaling act on different transforms.
    // The turret is a child of the body and is carried along.
    movement->movementBody = body->transform();
    Visual(body, "Hull", SnakeTemplates::SharedSphere(), {}, {0.9f, 0.3f, 0.9f}, {0.55f, 0.6f, 0.68f, 1.0f});

    engine::GameObject* turret = engine::GameObject::Create("Turret", body->transform());
    turret->transform()->SetLocalPosition({0.0f, 0.25f, 0.0f});
    turret->AddComponent<engine::SphereCollider>();
    auto* tracker = turret->AddComponent<Combat::SnakeTargetTracker>();
    auto* weapon = turret->AddComponent<Combat::ProjectileWeapon>();
    auto* shooting = turret->AddComponent<AttackingDroneShooting>();
    Visual(turret, "Dome", SnakeTemplates::SharedSphere(), {}, {0.4f, 0.3f, 0.4f}, {0.3f, 0.32f, 0.38f, 1.0f});
    Visual(turret, "Barrel", SnakeTemplates::SharedCylinder(), {0.0f, 0.0f, 0.35f}, {0.1f, 0.1f, 0.5f}, {0.2f, 0.2f, 0.22f, 1.0f})
        ->transform()
        ->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    // An empty child marks where shots leave. It lies 0.65 along the turret's z axis, ahead of the
    // barrel's centre at 0.35, and turns with the turret because it is its child.
    engine::GameObject* muzzle = engine::GameObject::Create("Muzzle", turret->transform());
    muzzle->transform()->SetLocalPosition({0.0f, 0.0f, 0.65f});
    weapon->muzzlePoint = muzzle->transform();

    if (tuning) {
        movement->positionConfigs = tuning->positionConfigs;
        tracker->detectionRadius = tuning->detectionRadius;
        tracker->targetUpdateInterval = tuning->targetUpdateInterval;
        weapon->weaponProperties = tuning->weaponProperties;
        // Pairs the rotation steps with the transform they turn. Dome, barrel and muzzle hang
        // under the turret and follow its rotation, while the hull is a child of the body and does
        // not.
        shooting->rotationBodyParams.push_back({tuning->turretRotationConfigs, turret->transform()});
    }
    return root;
}

// A glowing pellet: a trigger on a body without gravity.
engine::GameObject* BuildProjectile(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create("DroneProjectile", parent);
    root->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    auto* sphere = root->AddComponent<engine::SphereCollider>();
    // As a trigger the sphere reports overlaps without pushing what it meets.
    sphere->SetIsTrigger(true);
    sphere->SetRadius(0.2f);
    root->AddComponent<Combat::Projectile>();
    // The 0.3 scale is set on the Pellet child, not on the root, so it does not shrink the
    // collider's radius of 0.2.
    auto* renderer = Visual(root, "Pellet", SnakeTemplates::SharedSphere(), {}, engine::Vector3::one() * 0.3f, {1.0f, 0.45f, 0.1f, 1.0f});
    renderer->SetFloat("_Emission", 0.8f);
    return root;
}

} // namespace

void AttackingDroneTemplateConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("positionConfigs", positionConfigs);
    reader.Read("turretRotationConfigs", turretRotationConfigs);
    reader.ReadRef("weaponProperties", weaponProperties);
    reader.Read("detectionRadius", detectionRadius);
    reader.Read("targetUpdateInterval", targetUpdateInterval);
    // Written as a negated comparison so that NaN is rejected along with 0 and negative values; a
    // plain "<= 0" test would let NaN through.
    if (!(detectionRadius > 0.0f)) reader.Fail("detectionRadius", "must be above 0");
    // Zero is accepted here, unlike for the radius: 0 passes and -0.1 fails.
    if (targetUpdateInterval < 0.0f) reader.Fail("targetUpdateInterval", "must not be negative");
}

void RegisterDrone() {
    engine::AssetRegistry::RegisterType<AttackingDroneEvolutionConfig>("AttackingDroneEvolutionConfig");
    engine::AssetRegistry::RegisterType<AttackingDroneTemplateConfig>("AttackingDroneTemplateConfig");
    engine::Prefab::Register(DRONE_TEMPLATE, &BuildDrone);
    engine::Prefab::Register(PROJECTILE_TEMPLATE, &BuildProjectile);
}

void BindDrone(engine::DiContainer& container) {
    // The first binding for this id wins, so calling this twice on one container does not add a
    // duplicate.
    if (container.HasBinding<SnakeEvolution>(SnakeEvolutionType::AttackingDrone)) return;
    container.Bind<SnakeEvolution>().To<AttackingDroneSnakeEvolution>().WithId(SnakeEvolutionType::AttackingDrone).AsTransient();
}

} // namespace game
