/*
 * Fires a projectile weapon in a real physics world and follows each shot from the pool, through
 * flight and impact, to damage, decal and return. SetUp builds the properties, a target with a
 * head zone and the weapon, but leaves the weapon uninitialised. A test first adjusts the
 * properties or the aim, then calls Ready, pulls the trigger and steps frames. Results are read
 * from the target's health, the pools' used and available lists and the hits the fixture records.
 * At 25 units a second a shot covers 0.5 units a frame and needs about 18 frames to reach the
 * target's near face at z = 9.
 */
#include "game/support/EngineFixture.h"

#include "support/AllocationCounter.h"

#include "game/Components/Combat/Health/HealthComponent.h"
#include "game/Components/Combat/Health/HealthDamageablePart.h"
#include "game/Components/Combat/Weapons/HitDecal.h"
#include "game/Components/Combat/Weapons/Projectile.h"
#include "game/Components/Combat/Weapons/ProjectileProperties.h"
#include "game/Components/Combat/Weapons/ProjectileWeapon.h"
#include "game/Components/Combat/Weapons/Surface.h"
#include "game/Components/Combat/Weapons/SurfaceHitDecalListener.h"
#include "game/Components/Combat/Weapons/TargetHitData.h"
#include "game/support/HealthDamageablePartTestAccess.h"

#include "engine/support/TestFolders.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Prefab.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace game::Combat;

constexpr int PROJECTILE_LAYER = 20;
constexpr int TARGET_LAYER = 21;

// Makes the pooled bullet: a trigger sphere moved by a rigidbody, with the listener that turns its
// surface hits into decals beside the projectile itself.
engine::GameObject* BuildProjectile(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create("Bullet", parent);
    root->SetLayer(PROJECTILE_LAYER);
    root->AddComponent<engine::Rigidbody>();
    auto* sphere = root->AddComponent<engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->SetRadius(0.1f);
    root->AddComponent<Projectile>();
    root->AddComponent<SurfaceHitDecalListener>();
    return root;
}

// The visible mark is a child of its own with scale 2, so its size and position can be checked
// apart from the root that goes in and out of the pool.
engine::GameObject* BuildDecal(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create("Scorch", parent);
    auto* decal = root->AddComponent<HitDecal>();
    decal->lifeTime = 0.5f;
    engine::GameObject* mark = engine::GameObject::Create("Mark", root->transform());
    mark->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
    decal->decal = mark;
    return root;
}

// Aims at one transform.
struct FixedAim : IHitDataProvider {
    engine::Transform* target = nullptr;
    std::optional<TargetHitData> GetHitData() override {
        // Without a target there is no hit data, and the weapon then shoots along its muzzle.
        // Tests clear the target to get that path.
        if (!target) return std::nullopt;
        return TargetHitData(target->position(), target, 1.0f);
    }
};

// A projectile weapon at the origin aiming along +z at a 2 x 2 x 2 target 10 units away whose box
// is its head zone; one frame is one physics step.
class ProjectileWeaponTest : public testsupport::EngineFixture {
protected:
    static constexpr float DT = 0.02f;

