/*
 * Follows boosters from their start, by a swallowed pickup, a request event or a direct call, to
 * their effect on the snake and back to normal. The fixture gives the snakes a round updater that
 * the tests can pause and an audio player that logs what it is asked to play. Effects are read
 * from outside, as the radius of the eating trigger, the speed modifier and the nutrition score.
 * Further tests cover boosters across the snake pool, a pickup shared by two mouths, and a
 * collectable that nothing on the snake can process.
 */
#include "game/Scripts/Core/Gameplay/SnakeFixture.h"
#include "game/support/SnakeHeadTestAccess.h"

#include "game/Components/AudioComponent/Core/IAudioPlayer.h"
#include "game/Components/SimpleUpgrades/UpgradeVariable.h"
#include "game/Components/Updater/SceneUpdater.h"
#include "game/Scripts/Core/Gameplay/Boosters/BaseBooster.h"
#include "game/Scripts/Core/Gameplay/Boosters/BoostersProcessor.h"
#include "game/Scripts/Core/Gameplay/Boosters/SnakeBoosterConfig.h"
#include "game/Scripts/Core/Gameplay/Collectables/CollectableSpawner.h"
#include "game/Scripts/Core/Gameplay/Collectables/CollectablesInstaller.h"
#include "game/Scripts/Core/Gameplay/Collectables/SnakeCollectablesManager.h"
#include "game/Scripts/Core/Gameplay/Head/SnakeTrigger.h"
#include "game/Scripts/Core/Gameplay/Pickups/BoosterCollectable.h"
#include "game/Scripts/Core/Gameplay/Speed/SnakeSpeedCalculator.h"

#include "engine/assets/AssetReader.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Prefab.h"
#include "engine/signals/Variable.h"

#include <nlohmann/json.hpp>
#include <vector>

using game::BoosterType;
using game::PlayerType;
using game::SnakeController;

namespace {

// Keeps the clip types in the order they were requested, repeats included. Stops are ignored, so
// the log tells what was started and not what is still playing.
struct RecordingAudio : game::IAudioPlayer {
    std::vector<game::SoundClipType> played;
    void PlaySound(const game::SoundPlaybackData& request) override { played.push_back(request.soundClipType); }
    void StopSound(const game::SoundPlaybackData&) override {}
};

// The level's snakes with the shipping booster configs, a running round updater and a sound log.
class BoostersTest : public snaketest::SnakeFixture {
protected:
    void Bind(engine::DiContainer& container) override {
        // Bound as instances, so the tests hold the same updater and audio player that the
        // container hands out. That is what lets them pause the round clock and read the sound
        // log.
        round = engine::GameObject::Create("Round")->AddComponent<game::SceneUpdater>();
        round->SetState(true);
        container.Bind<game::IUpdater>().WithId(game::UpdaterType::OnlyRound).FromInstance(round);
        container.Bind<game::IAudioPlayer>().FromInstance(&audio);
    }

    static game::BoostersProcessor* Boosters(SnakeController* snake) { return snake->gameObject()->GetComponent<game::BoostersProcessor>(); }

    // Reads the collider itself and not a stored factor, so the tests see the size that physics
    // uses. Only the first entry of the head parameters is looked at.
    static float EatingRadius(SnakeController* snake) {
        return game::SnakeHeadTestAccess::HeadParams(*snake->Head())[0].eatingTrigger->gameObject()->GetComponent<engine::SphereCollider>()->radius();
    }

    // Asks just the booster's own calculator, so other influences on speed do not show here. A
    // snake without a speed booster gives 1.
    static float BoosterSpeed(SnakeController* snake) {
        return snake->HeadMovement()->GetSpeedCalculator(game::SpeedCalculatorType::Booster)->CalculateSpeedModifier();
    }

    // A booster pickup of that kind lying on the snake's mouth, swallowed in this physics step.
    void Swallow(SnakeController* snake, const char* prefab) {
        engine::GameObject* pickup = engine::Prefab::Instantiate(prefab);
        // The offset is in world axes, so the pickup lies in front of the mouth only while the
        // head faces along z, as it does right after a spawn.
        pickup->transform()->SetPosition(snake->Head()->transform()->position() + engine::Vector3{0, 0, 0.5f});
        pickup->GetComponent<game::BaseCollectable>()->Initialize(nullptr);
        // One physics step is enough for the trigger to see the pickup. It does not move the round
        // clock, so a booster started here still has its full time.
        Physics();
    }

