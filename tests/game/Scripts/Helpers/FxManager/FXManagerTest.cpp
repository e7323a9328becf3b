/*
 * Checks the pool of visual effects from its settings asset to the return of a played copy. A test
 * makes settings with a chosen pool size, MakeManager() puts them into a manager and steps one
 * frame so that its Start fills the pools, and SpawnFX then takes copies out. Time moves only when
 * a test steps frames, so a return to the pool is seen by stepping past the effect's duration.
 * Particle systems are inspected directly; nothing is drawn.
 */
#include "game/Components/Helpers/HeadlessGameFixture.h"

#include "game/Scripts/Helpers/FxManager/EngineParticleFX.h"
#include "game/Scripts/Helpers/FxManager/FXManager.h"
#include "game/Scripts/Helpers/FxManager/FxSettings.h"
#include "game/Scripts/Helpers/FxManager/UiParticleFX.h"
#include "game/support/FXManagerTestAccess.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenImage.h"
#include "engine/render/UiParticleSystem.h"
#include "engine/scene/Prefab.h"

using namespace engine;
using namespace game;

namespace {

// Works headless, and lets each test pick the pool size, because whether a spawn reuses a copy or
// makes a new one depends on it.
class FXManagerTest : public helperstest::HeadlessGameFixture {
protected:
    // A manager over the game's own effect settings, started (its Start runs in the first frame).
    FXManager* MakeManager(FxSettings* settings = nullptr) {
        GameObject* root = Prefab::Instantiate(FXManager::FXManagerPath);
        FXManager* manager = root ? root->GetComponent<FXManager>() : nullptr;
        // Has to come before the step below: Start reads the pool sizes in that frame, and
        // settings given later would leave the pools already filled from the prefab's own.
        if (manager && settings) FXManagerTestAccess::SetFxSettings(*manager, settings);
        Step();
        return manager;
    }

    // Settings where every effect has `count` pooled copies.
    FxSettings* SettingsWithCount(int count) {
        auto* settings = AssetRegistry::Load<FxSettings>(FxSettings::DefaultPath);
        // A separate object with a copied list, because the loaded asset is shared through the
        // registry and changing its counts would reach other users of it.
        own = std::make_unique<FxSettings>();
        own->fxDatas = settings->fxDatas;
        for (FxData& data : own->fxDatas) data.pooledByDefaultCount = count;
        return own.get();
    }

    // Owns the changed settings while the manager holds a plain pointer to them. Another
    // SettingsWithCount() call frees the earlier object, so a manager made from that one must not
    // be used any more.
    std::unique_ptr<FxSettings> own;
};

TEST_F(FXManagerTest, EveryEffectHasATemplateOfTheRightKindWithRealParticles) {
    auto* settings = AssetRegistry::Load<FxSettings>(FxSettings::DefaultPath);
    ASSERT_NE(settings, nullptr);
    const auto& members = EnumNames(FxEnum{}).entries;
    ASSERT_EQ(settings->fxDatas.size(), members.size() - 1); // every member but None
    for (std::size_t i = 0; i < settings->fxDatas.size(); ++i) {
        // The list leaves out None, so entry i belongs to enum value i + 1: entry 0 goes with
        // value 1. A new enum member without an entry in the same place breaks this pairing.
        const std::string member = EnumName(static_cast<FxEnum>(i + 1));
        SCOPED_TRACE(member);
        EXPECT_EQ(settings->fxDatas[i].template_.name, "Fx/" + member);
        GameObject* copy = Prefab::Instantiate(settings->fxDatas[i].template_.name);
        ASSERT_NE(copy, nullptr);
        auto* particle = copy->GetComponent<game::Particle>();
        ASSERT_NE(particle, nullptr);
        const bool ui = member.rfind("P_", 0) == 0;
        // Compares two truths, so it fails both for a "P_" effect without the UI component and for
        // a world effect that has it.
        EXPECT_EQ(dynamic_cast<UiParticleFX*>(particle) != nullptr, ui);
        EXPECT_GT(particle->Duration(), 0.0f);
        // Played for a moment, it really emits.
        particle->Play();
        Step(3);
        int alive = 0;
        // Adds up the child systems too, so an effect passes when its particles come from a child
        // and not from the root.
        for (ParticleSystem* system : copy->GetComponentsInChildren<ParticleSystem>()) alive += system->particleCount();
        EXPECT_GT(alive, 0);
    }
}

TEST_F(FXManagerTest, StartFillsEachPoolUnderAContainerNamedAfterTheEffect) {
    FXManager* manager = MakeManager(SettingsWithCount(2));
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(FXManager::Instance(), manager);
    Transform* container = manager->ContainerOf(FxEnum::HitVFX);
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->gameObject()->name(), "HitVFX");
    EXPECT_EQ(container->parent(), manager->transform());
    EXPECT_EQ(container->childCount(), 2u);
    EXPECT_EQ(manager->PooledCount("HitVFX"), 2u);
    for (std::size_t i = 0; i < container->childCount(); ++i) {
        auto* particle = container->GetChild(i)->gameObject()->GetComponent<game::Particle>();
        // A pooled copy must stay quiet until it is spawned, so it neither starts by itself nor
        // has its system running.
        EXPECT_FALSE(particle->PlayOnCreate());
        EXPECT_TRUE(container->GetChild(i)->gameObject()->GetComponent<ParticleSystem>()->isStopped());
    }
}

