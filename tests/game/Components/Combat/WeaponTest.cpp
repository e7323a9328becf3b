/*
 * These tests drive a weapon frame by frame on a controlled clock and compare when it shoots, runs
 * empty and reloads with frame numbers worked out by hand. The weapon fixture connects the
 * weapon's signals to plain lists and counters, so a test sets the stats, calls Initialize, pulls
 * the trigger and steps, then reads those records. Settings go into the shared stats object before
 * Initialize, because that call fills the magazine. Tests that need no clock check damage, fire
 * interval and the weapon collection directly, and a last one loads the drone weapon and the
 * combat installer from the asset registry.
 */
#include "game/support/EngineFixture.h"

#include "game/Components/Combat/Weapons/CombatComponentInstaller.h"
#include "game/Components/Combat/Weapons/ProjectileProperties.h"
#include "game/Components/Combat/Weapons/Weapon.h"
#include "game/Components/Helpers/ScreenHelper.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/di/DiContainer.h"
#include "game/Components/Combat/Weapons/WeaponCollection.h"
#include "game/Components/Combat/Weapons/WeaponStats.h"

#include "engine/support/TestFolders.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using game::Combat::BodyPartType;
using game::Combat::FireMode;
using game::Combat::Weapon;
using game::Combat::WeaponStats;

// The flag and the zone are the inputs; `expected` is the damage that comes out of a base damage
// of 10.
struct DamageCase {
    const char* name;
    bool customFlag;
    BodyPartType zone;
    float expected;
};

class WeaponDamageTable : public ::testing::TestWithParam<DamageCase> {};