    game::SceneUpdater* round = nullptr;
    RecordingAudio audio;
};

// What each booster does to the snake while it runs, and that all of it is undone when it ends.
struct EffectCase {
    const char* name;
    BoosterType type;
    bool fromPickup;   // a swallowed pickup (5 s) or a request of the boosters view (the config's duration)
    float duration;
    // The radius is a factor on the base radius, the speed is the modifier itself, and the bonus
    // is added to the base score. A booster leaves the values it does not touch at 1, 1 and 0.
    float activeRadius, activeSpeed, activeScoreBonus;
    game::SoundClipType sound;
};

class BoosterEffectTest : public BoostersTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(BoosterEffectTest, RunsForItsDurationOnTheRoundClockAndUndoesItsEffect) {
    const EffectCase& c = GetParam();
    SnakeController* player = Spawn(PlayerType::LocalPlayer);
    // The base values are read before the start, so the end of the run can be compared with this
    // snake's own state and not with fixed numbers.
    const float baseRadius = EatingRadius(player);
    const float baseScore = player->GetNutritionScore(true);
    ASSERT_FLOAT_EQ(BoosterSpeed(player), 1.0f);
    // Indexed by the value of the booster type, so the entries must stay in the order of that
    // enum.
    static const char* const PICKUPS[] = {"Gameplay/Collectables/MagnetPickup", "Gameplay/Collectables/SpeedPickup", "Gameplay/Collectables/LevelPickup"};
    if (c.fromPickup) Swallow(player, PICKUPS[static_cast<int>(c.type)]);
    else engine::AssetRegistry::Load<game::BoosterRequestEvent>("Gameplay/Snake/Boosters/BoosterRequestEvent")->Request(c.type);

    game::BaseBooster* booster = Boosters(player)->GetBooster(c.type);
    ASSERT_TRUE(booster->IsActive()) << c.name;
    // The duration is exact here because no round tick has passed since the start.
    EXPECT_FLOAT_EQ(booster->TimeLeft(), c.duration) << c.name;
    EXPECT_EQ(audio.played, (std::vector<game::SoundClipType>{c.sound})) << c.name;
    EXPECT_FLOAT_EQ(EatingRadius(player), baseRadius * c.activeRadius) << c.name;
    EXPECT_FLOAT_EQ(BoosterSpeed(player), c.activeSpeed) << c.name;
    EXPECT_FLOAT_EQ(player->GetNutritionScore(true), baseScore + c.activeScoreBonus) << c.name;

    // Paused with the round: no time passes while the round updater is off.
    round->SetState(false);
    // If the booster ran on the general frame clock, these 100 frames would eat into its time.
    Step(100);
    EXPECT_FLOAT_EQ(booster->TimeLeft(), c.duration) << c.name;
    round->SetState(true);