TEST_F(FXManagerTest, ASpawnPlaysAndReturnsAfterItsDurationOfUnscaledTime) {
    FXManager* manager = MakeManager(SettingsWithCount(1));
    ASSERT_NE(manager, nullptr);
    Transform* container = manager->ContainerOf(FxEnum::EatingVFX);
    // Taken while the copy is still in the pool. With one copy per effect, the spawn below must
    // hand out this same object, so the pointer can be used to watch it.
    game::Particle* pooled = container->GetChild(0)->gameObject()->GetComponent<game::Particle>();
    const float duration = pooled->Duration();

    Time::SetTimeScale(0.0f); // the game is paused: the effect still comes back
    manager->SpawnFX(FxEnum::EatingVFX, {3, 1, 2}, 2.0f);
    EXPECT_EQ(manager->PooledCount("EatingVFX"), 0u);
    EXPECT_EQ(pooled->transform()->position(), Vector3(3, 1, 2));
    EXPECT_EQ(pooled->transform()->localScale(), Vector3(2, 2, 2));
    auto* system = pooled->gameObject()->GetComponent<ParticleSystem>();
    EXPECT_TRUE(system->isPlaying());
    // The division rounds down, so the checks leave two frames on either side. For a duration of
    // 50 frames, the copy must still be out after 48 and back after 52.
    const int frames = static_cast<int>(duration / FRAME);
    Step(frames - 2);
    EXPECT_EQ(manager->PooledCount("EatingVFX"), 0u);
    Step(4);
    EXPECT_EQ(manager->PooledCount("EatingVFX"), 1u);
    EXPECT_FALSE(system->isEmitting());
}

TEST_F(FXManagerTest, NoneDoesNothingAndAnEmptyPoolGrows) {
    FXManager* manager = MakeManager(SettingsWithCount(0));
    ASSERT_NE(manager, nullptr);
    // None has no container to look at, so the count of all objects in the world shows that
    // nothing was made.
    const std::size_t before = World::Instance().ObjectCount();
    manager->SpawnFX(FxEnum::None, {0, 0, 0}, 1.0f);
    EXPECT_EQ(World::Instance().ObjectCount(), before);

    Transform* container = manager->ContainerOf(FxEnum::HitVFX);
    EXPECT_EQ(container->childCount(), 0u);
    manager->SpawnFX(FxEnum::HitVFX, {0, 0, 0}, 1.0f);
    manager->SpawnFX(FxEnum::HitVFX, {1, 0, 0}, 1.0f); // the pool is still empty: another copy
    // Copies in play stay under the container, so childCount counts them as well, while
    // PooledCount covers only the idle ones.
    EXPECT_EQ(container->childCount(), 2u);
    Step(static_cast<int>(1.0f / FRAME));
    EXPECT_EQ(manager->PooledCount("HitVFX"), 2u);
    manager->SpawnFX(FxEnum::HitVFX, {0, 0, 0}, 1.0f); // reused
    // Still two children: with idle copies at hand, the third spawn must not make another.
    EXPECT_EQ(container->childCount(), 2u);
}