// Head is listed twice on purpose: the first entry gives 10 * 2 = 20, while using the later one
// would give 50. A zone missing from the list keeps the base damage, so Torso gives 10. With the
// flag set the list is ignored, and Head also drops back to 10.
TEST_P(WeaponDamageTable, TheZoneListAppliesOnlyWhileTheFlagIsClear) {
    WeaponStats stats;
    stats.baseDamage = 10.0f;
    stats.hasCustomDamageToBodyParts = GetParam().customFlag;
    stats.damageToBodyParts = {{BodyPartType::Head, 2.0f}, {BodyPartType::Head, 5.0f}, {BodyPartType::Leg, 0.5f}};
    EXPECT_FLOAT_EQ(stats.GetDamage(GetParam().zone), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Zones, WeaponDamageTable,
                         ::testing::Values(DamageCase{"HeadFirstEntryWins", false, BodyPartType::Head, 20.0f},
                                           DamageCase{"Leg", false, BodyPartType::Leg, 5.0f},
                                           DamageCase{"TorsoUnlisted", false, BodyPartType::Torso, 10.0f},
                                           DamageCase{"FlagSetHead", true, BodyPartType::Head, 10.0f},
                                           DamageCase{"FlagSetTorso", true, BodyPartType::Torso, 10.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first check relies on the default fire rate: an interval of 0.1 s means 60 / 600. At 120
// shots a minute the interval grows to 60 / 120 = 0.5 s.
TEST(WeaponStatsTest, FireIntervalIsSixtyOverTheRate) {
    WeaponStats stats;
    EXPECT_FLOAT_EQ(stats.FireInterval(), 0.1f);
    stats.fireRate = 120.0f;
    EXPECT_FLOAT_EQ(stats.FireInterval(), 0.5f);
}

// A weapon on the fake clock, frames of 0.03 s; shots are recorded by frame number.
class WeaponTest : public testsupport::EngineFixture {
protected:
    static constexpr float DT = 0.03f;

    // The base set-up runs first because the object is created afterwards. The fixture keeps
    // ownership of the stats and lends the weapon a raw pointer, so a test can still edit them
    // through `stats`. The muzzle is set here so that the missing-muzzle error appears just in the
    // test that clears it.
    void SetUp() override {
        EngineFixture::SetUp();
        stats = std::make_unique<WeaponStats>();
        object = engine::GameObject::Create("Gun");
        weapon = object->AddComponent<Weapon>();
        weapon->weaponProperties = stats.get();
        weapon->muzzlePoint = object->transform();
        weapon->OnFire.Subscribe([this] { shots.push_back(frame); });
        weapon->OnEmpty.Subscribe([this] { ++empties; });
        weapon->OnReloadComplete.Subscribe([this] { reloads.push_back(frame); });
    }

    // The counter moves after the engine step, so a signal raised inside the step is recorded
    // under the frame being stepped, the same number a pull made just before it gets.
    void StepFrame() {
        engine::Engine::Step(DT);
        ++frame;
    }

    std::unique_ptr<WeaponStats> stats;
    engine::GameObject* object = nullptr;
    Weapon* weapon = nullptr;
    // Number of the frame about to be stepped, or being stepped; the signal handlers store it as
    // their timestamp.
    int frame = 0;
    std::vector<int> shots;
    std::vector<int> reloads;
    int empties = 0;
};

struct FireCase {
    const char* name;
    FireMode mode;
    int magazine;
    bool autoReload;
    float reloadDuration;
    // Trigger pulls (several in one frame allowed) and the frame the trigger is released.
    std::vector<int> pulls;
    // The release comes before that frame's step, so a full-auto weapon released at 12 no longer
    // fires in frame 12, although a shot would be due there after 0, 4 and 8.
    int release;
    int frames;
    std::vector<int> expectedShots;
    int expectedEmpties;
    std::vector<int> expectedReloads;
};

// Joins the weapon fixture with a parameter through WithParamInterface, since TestWithParam would
// bring in a second ::testing::Test base.
class WeaponFireTable : public WeaponTest, public ::testing::WithParamInterface<FireCase> {};

// In the empty full-auto case the two rounds go in frames 0 and 4, and frames 5 to 8 each raise
// empty until the release at 9, which makes 4: empty is not held back by the fire interval.
// Semi-auto is not held back either, so three pulls in frame 0 give three shots.
TEST_P(WeaponFireTable, ShotsFollowTheModeMagazineAndReload) {
    const FireCase& c = GetParam();
    // One shot per 0.1 s: every 4th frame for the frame updates; a pull fires before its frame's
    // clock step, so the second shot of a burst comes 3 frames after the pull.
    stats->fireRate = 600.0f;
    stats->fireMode = c.mode;
    stats->magazineCapacity = c.magazine;
    stats->burstCount = 3;
    stats->autoReloadWhenEmpty = c.autoReload;
    stats->reloadDuration = c.reloadDuration;
    weapon->Initialize();
    // Within a frame the order is pulls, then release, then the clock step. A pull and a release
    // in the same frame therefore still count as a pull.
    for (int f = 0; f < c.frames; ++f) {
        for (int pull : c.pulls) {
            if (pull == f) weapon->TriggerPull();
        }
        if (f == c.release) weapon->TriggerRelease();
        StepFrame();
    }
    // The reloading burst shows how the numbers fit: shots in frames 0 and 3 empty the magazine of
    // 2, the 0.25 s reload needs 9 frames of 0.03 s and ends in frame 12, and the shot still owed
    // follows in frame 13. That leaves 2 * 2 - 3 = 1 round.
    EXPECT_EQ(shots, c.expectedShots);
    EXPECT_EQ(empties, c.expectedEmpties);
    EXPECT_EQ(reloads, c.expectedReloads);
    // Each reload refills the magazine completely.
    EXPECT_EQ(weapon->CurrentAmmo(), c.magazine * (1 + static_cast<int>(c.expectedReloads.size())) - static_cast<int>(c.expectedShots.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, WeaponFireTable,
    ::testing::Values(
        FireCase{"FullAutoWhileHeld", FireMode::FullAuto, 30, false, 2.0f, {0}, 12, 20, {0, 4, 8}, 0, {}},
        FireCase{"FullAutoEmptyRaisesEmptyEveryFrame", FireMode::FullAuto, 2, false, 2.0f, {0}, 9, 12, {0, 4}, 4, {}},
        FireCase{"SemiAutoEveryPullUntilEmpty", FireMode::SemiAuto, 3, false, 2.0f, {0, 0, 0, 1}, 2, 4, {0, 0, 0}, 1, {}},
        FireCase{"BurstOfThreeIgnoresPullsWhilePending", FireMode::Burst, 30, false, 2.0f, {0, 2}, 1, 20, {0, 3, 7}, 0, {}},
        FireCase{"BurstReloadsThenFinishes", FireMode::Burst, 2, true, 0.25f, {0}, 1, 20, {0, 3, 13}, 0, {12}}),
    [](const auto& info) { return std::string(info.param.name); });

// A shot can wait for the next frame but must not come early, so each gap lies between the
// interval and the interval plus one slow frame of 1/30 s. The small tolerance absorbs
// floating-point error at the boundary.
TEST_F(WeaponTest, FullAutoNeverFiresTwiceWithinTheIntervalAtAnyFrameRate) {
    stats->fireRate = 600.0f;
    stats->fireMode = FireMode::FullAuto;
    stats->magazineCapacity = 1000;
    weapon->Initialize();
    std::vector<double> times;
    weapon->OnFire.Subscribe([&times] { times.push_back(engine::Time::time()); });
    weapon->TriggerPull();
    for (int i = 0; i < 90; ++i) engine::Engine::Step(1.0f / 30.0f);
    for (int i = 0; i < 300; ++i) engine::Engine::Step(0.007f);
    for (std::size_t i = 1; i < times.size(); ++i) {
        EXPECT_GE(times[i] - times[i - 1], 0.1 - 1e-6) << i;
        EXPECT_LE(times[i] - times[i - 1], 0.1 + 1.0 / 30.0 + 1e-6) << i;
    }
    // Guards against passing with too few shots to compare. The run lasts 3 s + 2.1 s = 5.1 s;
    // even with gaps of 4 slow frames and then 15 fast ones, about 22 + 20 shots fit.
    EXPECT_GE(times.size(), 40u);
}

TEST_F(WeaponTest, ReloadReportsGrowingProgressOnceAFrameAndRefills) {
    stats->magazineCapacity = 5;
    stats->reloadDuration = 2.0f;
    weapon->Initialize();
    std::vector<std::pair<int, int>> ammo;
    weapon->OnAmmoChanged.Subscribe([&ammo](int current, int capacity) { ammo.emplace_back(current, capacity); });
    weapon->StartReload(); // full: nothing
    EXPECT_FALSE(weapon->IsReloading());
    // One round has to be spent first, because a full magazine refuses to reload.
    weapon->TriggerPull();
    std::vector<float> progress;
    weapon->OnReloading.Subscribe([&progress](float p) { progress.push_back(p); });
    int starts = 0;
    weapon->OnReloadStart.Subscribe([&starts] { ++starts; });
    weapon->StartReload();
    weapon->StartReload(); // already reloading
    weapon->TriggerPull();  // no shot while reloading, and no empty either
    EXPECT_EQ(shots.size(), 1u);
    EXPECT_EQ(empties, 0);
    // The bound of 80 frames lies above the 67 needed, so a reload that never ends fails the next
    // check instead of hanging the test.
    for (int i = 0; i < 80 && weapon->IsReloading(); ++i) StepFrame();
    EXPECT_FALSE(weapon->IsReloading());
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(weapon->CurrentAmmo(), 5);
    // One report per frame from the start: ceil(2 / 0.03) of them, rising, the last at or past 1.
    EXPECT_NEAR(static_cast<double>(progress.size()), 67.0, 1.0);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_GE(progress.back(), 1.0f);
    // With the line above, this pins the end of the reload to one report: 66 frames reach 1.98 s,
    // still below 1, and the 67th passes it.
    EXPECT_LT(progress[progress.size() - 2], 1.0f);
    ASSERT_FALSE(ammo.empty());
    EXPECT_EQ(ammo.back(), std::make_pair(5, 5));
}

// No frame is stepped here, so the refill has to happen inside StartReload itself.
TEST_F(WeaponTest, AZeroLengthReloadCompletesAtOnce) {
    stats->magazineCapacity = 2;
    stats->reloadDuration = 0.0f;
    weapon->Initialize();
    weapon->TriggerPull();
    weapon->StartReload();
    EXPECT_FALSE(weapon->IsReloading());
    EXPECT_EQ(weapon->CurrentAmmo(), 2);
}

// Deactivating the object cancels the reload without refilling: of 2 rounds one was fired, so 1
// remains after switching back on. The last pull shows that the weapon can fire again.
TEST_F(WeaponTest, SwitchingTheWeaponOffMidReloadDropsTheReload) {
    stats->magazineCapacity = 2;
    weapon->Initialize();
    weapon->TriggerPull();
    weapon->StartReload();
    StepFrame();
    object->SetActive(false);
    EXPECT_FALSE(weapon->IsReloading());
    object->SetActive(true);
    EXPECT_EQ(weapon->CurrentAmmo(), 1);
    weapon->TriggerPull(); // not stuck reloading
    EXPECT_EQ(weapon->CurrentAmmo(), 0);
}

// The capture has to exist before Initialize, which logs the missing muzzle. The second Initialize
// must not raise the ammo signal again; 30 is the default magazine capacity.
TEST_F(WeaponTest, InitialiseOnceRaisesAmmoAndFallsBackToItsOwnMuzzle) {
    testsupport::LogCapture log(engine::LogLevel::Error);
    weapon->muzzlePoint = nullptr;
    int raised = 0;
    weapon->OnAmmoChanged.Subscribe([&raised](int current, int capacity) {
        ++raised;
        EXPECT_EQ(current, 30);
        EXPECT_EQ(capacity, 30);
    });
    weapon->Initialize();
    weapon->Initialize();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(weapon->MuzzlePoint(), object->transform());
    EXPECT_TRUE(log.Has({"Muzzle point is not set on weapon: Gun"}));
    weapon->Construct(nullptr);
    EXPECT_TRUE(log.Has({"Hit position provider is not set on weapon: Gun"}));
}

// An unknown id still yields a usable weapon, the default, but leaves an error in the log naming
// the id.
TEST_F(WeaponTest, TheCollectionFindsByIdOrFallsBackToTheDefault) {
    testsupport::LogCapture log(engine::LogLevel::Error);
    game::Combat::WeaponConfig pistol;
    pistol.weaponId = "pistol";
    game::Combat::WeaponConfig rifle;
    rifle.weaponId = "rifle";
    game::Combat::WeaponCollection collection;
    collection.weaponConfigs = {&pistol, &rifle};
    collection.defaultWeaponConfig = &pistol;
    EXPECT_EQ(collection.GetWeaponConfig("rifle"), &rifle);
    EXPECT_EQ(collection.GetWeaponConfig("laser"), &pistol);
    EXPECT_TRUE(log.Has({"Weapon with id laser not found in weapon collection so returning default weapon"}));
}

} // namespace

namespace {

class CombatAssetsTest : public testsupport::EngineFixture {};

// Checks the stored assets themselves, so editing the drone weapon's fire mode, rate or projectile
// breaks this test. The interval of 0.5 s corresponds to 120 shots a minute.
TEST_F(CombatAssetsTest, TheDroneWeaponAndInstallerLoad) {
    auto* stats = engine::AssetRegistry::Load<game::Combat::ProjectileWeaponProperties>("Combat/DroneWeapon");
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->FireMode(), FireMode::FullAuto);
    EXPECT_FLOAT_EQ(stats->FireInterval(), 0.5f);
    ASSERT_NE(stats->projectileProperties, nullptr);
    EXPECT_TRUE(stats->projectileProperties->LockOnTarget());
    EXPECT_EQ(stats->projectileProperties->ProjectileTemplate().name, "Combat/DroneProjectile");
    auto* installer = engine::AssetRegistry::Load<game::Combat::CombatComponentInstaller>("Combat/CombatComponentInstaller");
    ASSERT_NE(installer, nullptr);
    engine::DiContainer container;
    container.Install(*installer);
    auto* first = container.Resolve<game::IScreenPositionConverter>();
    auto* second = container.Resolve<game::IScreenPositionConverter>();
    // The binding is asked for by interface, so the cast confirms which concrete class the
    // installer chose.
    EXPECT_NE(dynamic_cast<game::ScreenHelper*>(first), nullptr);
    EXPECT_NE(first, second); // a new helper for each injection
}

} // namespace