    void SetUp() override {
        EngineFixture::SetUp();
        engine::Prefab::Register("Test/Bullet", BuildProjectile);
        engine::Prefab::Register("Test/Scorch", BuildDecal);
        // The properties refer to one another by raw pointer, and the fixture owns them all: stats
        // points to projectileProperties, which points to decalEntry.
        decalEntry = std::make_unique<ProjectileDecal>();
        decalEntry->surfaceType = SurfaceType::Snake;
        decalEntry->decal = {"Test/Scorch"};
        projectileProperties = std::make_unique<ProjectileProperties>();
        projectileProperties->projectileTemplate = {"Test/Bullet"};
        projectileProperties->projectileSpeed = 25.0f;
        projectileProperties->projectileLifetime = 1.0f;
        projectileProperties->decalPoolSize = 2;
        projectileProperties->projectileDecals = {decalEntry.get()};
        stats = std::make_unique<ProjectileWeaponProperties>();
        stats->projectileProperties = projectileProperties.get();
        stats->spread = 0.0f;
        stats->baseDamage = 10.0f;
        stats->damageToBodyParts = {{BodyPartType::Head, 2.0f}};

        {
            // The body part and the surface type are set before the scope closes. The box is a
            // child, so its damage has to find its way to the health component on the root.
            engine::World::ConstructionScope scope;
            targetRoot = engine::GameObject::Create("Target");
            targetRoot->transform()->SetPosition({0.0f, 0.0f, 10.0f});
            health = targetRoot->AddComponent<HealthComponent>();
            engine::GameObject* box = engine::GameObject::Create("HeadBox", targetRoot->transform());
            box->SetLayer(TARGET_LAYER);
            box->AddComponent<engine::BoxCollider>()->SetSize({2.0f, 2.0f, 2.0f});
            HealthDamageablePartTestAccess::SetBodyPart(*box->AddComponent<HealthDamageablePart>(), BodyPartType::Head);
            box->AddComponent<Surface>()->surfaceType = SurfaceType::Snake;
        }
        // The box sits at the root's local origin, so aiming at the root means aiming at the
        // centre of the box.
        aim.target = targetRoot->transform();

        engine::GameObject* gunObject = engine::GameObject::Create("Turret");
        weapon = gunObject->AddComponent<ProjectileWeapon>();
        weapon->weaponProperties = stats.get();
        weapon->muzzlePoint = gunObject->transform();
        // Counts hits as the weapon reports them, so tests need no access to the single
        // projectile. The collider tells which object was struck.
        weapon->OnHitSomething.Subscribe([this](const HitData& hit) {
            ++weaponHits;
            lastHitCollider = hit.hit.collider;
        });
    }

    // Kept out of SetUp because initialising reads the properties and builds the pools; changes to
    // them belong before this call. The aim has to be handed over before Initialize.
    void Ready() {
        weapon->Construct(&aim);
        weapon->Initialize();
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::Engine::Step(DT);
    }

    // Valid only between Ready and Dispose, since the weapon's pool pointer is null after Dispose.
    std::size_t InFlight() const { return weapon->ProjectilePool()->GetUsedObjects().size(); }

    // Declared from the pointed-to object to the one pointing at it. Members are destroyed in
    // reverse, so no properties object outlives one it refers to.
    std::unique_ptr<ProjectileDecal> decalEntry;
    std::unique_ptr<ProjectileProperties> projectileProperties;
    std::unique_ptr<ProjectileWeaponProperties> stats;
    engine::GameObject* targetRoot = nullptr;
    HealthComponent* health = nullptr;
    FixedAim aim;
    ProjectileWeapon* weapon = nullptr;
    int weaponHits = 0;
    const engine::Collider* lastHitCollider = nullptr;
};

TEST_F(ProjectileWeaponTest, SetUpMakesTenProjectilesAndTheDecalPools) {
    Ready();
    ASSERT_NE(weapon->ProjectilePool(), nullptr);
    EXPECT_EQ(weapon->ProjectilePool()->GetAvailableObjects().size(), 10u);
    EXPECT_EQ(weapon->ProjectilePool()->poolFolder()->gameObject()->name(), "Bullet_Pool");
    ASSERT_NE(weapon->GetDecalPool(SurfaceType::Snake), nullptr);
    EXPECT_EQ(weapon->GetDecalPool(SurfaceType::Snake)->GetAvailableObjects().size(), 2u);
    testsupport::LogCapture log(engine::LogLevel::Error);
    // No decal is configured for None. The answer is a null pointer plus a logged error, so
    // callers have to check the result.
    EXPECT_EQ(weapon->GetDecal(SurfaceType::None), nullptr);
    EXPECT_TRUE(log.Has({"Decal pool not found for surface type: None"}));
}

TEST_F(ProjectileWeaponTest, PlainStatsAreRefused) {
    testsupport::LogCapture log(engine::LogLevel::Error);
    WeaponStats plain;
    // The base stats type lacks the projectile settings. Initialize has to turn it down with an
    // error and leave the weapon uninitialised.
    weapon->weaponProperties = &plain;
    Ready();
    EXPECT_FALSE(weapon->IsInitialized());
    EXPECT_TRUE(log.Has({"ProjectileWeapon requires ProjectileWeaponProperties, but received: "}));
}