TEST_F(FXManagerTest, AReusedEffectStartsFromItsTemplatesRotationAndTakesTheGradient) {
    FXManager* manager = MakeManager(SettingsWithCount(1));
    ASSERT_NE(manager, nullptr);
    Transform* container = manager->ContainerOf(FxEnum::Death);
    auto* effect = container->GetChild(0)->gameObject()->GetComponent<EngineParticleFX>();
    // Read before the first spawn, while the copy still has the rotation it got from its template.
    const Quaternion templateRotation = effect->transform()->rotation();
    const Gradient gradient = Gradient::TwoColors(Color::green(), Color::blue());
    manager->SpawnFX(FxEnum::Death, {0, 0, 0}, Quaternion::Euler(0, 90, 0), 1.0f, gradient);
    EXPECT_GT(Quaternion::Angle(effect->transform()->rotation(), templateRotation), 80.0f);
    // Without this check an empty list would skip the loop, and the gradient would pass untested.
    ASSERT_FALSE(effect->ParticlesWithAdjustableColor().empty());
    for (ParticleSystem* system : effect->ParticlesWithAdjustableColor()) {
        EXPECT_EQ(system->settings().startColorMode, ParticleStartColorMode::Gradient);
        EXPECT_EQ(system->settings().startColorGradient, gradient);
    }
    Step(static_cast<int>(2.0f / FRAME));
    ASSERT_EQ(manager->PooledCount("Death"), 1u);
    manager->SpawnFX(FxEnum::Death, {0, 0, 0}, 1.0f);
    // This spawn gives no rotation. A copy that kept the 90 degree turn of its first use would
    // show up here as a large angle.
    EXPECT_LT(Quaternion::Angle(effect->transform()->rotation(), templateRotation), 0.01f);
}

TEST_F(FXManagerTest, ACoinAttractorFliesFromAWorldObjectToAnOverlayCounter) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    // The tagged camera has to exist before the spawn, because the start point in the world is
    // turned into a screen point through it.
    cameraObject->SetTag(Camera::MAIN_CAMERA_TAG);
    cameraObject->transform()->SetPosition({0, 0, -10});
    Camera* camera = cameraObject->AddComponent<Camera>();
    FXManager* manager = MakeManager(SettingsWithCount(1));
    ASSERT_NE(manager, nullptr);
    GameObject* coin = GameObject::Create("coin");
    coin->transform()->SetPosition({2, 1, 0});
    auto* counter = GameObject::Create("counter")->AddComponent<ScreenImage>();
    counter->SetRect({0.85f, 0.9f, 0.1f, 0.05f});

    Transform* container = manager->ContainerOf(FxEnum::P_GoldAttractor);
    auto* fx = container->GetChild(0)->gameObject()->GetComponent<UiParticleFX>();
    manager->SpawnFX(FxEnum::P_GoldAttractor, coin->transform(), counter->transform());
    UiParticleSystem* system = fx->ParticleFX();
    // The same projection as the test expects of the manager: the coin's world position seen
    // through the main camera, compared in x and y only.
    const Vector3 expected = camera->WorldToScreenPoint({2, 1, 0});
    EXPECT_NEAR(system->transform()->position().x, expected.x, 1e-3f);
    EXPECT_NEAR(system->transform()->position().y, expected.y, 1e-3f);
    EXPECT_EQ(system->settings().simulationSpace, ParticleSimulationSpace::Local);
    EXPECT_EQ(system->attractor(), counter->transform());
    // While it plays, the system sits under the UI parent and covers the full screen, so its
    // particles can travel from the coin to the counter without leaving its area.
    EXPECT_EQ(system->transform()->parent(), FXManagerTestAccess::UiPooL(*manager));
    EXPECT_EQ(system->rect(), ScreenRect::FullScreen());
    // To a world object instead: simulated in world space.
    Step(static_cast<int>(2.0f / FRAME));
    // The wait above brings the single copy back to the pool. Without it the spawn would make a
    // second copy, and `system` would still show the settings of the first flight.
    manager->SpawnFX(FxEnum::P_GoldAttractor, counter->transform(), coin->transform());
    EXPECT_EQ(system->settings().simulationSpace, ParticleSimulationSpace::World);
}

TEST_F(FXManagerTest, OneManagerPerSceneAndAMissingOneIsLogged) {
    EXPECT_EQ(FXManager::Instance(), nullptr);
    // One call to Instance() has been made by now, so exactly one error is expected.
    EXPECT_EQ(CountLogs(LogLevel::Error, "No FxManager Instance was created in scene"), 1);
    FXManager* first = MakeManager();
    ASSERT_NE(first, nullptr);
    // Held through a Ref because the extra manager removes its object during the next step; a
    // plain pointer could not be asked afterwards whether it is still alive.
    Ref<GameObject> second = Prefab::Instantiate(FXManager::FXManagerPath);
    Step();
    EXPECT_FALSE(second.IsAlive());
    EXPECT_EQ(FXManager::Instance(), first);
    GameObject::Destroy(first->gameObject());
    Step();
    // The static instance must be cleared with its object, or the next scene would be given a dead
    // manager.
    EXPECT_EQ(FXManager::Instance(), nullptr);
}

} // namespace
