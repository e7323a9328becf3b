/*
 * Steps particle systems through simulated time and checks what they emit, how long it lives and
 * where it goes. Tests take a one-shot Burst configuration, adjust it, create the system with
 * Make, start it and advance it with Frames, which moves the engine clock and then updates the
 * particle systems. No window or renderer is involved. Because the clock moves only in fixed
 * steps, expected counts can be worked out from the number of frames.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/UiParticleSystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace engine;

namespace {

// Fifty steps make one simulated second.
constexpr float DT = 0.02f;

class ParticleSystemTest : public ::testing::Test {
protected:
    // Besides removing the objects, this restores the clock, whose time scale one test sets to
    // zero.
    void TearDown() override {
        World::Reset();
        Time::Reset();
    }

    // Configured before it wakes, as a prefab builder does (play-on-awake reads the settings).
    ParticleSystem* Make(const ParticleSystemSettings& settings, Transform* parent = nullptr) {
        World::ConstructionScope scope;
        GameObject* object = GameObject::Create("fx", parent);
        auto* system = object->AddComponent<ParticleSystem>();
        system->SetSettings(settings);
        return system;
    }

    // A system that emits only one burst, at time zero, and waits for Play. The cycle lasts one
    // second whatever the particle lifetime, so a system can still be emitting after its particles
    // have died.
    static ParticleSystemSettings Burst(int count, float lifetime = 1.0f) {
        ParticleSystemSettings s;
        s.looping = false;
        s.playOnAwake = false;
        s.duration = 1.0f;
        s.rateOverTime = 0.0f;
        s.bursts = {ParticleBurst{0.0f, FloatRange(static_cast<float>(count))}};
        s.startLifetime = FloatRange(lifetime);
        return s;
    }

    // Where the particles of one burst from a sphere start, when `madeBefore` other systems were
    // made before the seeds were restarted from `seed`.
    std::vector<Vector3> SparksAfterRestart(std::uint64_t seed, int madeBefore) {
        for (int i = 0; i < madeBefore; ++i) Make(Burst(1));
        // The restart falls between the earlier systems and the measured one, so that only the
        // seed should decide where the sparks start.
        ParticleSystem::RestartSeeds(seed);
        ParticleSystemSettings s = Burst(8);
        s.shape = ParticleShape::Sphere;
        // With no speed, the positions read after one frame are still the starting positions.
        s.startSpeed = FloatRange(0.0f);
        ParticleSystem* system = Make(s);
        system->Play();
        Frames(1);
        std::vector<Vector3> sparks;
        for (const Particle& particle : system->particles()) sparks.push_back(particle.position);
        return sparks;
    }

    // Steps the engine's clock and the particle frame system.
    static void Frames(int count, float dt = DT) {
        for (int i = 0; i < count; ++i) {
            // The clock advances first, so that the update works with this frame's time step.
            Time::BeginFrame(dt);
            ParticleSystem::UpdateAll();
        }
    }
};

// Where the particles of one burst from a sphere start, after `madeBefore` other systems were
// made and then the seeds were restarted from `seed`.
TEST_F(ParticleSystemTest, SystemsMadeAfterARestartDrawTheStreamsOfTheirSeed) {
    const std::vector<Vector3> fresh = SparksAfterRestart(7, 0);
    // The size is asserted before the first two elements are read.
    ASSERT_EQ(fresh.size(), 8u);
    EXPECT_NE(fresh[0], fresh[1]) << "the sparks of one burst spread";
    // Systems an earlier run made (a scene before, a test before in the process) do not matter.
    EXPECT_EQ(SparksAfterRestart(7, 3), fresh);
    EXPECT_NE(SparksAfterRestart(8, 0), fresh) << "another seed, other sparks";
}

TEST_F(ParticleSystemTest, BurstLivesItsLifetimeAndTheSystemStopsByItself) {
    ParticleSystem* system = Make(Burst(25, 0.5f));
    EXPECT_TRUE(system->isStopped());
    system->Play();
    EXPECT_TRUE(system->isPlaying());
    Frames(1);
    EXPECT_EQ(system->particleCount(), 25);
    Frames(20); // 0.42 s
    EXPECT_EQ(system->particleCount(), 25);
    Frames(5); // past 0.5 s
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->isEmitting()); // its one-second cycle still runs
    // 51 frames in all, or 1.02 s, just past the one-second cycle.
    Frames(25);
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->isStopped());
    EXPECT_EQ(system->particleCount(), 0); // the burst fired once
}

TEST_F(ParticleSystemTest, RateEmitsPerSecondAndLoopingRefiresBursts) {
    ParticleSystemSettings s;
    s.playOnAwake = false;
    s.looping = true;
    s.duration = 0.5f;
    s.rateOverTime = 50.0f;
    // Ten seconds outlasts the test, so no particle dies and the count is simply everything
    // emitted.
    s.startLifetime = FloatRange(10.0f);
    s.bursts = {ParticleBurst{0.0f, FloatRange(10.0f)}};
    ParticleSystem* system = Make(s);
    system->Play();
    Frames(49); // 0.98 s: two cycles begun, two bursts, 49 by rate
    // Two bursts of 10 plus 0.98 s at 50 per second give 20 + 49 = 69. The margin of one allows
    // for rounding when the rate is accumulated in fractions.
    EXPECT_NEAR(system->particleCount(), 69, 1);
    EXPECT_TRUE(system->isEmitting());
    // A plain Stop ends emission but leaves the live particles, so the count holds steady below
    // until the clearing Stop.
    system->Stop();
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->isPlaying()); // live particles keep it playing
    const int alive = system->particleCount();
    Frames(5);
    EXPECT_EQ(system->particleCount(), alive);
    system->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->isStopped());
}

TEST_F(ParticleSystemTest, MaxParticlesCapsAndPlayOnAwakeStartsWhenEnabled) {
    ParticleSystemSettings s = Burst(500);
    s.maxParticles = 40;
    s.playOnAwake = true;
    GameObject* object = GameObject::Create("fx");
    // On an inactive object the component does not wake when added, so the settings, including
    // play-on-awake, are in place before activation starts it.
    object->SetActive(false);
    auto* system = object->AddComponent<ParticleSystem>();
    system->SetSettings(s);
    EXPECT_TRUE(system->isStopped());
    object->SetActive(true);
    EXPECT_TRUE(system->isPlaying());
    Frames(1);
    // The burst asks for 500, but only as many as the cap allows are created.
    EXPECT_EQ(system->particleCount(), 40);
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildrenOnlyWhenAsked) {
    ParticleSystem* root = Make(Burst(5));
    ParticleSystem* child = Make(Burst(7), root->transform());
    // With false only the root starts. Play and Stop include the children when the argument is
    // left out or true.
    root->Play(false);
    EXPECT_TRUE(child->isStopped());
    root->Play();
    EXPECT_TRUE(child->isPlaying());
    Frames(1);
    EXPECT_EQ(child->particleCount(), 7);
    root->Stop(false, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(root->particleCount(), 0);
    EXPECT_EQ(child->particleCount(), 7);
    root->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(child->particleCount(), 0);
}

TEST_F(ParticleSystemTest, LocalParticlesFollowTheirObjectWorldOnesStayBehind) {
    ParticleSystemSettings s = Burst(1, 5.0f);
    s.shape = ParticleShape::Point;
    s.startSpeed = FloatRange(0.0f);
    ParticleSystem* local = Make(s);
    // Make has already given the first system its settings, so changing the space here affects
    // only the second one.
    s.simulationSpace = ParticleSimulationSpace::World;
    ParticleSystem* world = Make(s);
    local->transform()->SetPosition({3, 0, 0});
    world->transform()->SetPosition({3, 0, 0});
    local->Play();
    world->Play();
    // This frame emits both particles while the objects are at x 3; the move to x 10 comes after
    // it.
    Frames(1);
    local->transform()->SetPosition({10, 0, 0});
    world->transform()->SetPosition({10, 0, 0});
    Frames(1);
    // Local positions are relative to the (moved) object; world ones stay where they were emitted.
    EXPECT_EQ(local->particles()[0].position, Vector3(0, 0, 0));
    EXPECT_EQ(world->particles()[0].position, Vector3(3, 0, 0));
}

TEST_F(ParticleSystemTest, GravityColourAndSizeOverLifetimeAndUnscaledTime) {
    ParticleSystemSettings s = Burst(1, 1.0f);
    s.shape = ParticleShape::Point;
    s.startSpeed = FloatRange(0.0f);
    s.gravityModifier = 1.0f;
    s.startColor = Color::white();
    s.colorOverLifetimeEnabled = true;
    s.colorOverLifetime = Gradient::TwoColors(Color::white(), Color(1, 0, 0, 0));
    s.sizeOverLifetimeEnabled = true;
    s.sizeOverLifetime = AnimationCurve::Linear(0, 1, 1, 0);
    ParticleSystem* system = Make(s);
    system->Play();
    Frames(1);
    // 25 steps of 0.02 s are 0.5 s of the one-second life. Green fades from 1 to 0 and size
    // shrinks from 1 to 0, so both are near 0.5; the tolerance covers whether the emitting frame
    // counts towards the age.
    Frames(25); // half its life
    const Particle& p = system->particles()[0];
    EXPECT_LT(p.position.y, -1.0f); // fell
    EXPECT_NEAR(p.color.g, 0.5f, 0.05f);
    EXPECT_NEAR(p.size, 0.5f, 0.05f);

    ParticleSystemSettings u = Burst(3);
    u.useUnscaledTime = true;
    ParticleSystem* unscaled = Make(u);
    ParticleSystem* scaled = Make(Burst(3));
    unscaled->Play();
    scaled->Play();
    // Frames still passes a real time step, but scaled time stands still. The scaled system
    // therefore does not even reach its burst, while the unscaled one fires.
    Time::SetTimeScale(0.0f);
    Frames(3);
    EXPECT_EQ(unscaled->particleCount(), 3);
    EXPECT_EQ(scaled->particleCount(), 0);
}

TEST_F(ParticleSystemTest, AttractedParticlesArriveAndDie) {
    ParticleSystemSettings s = Burst(10, 1.0f);
    s.simulationSpace = ParticleSimulationSpace::World;
    ParticleSystem* system = Make(s);
    GameObject* target = GameObject::Create("target");
    target->transform()->SetPosition({5, 5, 0});
    // The target is about 7.07 units from the origin, where the system sits. After 31 frames each
    // remaining particle must be within 5 units of it, so it has come closer.
    system->SetAttractor(target->transform(), 0.2f);
    system->Play();
    Frames(1);
    Frames(30);
    for (const Particle& p : system->particles()) EXPECT_LT((p.position - Vector3{5, 5, 0}).Magnitude(), 5.0f);
    // 56 frames are 1.12 s, past the one-second lifetime, so none may be left.
    Frames(25);
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleSystemTest, UiSystemsEmitAtTheirScreenPointAndFollowTheirEmitter) {
    GameObject* object = GameObject::Create("coins");
    auto* ui = object->AddComponent<UiParticleSystem>();
    ParticleSystemSettings s = Burst(4);
    s.shape = ParticleShape::Point;
    s.startSpeed = FloatRange(0.0f);
    s.simulationSpace = ParticleSimulationSpace::World;
    ui->SetSettings(s);
    auto* counter = GameObject::Create("counter")->AddComponent<ScreenImage>();
    counter->SetRect({0.9f, 0.9f, 0.1f, 0.1f});
    ui->SetEmitter(counter->transform());
    // The system's own object stays where it was created; with the constraint on, the particles
    // must appear at the counter's screen point instead.
    ui->SetEmitterConstraintEnabled(true);
    ui->Play();
    Frames(1);
    ASSERT_EQ(ui->particleCount(), 4);
    const Vector3 expected = UiParticleSystem::ScreenPointOf(*counter->transform());
    EXPECT_EQ(ui->particles()[0].position, expected);
    EXPECT_TRUE(ui->drawsInScreenSpace());
    // The test sets no play mode, so this is the default, and the explicit Play above is what
    // started the system.
    EXPECT_EQ(ui->playMode(), UiParticlePlayMode::Never);
}

} // namespace