struct FlightCase {
    const char* name;
    // Copied into lockOnTarget before Ready.
    bool homing;
    // Where the target moves right after the shot.
    engine::Vector3 targetAfterShot;
    // Also decides the expected health and whether the shot is still in flight after 40 frames.
    bool hits;
};

class ProjectileFlightTable : public ProjectileWeaponTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(ProjectileFlightTable, StraightShotsHitWhereTheTargetWasAndHomingShotsFollowIt) {
    const FlightCase& c = GetParam();
    projectileProperties->lockOnTarget = c.homing;
    Ready();
    weapon->TriggerPull();
    ASSERT_EQ(InFlight(), 1u);
    // Moves the target after the shot has left, so a straight shot keeps its old line. With the
    // target at x = 5 its box spans x 4 to 6, and a bullet of radius 0.1 flying along x = 0 misses
    // it.
    targetRoot->transform()->SetPosition(c.targetAfterShot);
    Frames(40); // 0.8 s, within the lifetime
    EXPECT_EQ(weaponHits, c.hits ? 1 : 0);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), c.hits ? 80.0f : 100.0f); // head zone: 10 x 2
    EXPECT_EQ(InFlight(), c.hits ? 0u : 1u); // a hit goes back to the pool at once
    // 55 frames in all make 1.1 s, past the lifetime of 1 s, so a missed shot has expired too.
    Frames(15);
    EXPECT_EQ(InFlight(), 0u); // a miss goes back when its lifetime is over
}

// Both moved cases use the same displacement, so homing alone makes the difference. The moved
// target is about 11.2 units away, well within the 20 units a shot can fly in 0.8 s.
INSTANTIATE_TEST_SUITE_P(Flights, ProjectileFlightTable,
                         ::testing::Values(FlightCase{"StraightStill", false, {0.0f, 0.0f, 10.0f}, true},
                                           FlightCase{"StraightMoved", false, {5.0f, 0.0f, 10.0f}, false},
                                           FlightCase{"HomingStill", true, {0.0f, 0.0f, 10.0f}, true},
                                           FlightCase{"HomingMoved", true, {5.0f, 0.0f, 10.0f}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProjectileWeaponTest, AHitReportsBeforeReturningAndLeavesADecalThatGoesBack) {
    Ready();
    Projectile* shot = nullptr;
    std::vector<std::string> order;
    weapon->TriggerPull();
    // The shot is already in the used list when the trigger call returns. Subscribing now, before
    // a frame runs, means no event can be missed.
    shot = weapon->ProjectilePool()->GetUsedObjects().front();
    shot->OnProjectileHit.Subscribe([&order](const HitData&) { order.push_back("hit"); });
    // 20 is the base damage of 10 times the head factor of 2, so the factor has been applied by
    // the time this event is raised.
    shot->OnProjectileDamage.Subscribe([&order](DamageData& damage) { order.push_back("damage " + std::to_string(static_cast<int>(damage.DamageAmount()))); });
    shot->OnProjectileReturnToPool.Subscribe([&order](Projectile*) { order.push_back("return"); });
    // 0.6 s: the hit comes at about 0.36 s, which leaves the decal about 0.24 s old and still in
    // use for the checks below.
    Frames(30);
    EXPECT_EQ(order, (std::vector<std::string>{"hit", "damage 20", "return"}));
    EXPECT_EQ(lastHitCollider, targetRoot->transform()->children()[0]->gameObject()->GetComponent<engine::BoxCollider>());
    game::PoolComponent<HitDecal>* decals = weapon->GetDecalPool(SurfaceType::Snake);
    ASSERT_EQ(decals->GetUsedObjects().size(), 1u);
    HitDecal* decal = decals->GetUsedObjects().front();
    EXPECT_EQ(decal->transform()->parent(), targetRoot->transform()); // the struck collider's parent
    const engine::Vector3 mark = decal->decal->transform()->position();
    EXPECT_NEAR(mark.z, 9.0f - 0.05f, 1e-3f); // on the near face, nudged out along the normal
    Frames(30); // 0.6 s of unscaled time: past its 0.5 s lifetime
    EXPECT_TRUE(decals->GetUsedObjects().empty());
}

TEST_F(ProjectileWeaponTest, HitOnlyTargetFliesThroughOtherObjects) {
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    // Half way along the line of fire and wide enough that the shot has to pass through it.
    wall->transform()->SetPosition({0.0f, 0.0f, 5.0f});
    wall->AddComponent<engine::BoxCollider>()->SetSize({4.0f, 4.0f, 0.5f});
    auto* wallHealth = wall->AddComponent<HealthComponent>();
    (void)wallHealth;
    projectileProperties->hitOnlyTarget = true;
    Ready();
    weapon->TriggerPull();
    Frames(40);
    EXPECT_EQ(weaponHits, 1);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 80.0f);
    // Health alone would not show what the weapon reported. The collider proves that the single
    // hit was the target and not the wall.
    EXPECT_EQ(lastHitCollider, targetRoot->transform()->children()[0]->gameObject()->GetComponent<engine::BoxCollider>());
}

TEST_F(ProjectileWeaponTest, WithoutHitOnlyTargetTheFirstObjectStopsTheShot) {
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->transform()->SetPosition({0.0f, 0.0f, 5.0f});
    wall->AddComponent<engine::BoxCollider>()->SetSize({4.0f, 4.0f, 0.5f});
    Ready();
    weapon->TriggerPull();
    Frames(40);
    EXPECT_EQ(weaponHits, 1);
    // The one reported hit is the wall, and the shot ended there, so the target behind it keeps
    // its full health.
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 100.0f);
}