    int ended = 0;
    Boosters(player)->OnBoosterDeactivated.Subscribe([&](BoosterType type) { ended += type == c.type ? 1 : 0; });
    // The division is cut to a whole number, so the checks stay two frames clear of the end on
    // both sides. At 0.016 s a frame, 5 s gives 312: the booster still runs after 310 frames (4.96
    // s) and has ended after 314 (5.024 s).
    const int frames = static_cast<int>(c.duration / FRAME);
    Step(frames - 2);
    EXPECT_TRUE(booster->IsActive()) << c.name;
    EXPECT_NEAR(booster->TimeLeftNormalized(), (c.duration - static_cast<float>(frames - 2) * FRAME) / c.duration, 1e-4f) << c.name;
    Step(4);
    EXPECT_FALSE(booster->IsActive()) << c.name;
    // Exactly one event, although the updater keeps ticking for a frame or more after the end.
    EXPECT_EQ(ended, 1) << c.name;
    EXPECT_FLOAT_EQ(EatingRadius(player), baseRadius) << c.name;
    EXPECT_FLOAT_EQ(BoosterSpeed(player), 1.0f) << c.name;
    EXPECT_FLOAT_EQ(player->GetNutritionScore(true), baseScore) << c.name;
}

// Pickups bring 5 s whatever the type, while the requests take 10 s for the magnet and 15 s for
// the level booster from their configs.
INSTANTIATE_TEST_SUITE_P(Boosters, BoosterEffectTest,
                         ::testing::Values(EffectCase{"MagnetPickup", BoosterType::Magnet, true, 5.0f, 2.5f, 1.0f, 0.0f, game::SoundClipType::RV_Magnet},
                                           EffectCase{"MagnetRequest", BoosterType::Magnet, false, 10.0f, 2.5f, 1.0f, 0.0f, game::SoundClipType::RV_Magnet},
                                           EffectCase{"SpeedPickup", BoosterType::Speed, true, 5.0f, 1.0f, 2.0f, 0.0f, game::SoundClipType::Speed},
                                           EffectCase{"LevelRequest", BoosterType::Level, false, 15.0f, 1.0f, 1.0f, 10.0f, game::SoundClipType::Snake_LVL_UP}),
                         [](const auto& info) { return std::string(info.param.name); });

// A second start of a running booster: a pickup adds its 5 s, a request a full run of the booster.
struct ExtensionCase {
    const char* name;
    BoosterType type;
    float firstDuration;  // 0: a request
    // Seconds handed to the booster in one Tick between the two starts. They must be fewer than
    // the first duration, or the second start would be a new run.
    float elapsed;
    float secondDuration;
    float expectedLeft;
    float expectedTotal;
};

class BoosterExtensionTest : public BoostersTest, public ::testing::WithParamInterface<ExtensionCase> {};

TEST_P(BoosterExtensionTest, ARunningBoosterIsLengthenedOnlyByItsPickups) {
    const ExtensionCase& c = GetParam();
    SnakeController* player = Spawn(PlayerType::LocalPlayer);
    game::BoostersProcessor* boosters = Boosters(player);
    int activations = 0;
    boosters->OnBoosterActivated.Subscribe([&](BoosterType) { ++activations; });
    boosters->TryActivateBooster(c.type, c.firstDuration);
    game::BaseBooster* booster = boosters->GetBooster(c.type);
    // Ticked directly and not through the round updater, so the elapsed time is exact and free of
    // frame rounding.
    booster->Tick(c.elapsed);
    boosters->TryActivateBooster(c.type, c.secondDuration);
    EXPECT_NEAR(booster->TimeLeft(), c.expectedLeft, 1e-4f) << c.name;
    EXPECT_NEAR(booster->TotalDuration(), c.expectedTotal, 1e-4f) << c.name;
    // Lengthening a run is not a new activation, so listeners hear of it once, while the sound is
    // played for both starts.
    EXPECT_EQ(activations, 1) << c.name;
    EXPECT_EQ(audio.played.size(), 2u) << c.name << ": the sound plays again";
}

// Time left is the first duration less the elapsed time plus the second, and the total is the sum
// of both durations. For the magnet, a request of 10 s, 4 s gone and a 5 s pickup leave 11 of 15.
// For the level booster, two requests of 15 s with 1 s gone leave 29 of 30.
INSTANTIATE_TEST_SUITE_P(Boosters, BoosterExtensionTest,
                         ::testing::Values(ExtensionCase{"SpeedPickupWithTwoSecondsLeft", BoosterType::Speed, 5.0f, 3.0f, 5.0f, 7.0f, 10.0f},
                                           ExtensionCase{"MagnetRequestThenPickup", BoosterType::Magnet, 0.0f, 4.0f, 5.0f, 11.0f, 15.0f},
                                           ExtensionCase{"RequestDuringARun", BoosterType::Level, 0.0f, 1.0f, 0.0f, 29.0f, 30.0f},
                                           ExtensionCase{"SpeedRequestDuringAPickupRun", BoosterType::Speed, 5.0f, 2.0f, 0.0f, 13.0f, 15.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The booster's factor replaces the magnet upgrade while it runs; when it ends the mouth is the
// upgraded size again, not the base size.
TEST_F(BoostersTest, AfterAMagnetRunTheMouthIsTheUpgradedSizeAgain) {
    SnakeController* player = Spawn(PlayerType::LocalPlayer);
    const float baseRadius = EatingRadius(player);
    game::UpgradeVariable upgrade;
    // With a base of 1 and a factor of 0.1, the value 6 set below gives 1.5, which is five steps
    // of 0.1 above the base.
    upgrade.Deserialize(engine::AssetReader(nlohmann::json::parse(R"({"valueSettings": {"baseValue": 1, "factor": 0.1}})"), "MagnetUpgrade"));
    upgrade.SetValue(std::make_shared<game::UpgradeData>(game::UpgradeData{6}));
    player->HeadMovement()->magnetUpgradeVariable = &upgrade;
    // The head takes the upgrade into account when it is initialized, so this has to follow the
    // assignment.
    player->HeadMovement()->InitializeHead(0.0f);
    ASSERT_FLOAT_EQ(EatingRadius(player), baseRadius * 1.5f);
    Boosters(player)->TryActivateBooster(BoosterType::Magnet, 1.0f);
    // The factors are not multiplied: 1.5 times 2.5 would give 3.75 times the base radius.
    EXPECT_FLOAT_EQ(EatingRadius(player), baseRadius * 2.5f);
    Step(static_cast<int>(1.0f / FRAME) + 2);
    EXPECT_FLOAT_EQ(EatingRadius(player), baseRadius * 1.5f);
    // The upgrade is a local variable, while the snake lives on until the fixture returns it to
    // its pool. The pointer must be cleared before the variable goes away.
    player->HeadMovement()->magnetUpgradeVariable = nullptr;
}

// Every booster of the collection is made, idle, while the snake is spawned: a pickup in the
// middle of play runs the booster that is already there, and idle boosters raise nothing.
TEST_F(BoostersTest, ASnakesBoostersExistIdleFromItsSpawnAndPickupsRunThem) {
    SnakeController* player = Spawn(PlayerType::LocalPlayer);
    SnakeController* bot = Spawn(PlayerType::Bot, {10, 0, 0});
    const BoosterType types[] = {BoosterType::Magnet, BoosterType::Speed, BoosterType::Level};
    // Counted for the whole fixture: the snakes go back to their pools after the test body.
    static int raised = 0;
    // A static keeps its value when the test is repeated in the same process, so it is set back by
    // hand.
    raised = 0;
    for (SnakeController* snake : {player, bot}) {
        Boosters(snake)->OnBoosterActivated.Subscribe([](BoosterType) { ++raised; });
        Boosters(snake)->OnBoosterDeactivated.Subscribe([](BoosterType) { ++raised; });
        for (BoosterType type : types) {
            // Nothing has been started yet, so a booster found here must have been made with the
            // snake.
            game::BaseBooster* booster = Boosters(snake)->FindBooster(type);
            ASSERT_NE(booster, nullptr) << EnumName(type);
            EXPECT_EQ(booster->Type(), type);
            EXPECT_EQ(booster->Snake(), snake);
            EXPECT_FALSE(booster->IsActive());
        }
    }
    // Snakes do not share booster objects; otherwise one snake's pickup would run the booster of
    // another.
    EXPECT_NE(Boosters(player)->FindBooster(BoosterType::Speed), Boosters(bot)->FindBooster(BoosterType::Speed));
    Step(10);
    EXPECT_EQ(raised, 0) << "idle boosters tick without ending";

    // Kept from before the pickup, to show that swallowing one starts this same object and does
    // not put a new one in its place.
    game::BaseBooster* speed = Boosters(bot)->FindBooster(BoosterType::Speed);
    Swallow(bot, "Gameplay/Collectables/SpeedPickup");
    EXPECT_EQ(Boosters(bot)->GetBooster(BoosterType::Speed), speed);
    EXPECT_TRUE(speed->IsActive());
    EXPECT_FLOAT_EQ(speed->TimeLeft(), 5.0f);
    // One activation on the bot. The player's boosters are counted too, so this also shows that
    // they stayed idle.
    EXPECT_EQ(raised, 1);
}

TEST_F(BoostersTest, ARequestReachesOnlyThePlayersSnake) {
    SnakeController* player = Spawn(PlayerType::LocalPlayer);
    SnakeController* bot = Spawn(PlayerType::Bot, {10, 0, 0});
    // The event is a shared asset with no snake named in the request, so the choice of who answers
    // is made on the receiving side.
    engine::AssetRegistry::Load<game::BoosterRequestEvent>("Gameplay/Snake/Boosters/BoosterRequestEvent")->Request(BoosterType::Speed);
    EXPECT_TRUE(Boosters(player)->IsBoosterActive(BoosterType::Speed));
    EXPECT_FALSE(Boosters(bot)->IsBoosterActive(BoosterType::Speed));
    EXPECT_FLOAT_EQ(BoosterSpeed(bot), 1.0f);
}

// A snake back in its pool ends its boosters: its next life neither inherits them nor loses the
// Level bonus from its fresh score when the old run would have ended.
TEST_F(BoostersTest, ASnakeBackInItsPoolEndsItsBoostersAndItsNextLifeStartsClean) {
    SnakeController* bot = Spawn(PlayerType::Bot);
    // A duration of 0 stands for the full run from the booster's config.
    Boosters(bot)->TryActivateBooster(BoosterType::Level, 0.0f);
    Boosters(bot)->TryActivateBooster(BoosterType::Speed, 0.0f);
    // The fresh score of 1 plus the level bonus of 10.
    ASSERT_FLOAT_EQ(bot->GetNutritionScore(true), 11.0f);
    spawner->ReturnSnakeToPool(bot);
    // The pool hands out its longest-waiting snake: spawn until the returned one comes back.
    SnakeController* again = nullptr;
    // The spawns are 20 units apart, so the snakes do not touch. The loop is capped at four, and
    // the assertion below fails if the snake has not come back by then.
    for (int i = 1; i <= 4 && again != bot; ++i) again = Spawn(PlayerType::Bot, {20.0f * static_cast<float>(i), 0, 0});
    ASSERT_EQ(again, bot);
    EXPECT_FALSE(Boosters(again)->IsBoosterActive(BoosterType::Level));
    EXPECT_FALSE(Boosters(again)->IsBoosterActive(BoosterType::Speed));
    EXPECT_FLOAT_EQ(again->GetNutritionScore(true), 1.0f);
    // Runs past the 15 s of the old level booster. If that run were still alive, its end would
    // take the bonus off a score that never had it.
    Step(static_cast<int>(15.0f / FRAME) + 2);
    EXPECT_FLOAT_EQ(again->GetNutritionScore(true), 1.0f);
}

TEST_F(BoostersTest, APickupOnTwoMouthsIsCollectedOnce) {
    container.Install<game::CollectablesInstaller>();
    auto* spawnerOfPickups = container.Resolve<game::CollectableSpawner>();
    // Set before Construct is called, so the spawner already has an area to work with when its
    // dependencies arrive.
    spawnerOfPickups->fallbackLocationSize = {200.0f, 200.0f};
    container.Call(spawnerOfPickups, &game::CollectableSpawner::Construct);
    // One cell, one pickup, moved between two mouths.
    auto* speed = engine::AssetRegistry::Load<game::SnakeBoosterConfig>("Gameplay/Snake/Boosters/Speed");
    speed->initialChunksOccupyingPercentage = 1.0f;
    speed->chunksDimensions = {1.0f, 1.0f};
    speed->limitAmountPerRound = true;
    speed->maxAmountPerRound = 1;
    spawnerOfPickups->Initialize(speed);
    ASSERT_EQ(spawnerOfPickups->GetSpawnedCollectables().size(), 1u);
    game::BaseCollectable* pickup = spawnerOfPickups->GetSpawnedCollectables().front();
    EXPECT_NE(dynamic_cast<game::BoosterCollectable*>(pickup), nullptr);
    // Halfway between the two mouths, which lie at x 0 and 0.6, so both snakes reach it in the
    // same physics step.
    pickup->transform()->SetPosition({0.3f, 0, 0.5f});
    SnakeController* first = Spawn(PlayerType::Bot, {0, 0, 0});
    SnakeController* second = Spawn(PlayerType::Bot, {0.6f, 0, 0});
    int processed = 0;
    for (SnakeController* snake : {first, second}) snake->OnCollectableProcessed.Subscribe([&](game::BaseCollectable*) { ++processed; });
    Physics();
    // A second step shows that the pickup is not collected again later by the snake that missed
    // it.
    Physics();
    EXPECT_EQ(processed, 1);
    // Either snake may win, so the two flags are added up and not checked one by one.
    EXPECT_EQ(static_cast<int>(Boosters(first)->IsSpeedBoosterActive()) + static_cast<int>(Boosters(second)->IsSpeedBoosterActive()), 1);
    spawnerOfPickups->Cleanup();
}

TEST_F(BoostersTest, ACollectableWithoutAProcessorOfItsKindIsLogged) {
    engine::GameObject* snake = engine::GameObject::Create("Snake");
    game::SnakeCollectablesManager manager;
    // The object has no processors on it, so the manager ends up with an empty set.
    manager.CollectProcessors(snake);
    engine::GameObject* pickup = engine::Prefab::Instantiate("Gameplay/Collectables/LevelPickup");
    // Capturing starts after the pickup is made, so the log covers just the call to Process. That
    // call must report the missing processor and return normally.
    testsupport::LogCapture log(engine::LogLevel::Error);
    manager.Process(pickup->GetComponent<game::BaseCollectable>());
    EXPECT_TRUE(log.Has({"No processor found for collectable type: Booster"}));
    EXPECT_EQ(manager.GetProcessor(game::CollectableType::Booster), nullptr);
}

} // namespace