TEST_F(ProjectileWeaponTest, AHitWithoutARayHitStillDamagesButLeavesNoDecal) {
    testsupport::LogCapture log(engine::LogLevel::Error);
    // The box spans z 9 to 11, so the bullet begins its flight already overlapping it. The contact
    // still has to do the full head damage, while the missing hit data has to stop the decal with
    // a logged error.
    weapon->transform()->SetPosition({0.0f, 0.0f, 9.5f}); // the muzzle is inside the target's box
    aim.target = nullptr; // along the muzzle
    Ready();
    weapon->TriggerPull();
    Frames(3);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 80.0f);
    EXPECT_TRUE(log.Has({"[SurfaceHitEffectSpawner] Hit data is null"}));
    EXPECT_TRUE(weapon->GetDecalPool(SurfaceType::Snake)->GetUsedObjects().empty());
}

TEST_F(ProjectileWeaponTest, ShotsSpreadWithinTheAngleAndTakeTheWeaponsScale) {
    stats->spread = 5.0f;
    // Four shots from one pull fit in the pool of ten, so each has its own projectile.
    stats->projectilesPerShot = 4;
    weapon->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
    Ready();
    weapon->TriggerPull();
    ASSERT_EQ(InFlight(), 4u);
    for (Projectile* shot : weapon->ProjectilePool()->GetUsedObjects()) {
        const float angle = engine::Vector3::Angle(shot->transform()->forward(), engine::Vector3::forward());
        // The factor is the square root of two, rounded up. It leaves room for 5 degrees on two
        // perpendicular axes at once, about 7.07 degrees together.
        EXPECT_LE(angle, 5.0f * 1.4143f);
        EXPECT_FLOAT_EQ(shot->transform()->localScale().x, 1.5f);
    }
}

// Waking a pooled object costs the engine a few allocations of its own (its update and physics
// registrations); the shot itself must add none.
TEST_F(ProjectileWeaponTest, FiringFromAWarmPoolAllocatesNothingBeyondWakingTheProjectile) {
    stats->fireMode = FireMode::FullAuto;
    // Far more rounds than the test can fire, so an empty magazine never interrupts the
    // measurement.
    stats->magazineCapacity = 100000;
    stats->spread = 2.0f;
    // Decals, aim and target are taken out so that a shot can end only by its lifetime. Impact
    // work would otherwise be counted as the cost of firing.
    projectileProperties->projectileDecals.clear();
    aim.target = nullptr;
    targetRoot->SetActive(false);
    // About 8 frames of flight, so projectiles return quickly and the pool can serve continuous
    // fire.
    projectileProperties->projectileLifetime = 0.15f;
    Ready();
    weapon->TriggerPull();
    Frames(100); // every pooled projectile has flown and been wired to the weapon
    weapon->TriggerRelease();
    // 0.4 s without firing is longer than the 0.15 s lifetime, so every shot is back before the
    // measurements begin.
    Frames(20);
    std::size_t wakeCost = 0;
    {
        // Measures what activating one pooled projectile costs. The count is read before the
        // object is switched off again, so that step stays out of the figure.
        Projectile* probe = weapon->ProjectilePool()->GetAvailableObjects().front();
        testsupport::AllocationCounter wake;
        probe->gameObject()->SetActive(true);
        wakeCost = wake.Count();
        probe->gameObject()->SetActive(false);
    }
    {
        testsupport::AllocationCounter idle;
        // With nothing firing, a frame must allocate nothing. Otherwise the later total would mix
        // the engine's own cost with that of the shots.
        Frames(50);
        EXPECT_EQ(idle.Count(), 0u);
    }
    int shots = 0;
    // Subscribed outside the counted stretch, since adding a listener may allocate.
    weapon->OnFire.Subscribe([&shots] { ++shots; });
    weapon->TriggerPull();
    Frames(5);
    // The first frames of the burst are left out: the shot count restarts here, next to the
    // allocation counter, so both cover the same 50 frames.
    shots = 0;
    testsupport::AllocationCounter allocations;
    Frames(50);
    // Guards the next check, which would pass with nothing to prove if the weapon had not fired.
    EXPECT_GE(shots, 9);
    // The allowance grows with the shots: 10 shots may cost ten times one waking and no more.
    EXPECT_LE(allocations.Count(), static_cast<std::size_t>(shots) * wakeCost);
}

TEST_F(ProjectileWeaponTest, DisposeTakesBackFlyingProjectilesAndDestroysThePool) {
    Ready();
    weapon->TriggerPull();
    // Fetched before Dispose, because the pool that leads to the folder is gone afterwards. The
    // folder is checked without a frame in between, while it is marked for destruction.
    engine::GameObject* folder = weapon->ProjectilePool()->poolFolder()->gameObject();
    weapon->Dispose();
    EXPECT_EQ(weapon->ProjectilePool(), nullptr);
    EXPECT_TRUE(folder->IsDestroying());
}

TEST(HitDecalScaleTest, EveryUseScalesFromTheOriginalSize) {
    // This test runs without the fixture, so it starts and shuts down the engine itself. The
    // temporary folder is declared first and outlives the engine that uses it.
    testsupport::TempFolder data;
    engine::EngineSettings settings;
    settings.headless = true;
    settings.assetsRoot = COILFRAY_ASSETS_DIR;
    settings.dataFolder = data.path();
    ASSERT_TRUE(engine::Engine::Initialize(settings));
    engine::GameObject* root = engine::GameObject::Create("Decal");
    auto* decal = root->AddComponent<HitDecal>();
    engine::GameObject* mark = engine::GameObject::Create("Mark", root->transform());
    mark->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
    decal->decal = mark;
    engine::RaycastHit hit;
    hit.point = {1.0f, 2.0f, 3.0f};
    hit.normal = engine::Vector3::up();
    // The mark starts at scale 2, so the bounds 1.0 and 2.2 stand for factors of 0.5 and 1.1. If
    // each use scaled the previous result instead, repeated uses could drift out of that range.
    for (int i = 0; i < 40; ++i) {
        decal->Initialize(hit, nullptr);
        const float scale = mark->transform()->localScale().x;
        EXPECT_GE(scale, 1.0f - 1e-4f) << i;
        EXPECT_LE(scale, 2.2f + 1e-4f) << i;
    }
    // The hit height of 2 plus 0.05 along the upward normal. After 40 uses the offset is still
    // applied once, not added up.
    EXPECT_NEAR(mark->transform()->position().y, 2.05f, 1e-4f);
    engine::Engine::Shutdown();
}

} // namespace
