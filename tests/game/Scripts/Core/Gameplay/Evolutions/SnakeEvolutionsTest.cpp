/*
 * Checks how a snake's evolutions follow the equipped state of their products through spawning,
 * growth, pooling and destruction. The fixture puts its products into the evolution list that the
 * snake's controller reads. A test equips products before or after the spawn, and the controller
 * makes, starts or stops the matching evolutions. Drone and assistant are replaced by evolutions
 * that write to a shared journal, so their order and number of switches can be compared exactly.
 * Legs and two heads run for real and are judged by the body parts and head variant that show.
 */
#include "game/Scripts/Core/Gameplay/SnakeFixture.h"
#include "game/support/SnakeBodyPartTestAccess.h"
#include "game/support/OwnedPurchaseRule.h"

#include "game/Components/PurchaseableEntities/IPurchaseProcessor.h"
#include "game/Scripts/Configs/SpeedCalculatorConfigs.h"
#include "game/Scripts/Core/Gameplay/Evolutions/EvolutionProduct.h"
#include "game/Scripts/Core/Gameplay/Evolutions/LegsSnakeEvolution.h"
#include "game/Scripts/Core/Gameplay/Evolutions/LegsSnakeEvolutionConfig.h"
#include "game/Scripts/Core/Gameplay/Evolutions/SnakeEvolution.h"
#include "game/Scripts/Core/Gameplay/Evolutions/SnakeEvolutionsConfig.h"
#include "game/Scripts/Core/Gameplay/Evolutions/SnakeEvolutionsController.h"
#include "game/Scripts/Core/Gameplay/Evolutions/TwoHeadsEvolutionConfig.h"
#include "game/Scripts/Core/Gameplay/Speed/SnakeSpeedAggregator.h"
#include "game/support/SnakeHeadTestAccess.h"

#include "engine/core/World.h"

#include <string>
#include <vector>

using game::EvolutionProduct;
using game::PlayerType;
using game::SnakeController;
using game::SnakeEvolution;
using game::SnakeEvolutionsController;
using game::SnakeEvolutionType;

namespace {

// A product of any kind; the fixture gives it a rule that owns it.
class TestProduct : public EvolutionProduct {
public:
    // Only the type is needed to match a product with its evolution. Being neither a two-heads nor
    // a legs config, it also serves as the wrong product for those two kinds.
    explicit TestProduct(SnakeEvolutionType type) : _type(type) {}
    SnakeEvolutionType EvolutionType() const override { return _type; }

private:
    SnakeEvolutionType _type;
};

using OwnedRule = testsupport::OwnedPurchaseRule;

// Writes "<kind>+" when switched on and "<kind>-" when switched off.
class RecordingEvolution : public SnakeEvolution {
public:
    // The journal belongs to the fixture and is shared by the recording evolutions, so entries of
    // different kinds keep their relative order.
    RecordingEvolution(std::vector<std::string>* journal, SnakeEvolutionType type) : _journal(journal), _type(type) {}
    void Activate() override {
        // The base call keeps the active flag working, which the tests read through IsActive
        // beside the journal.
        SnakeEvolution::Activate();
        _journal->push_back(game::EnumName(_type) + "+");
    }
    void Deactivate() override {
        SnakeEvolution::Deactivate();
        _journal->push_back(game::EnumName(_type) + "-");
    }

private:
    std::vector<std::string>* _journal;
    SnakeEvolutionType _type;
};

// The level's snake container with recording drone and assistant evolutions, and the snake
// templates' evolution list set before the pools are made: assistant, two heads, drone, legs (the
// last two from their shipping assets).
class SnakeEvolutionsTest : public snaketest::SnakeFixture {
protected:
    // Each binding carries its evolution type as id, and the lambda copies the type because it
    // runs long after the loop has ended. Being transient, a binding makes a new evolution for
    // each request, so a snake does not get one that another uses.
    void BindBeforeInstallers(engine::DiContainer& container) override {
        for (SnakeEvolutionType type : {SnakeEvolutionType::AttackingDrone, SnakeEvolutionType::AssistantSnake}) {
            container.Bind<SnakeEvolution>()
                .To<RecordingEvolution>()
                .FromMethod([this, type](engine::DiContainer&) { return new RecordingEvolution(&journal, type); })
                .WithId(type)
                .AsTransient();
        }
    }

    // Initializes the products but equips none, so each test decides what is equipped and when.
    // The list is filled through the virtual Products, which lets a derived fixture swap the
    // products without repeating this set-up.
    void Bind(engine::DiContainer&) override {
        twoHeads = engine::AssetRegistry::Load<game::TwoHeadsEvolutionConfig>("Gameplay/Snake/Evolutions/TwoHeadsEvolutionConfig");
        legs = engine::AssetRegistry::Load<game::LegsSnakeEvolutionConfig>("Gameplay/Snake/Evolutions/LegsSnakeEvolutionConfig");
        ASSERT_NE(twoHeads, nullptr);
        ASSERT_NE(legs, nullptr);
        drone.Initialize(&owned);
        assistant.Initialize(&owned);
        twoHeads->Initialize(&owned);
        legs->Initialize(&owned);
        auto* list = engine::AssetRegistry::Load<game::SnakeEvolutionsConfig>(SnakeEvolutionsController::EvolutionsListPath);
        ASSERT_NE(list, nullptr);
        list->evolutionConfigs = Products();
    }

    // The order is part of the tests: evolutions equipped before the spawn start in it.
    virtual std::vector<EvolutionProduct*> Products() { return {&assistant, twoHeads, &drone, legs}; }

    static SnakeEvolutionsController* Evolutions(SnakeController* snake) { return snake->gameObject()->GetComponent<SnakeEvolutionsController>(); }

    // Grows the body to `parts` parts (the head and the tail included).
    static void GrowTo(SnakeController* snake, int parts) { snake->BodyController()->SpawnBodyParts(parts - snake->PiecesCount()); }

    // The indices of the body list whose legs show.
    static std::vector<int> LegsShown(SnakeController* snake) {
        std::vector<int> shown;
        const auto& parts = snake->BodyParts();
        for (std::size_t i = 0; i < parts.size(); ++i) {
            // Parts without a legs object, such as the head and the tail, have none to show and
            // are skipped.
            if (game::SnakeBodyPartTestAccess::LegsEvolution(*parts[i]) && game::SnakeBodyPartTestAccess::LegsEvolution(*parts[i])->activeSelf()) shown.push_back(static_cast<int>(i));
        }
        return shown;
    }

    // The indices of the parts with legs objects whose index is a multiple of `frequency`.
    static std::vector<int> ExpectedLegs(SnakeController* snake, int frequency) {
        std::vector<int> expected;
        const auto& parts = snake->BodyParts();
        for (std::size_t i = 0; i < parts.size(); ++i) {
            // Eight parts have the indices 0 to 7. With a frequency of 3 the multiples are 0, 3
            // and 6, and 0 drops out because the head has no legs object, leaving 3 and 6.
            if (game::SnakeBodyPartTestAccess::LegsEvolution(*parts[i]) && static_cast<int>(i) % frequency == 0) expected.push_back(static_cast<int>(i));
        }
        return expected;
    }

    // Gives the head a second variant (a bot's template has only the single head).
    static engine::GameObject* AddSecondHead(SnakeController* snake) {
        game::SnakeHeadParams variant;
        variant.rootObject = engine::GameObject::Create("DoubleHead", snake->Head()->gameObject()->transform());
        // Hidden like the double head in the player's template, so it shows only if something
        // switches to it.
        variant.rootObject->SetActive(false);
        game::SnakeHeadTestAccess::AddHeadParams(*snake->Head(), variant);
        return variant.rootObject;
    }

    std::vector<std::string> journal;
    // One rule serves all the products, which hold a pointer to it.
    OwnedRule owned;
    TestProduct drone{SnakeEvolutionType::AttackingDrone};
    TestProduct assistant{SnakeEvolutionType::AssistantSnake};
    // Loaded assets, filled in by Bind and not deleted by the fixture.
    game::TwoHeadsEvolutionConfig* twoHeads = nullptr;
    game::LegsSnakeEvolutionConfig* legs = nullptr;
};

using Journal = std::vector<std::string>;

TEST_F(SnakeEvolutionsTest, EquippedProductsStartInTheOrderOfTheListOnThePlayersSnake) {
    // The drone is equipped first on purpose: the journal still has the assistant first, so the
    // order comes from the list and not from the time of equipping.
    drone.SetEquipped(true);
    assistant.SetEquipped(true);
    testsupport::LogCapture log(engine::LogLevel::Info);
    SnakeController* player = Spawn(PlayerType::LocalPlayer);
    // The list has the assistant before the drone; switching on again at Activate repeats nothing.
    EXPECT_EQ(journal, (Journal{"AssistantSnake+", "AttackingDrone+"}));
    EXPECT_TRUE(log.Has({"SnakeEvolutionsController: SetState True"}));
    SnakeEvolution* evolution = nullptr;
    EXPECT_TRUE(Evolutions(player)->GetEvolutionByType(SnakeEvolutionType::AttackingDrone, evolution));
    EXPECT_TRUE(evolution->IsActive());
    EXPECT_EQ(evolution->GetSnakeController(), player);
    EXPECT_EQ(evolution->Config(), &drone);
    // The variable still points to the drone evolution here, so the null check below shows that a
    // failed lookup clears it.
    EXPECT_FALSE(Evolutions(player)->GetEvolutionByType(SnakeEvolutionType::Legs, evolution));
    EXPECT_EQ(evolution, nullptr);
}

// Tries the routes that start evolutions on a player: equipped products at spawn, growth, a direct
// call, equipping while running, and switching the components off and on.
TEST_F(SnakeEvolutionsTest, ABotNeverMakesOrRunsAnEvolution) {
    for (EvolutionProduct* product : Products()) product->SetEquipped(true);
    testsupport::LogCapture log(engine::LogLevel::Info);
    SnakeController* bot = Spawn(PlayerType::Bot);
    GrowTo(bot, 8);
    // Without a second variant the head index could not change anyway, and the check for index 0
    // would prove nothing.
    AddSecondHead(bot);
    Evolutions(bot)->ActivateAvailableEvolutions();
    drone.SetEquipped(true);
    bot->SetComponentsState(false);
    bot->SetComponentsState(true);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(Evolutions(bot)->Evolutions().empty());
    EXPECT_TRUE(LegsShown(bot).empty());
    EXPECT_EQ(bot->Head()->CurrentHeadIndex(), 0);
    EXPECT_FALSE(log.Has({"SnakeEvolutionsController: SetState"}));
}

TEST_F(SnakeEvolutionsTest, EquippingWhileThePlayersSnakeRunsStartsItAtOnceAndUnequippingStopsIt) {
    SnakeController* player = Spawn(PlayerType::LocalPlayer);
    // The body is grown before the legs are equipped, so equipping has to lay them out on parts
    // that already exist and not wait for the next growth.
    GrowTo(player, 8);
    EXPECT_TRUE(LegsShown(player).empty());
    legs->SetEquipped(true);
    drone.SetEquipped(true);
    EXPECT_EQ(LegsShown(player), (std::vector<int>{3, 6}));
    // Legs never appear in the journal, because their evolution is the real one and does not
    // record.
    EXPECT_EQ(journal, (Journal{"AttackingDrone+"}));
    legs->SetEquipped(false);
    drone.SetEquipped(false);
    EXPECT_TRUE(LegsShown(player).empty());
    EXPECT_EQ(journal, (Journal{"AttackingDrone+", "AttackingDrone-"}));
    GrowTo(player, 11);
    EXPECT_TRUE(LegsShown(player).empty()) << "growth no longer lays the legs out";
}

TEST_F(SnakeEvolutionsTest, LegsAreLaidOutAgainAfterEveryGrowthBatch) {
    legs->SetEquipped(true);
    SnakeController* player = Spawn(PlayerType::LocalPlayer);
    GrowTo(player, 8);
    EXPECT_EQ(LegsShown(player), (std::vector<int>{3, 6})); // the head (0) and the tail carry no legs
    GrowTo(player, 11);
    // Index 9 gets legs because the tail has moved on to index 10.
    EXPECT_EQ(LegsShown(player), (std::vector<int>{3, 6, 9}));
    for (game::SnakeBodyPart* part : player->BodyParts()) {
        if (game::SnakeBodyPartTestAccess::LegsEvolution(*part) && game::SnakeBodyPartTestAccess::LegsEvolution(*part)->activeSelf()) {
            EXPECT_TRUE(part->LegsTypeGenerated());
        }
    }
}

// The switch is one way: unequipping makes the evolution inactive but leaves the head on variant
// 1.
TEST_F(SnakeEvolutionsTest, TwoHeadsSwitchTheHeadVariantWhichStaysWhenSwitchedOff) {
    SnakeController* player = Spawn(PlayerType::LocalPlayer);
    // The player's template carries the double head, hidden until the evolution shows it.
    ASSERT_EQ(game::SnakeHeadTestAccess::HeadParams(*player->Head()).size(), 2u);
    engine::GameObject* doubleHead = game::SnakeHeadTestAccess::HeadParams(*player->Head())[1].rootObject;
    ASSERT_NE(doubleHead, nullptr);
    EXPECT_FALSE(doubleHead->activeSelf());
    twoHeads->SetEquipped(true);
    EXPECT_EQ(player->Head()->CurrentHeadIndex(), 1);
    EXPECT_TRUE(doubleHead->activeSelf());
    EXPECT_FALSE(game::SnakeHeadTestAccess::HeadParams(*player->Head())[0].rootObject->activeSelf());
    twoHeads->SetEquipped(false);
    SnakeEvolution* evolution = nullptr;
    ASSERT_TRUE(Evolutions(player)->GetEvolutionByType(SnakeEvolutionType::TwoHeads, evolution));
    EXPECT_FALSE(evolution->IsActive());
    EXPECT_EQ(player->Head()->CurrentHeadIndex(), 1);
}

// The controller makes the missing evolution just to switch it off, so the journal gets a "-" with
// no "+" before it. The drone is not equipped in this test, so direct calls to ActivateEvolution
// work without looking at that.
TEST_F(SnakeEvolutionsTest, DeactivatingAKindNeverSwitchedOnMakesItInactiveAndSwitchesItOff) {
    SnakeController* player = Spawn(PlayerType::LocalPlayer);
    Evolutions(player)->DeactivateEvolution(SnakeEvolutionType::AttackingDrone);
    SnakeEvolution* evolution = nullptr;
    ASSERT_TRUE(Evolutions(player)->GetEvolutionByType(SnakeEvolutionType::AttackingDrone, evolution));
    EXPECT_FALSE(evolution->IsActive());
    EXPECT_EQ(journal, (Journal{"AttackingDrone-"}));
    // The same one is used from then on, and an active one is not switched on twice.
    Evolutions(player)->ActivateEvolution(SnakeEvolutionType::AttackingDrone);
    Evolutions(player)->ActivateEvolution(SnakeEvolutionType::AttackingDrone);
    SnakeEvolution* again = nullptr;
    Evolutions(player)->GetEvolutionByType(SnakeEvolutionType::AttackingDrone, again);
    EXPECT_EQ(again, evolution);
    EXPECT_EQ(journal, (Journal{"AttackingDrone-", "AttackingDrone+"}));
}

// No product in the list has the type None, so the lookup of the config fails. The controller logs
// that and keeps no half-made entry, and asking whether the kind is active answers false.
TEST_F(SnakeEvolutionsTest, AKindWithoutAProductIsLoggedAndNothingIsMade) {
    SnakeController* player = Spawn(PlayerType::LocalPlayer);
    testsupport::LogCapture log(engine::LogLevel::Error);
    Evolutions(player)->ActivateEvolution(SnakeEvolutionType::None);
    EXPECT_FALSE(Evolutions(player)->IsEvolutionActive(SnakeEvolutionType::None));
    EXPECT_TRUE(log.Has({"Evolution config not found for type: None"}));
    EXPECT_TRUE(Evolutions(player)->Evolutions().empty());
}

// Follows one snake through two lives. The evolutions are switched off on return but stay with the
// controller, and the next spawn goes by what is equipped at that moment.
TEST_F(SnakeEvolutionsTest, ReturningToThePoolStopsEverythingAndTheNextSpawnStartsClean) {
    legs->SetEquipped(true);
    drone.SetEquipped(true);
    SnakeController* player = Spawn(PlayerType::LocalPlayer);
    GrowTo(player, 8);
    spawner->ReturnSnakeToPool(player);
    EXPECT_EQ(journal, (Journal{"AttackingDrone+", "AttackingDrone-"}));
    SnakeEvolution* legsEvolution = nullptr;
    ASSERT_TRUE(Evolutions(player)->GetEvolutionByType(SnakeEvolutionType::Legs, legsEvolution));
    EXPECT_FALSE(legsEvolution->IsActive());
    // Changed in the shop while the snake waits in its pool: picked up by the next spawn.
    drone.SetEquipped(false);
    assistant.SetEquipped(true);
    // Still the two entries from before: equipping does not reach a snake that waits in its pool.
    EXPECT_EQ(journal.size(), 2u);
    SnakeController* again = Spawn(PlayerType::LocalPlayer);
    // The pool hands out the same object again, which is what makes the checks on leftovers from
    // the first life meaningful.
    ASSERT_EQ(again, player);
    EXPECT_EQ(journal, (Journal{"AttackingDrone+", "AttackingDrone-", "AssistantSnake+"}));
    GrowTo(again, 7);
    // With 7 parts, index 6 is the tail and carries no legs, so only 3 remains.
    EXPECT_EQ(LegsShown(again), (std::vector<int>{3}));
    EXPECT_TRUE(legsEvolution->IsActive());
    // One subscription to growth: a second life does not lay the legs out twice per batch.
    SnakeEvolution* same = nullptr;
    Evolutions(again)->GetEvolutionByType(SnakeEvolutionType::Legs, same);
    EXPECT_EQ(same, legsEvolution);
}

// Differs from the test above in that the legs were never equipped in the first life, so their
// evolution does not exist yet and the next spawn has to make it.
TEST_F(SnakeEvolutionsTest, LegsEquippedWhileThePlayerWaitsInItsPoolStartWithTheNextSpawn) {
    SnakeController* player = Spawn(PlayerType::LocalPlayer);
    spawner->ReturnSnakeToPool(player);
    legs->SetEquipped(true);
    SnakeEvolution* evolution = nullptr;
    EXPECT_FALSE(Evolutions(player)->GetEvolutionByType(SnakeEvolutionType::Legs, evolution)) << "nothing runs on a pooled snake";
    ASSERT_EQ(Spawn(PlayerType::LocalPlayer), player);
    ASSERT_TRUE(Evolutions(player)->GetEvolutionByType(SnakeEvolutionType::Legs, evolution));
    EXPECT_TRUE(evolution->IsActive());
    GrowTo(player, 8);
    // Compared both with the rule, a multiple of 3 on a part with a legs object, and with fixed
    // indices. The second would catch a change in which parts have such objects, since the first
    // would change along with it.
    EXPECT_EQ(LegsShown(player), ExpectedLegs(player, 3));
    EXPECT_EQ(LegsShown(player), (std::vector<int>{3, 6}));
    // Switching the components off hides the legs, and switching them on lays them out again with
    // no growth in between.
    player->SetComponentsState(false);
    EXPECT_TRUE(LegsShown(player).empty());
    player->SetComponentsState(true);
    EXPECT_EQ(LegsShown(player), (std::vector<int>{3, 6}));
}

struct LegsSpeedCase {
    const char* name;
    bool equipped;
    float expected; // base 2, legs adding a bonus of 1.5
};

class LegsSpeedTest : public SnakeEvolutionsTest, public ::testing::WithParamInterface<LegsSpeedCase> {};

// With multiply off the bonus is added: 2 + 1.5 = 3.5 with active legs, and the plain 2 without.
// The legs are equipped before the spawn so that their evolution already runs when the speed is
// asked for.
TEST_P(LegsSpeedTest, TheLegsCalculatorAddsItsBonusOnlyWithTheLegsEquipped) {
    legs->SetEquipped(GetParam().equipped);
    SnakeController* player = Spawn(PlayerType::LocalPlayer);
    game::LegsSpeedCalculatorConfig config;
    config.type = game::SpeedCalculatorType::Legs;
    config.multiply = false;
    config.bonusSpeed = 1.5f;
    // The chain holds a pointer to the local config, which therefore has to outlive the use of the
    // aggregator below.
    std::vector<game::SpeedCalculatorConfig*> chain{&config};
    auto* aggregator = container.Resolve<game::SnakeSpeedAggregator>();
    aggregator->Initialize(chain, player, 3.0f);
    EXPECT_FLOAT_EQ(aggregator->CalculateSpeedModifier(2.0f), GetParam().expected) << GetParam().name;
}

// The lambda makes the case name part of the test's name, where only letters, digits and
// underscores are allowed, hence "not_equipped".
INSTANTIATE_TEST_SUITE_P(Cases, LegsSpeedTest,
                         ::testing::Values(LegsSpeedCase{"equipped", true, 3.5f}, LegsSpeedCase{"not_equipped", false, 2.0f}),
                         [](const ::testing::TestParamInfo<LegsSpeedCase>& info) { return std::string(info.param.name); });

// Products of the right kinds but not the two-heads and legs assets.
class WrongProductsTest : public SnakeEvolutionsTest {
protected:
    // Bind calls this for the list and the test calls it again to equip the same objects.
    std::vector<EvolutionProduct*> Products() override { return {&fakeTwoHeads, &fakeLegs, &drone}; }
    TestProduct fakeTwoHeads{SnakeEvolutionType::TwoHeads};
    TestProduct fakeLegs{SnakeEvolutionType::Legs};
};

// The two kinds fail differently. A wrong two-heads product stops the evolution from being made at
// all, while a wrong legs product still gives an active evolution that shows nothing.
TEST_F(WrongProductsTest, AWrongTwoHeadsProductMakesNoEvolutionAndAWrongLegsProductShowsNoLegs) {
    for (EvolutionProduct* product : Products()) {
        // Bind initializes only the base fixture's own products, so the two fakes need their rule
        // here before they can be equipped.
        product->Initialize(&owned);
        product->SetEquipped(true);
    }
    testsupport::LogCapture log(engine::LogLevel::Error);
    SnakeController* player = Spawn(PlayerType::LocalPlayer);
    GrowTo(player, 8);
    EXPECT_TRUE(log.Has({"TwoHeadsEvolution: config is not TwoHeadsEvolutionConfig"}));
    // The class name is matched as a separate piece, so the text around it in the message does not
    // matter.
    EXPECT_TRUE(log.Has({"[LegsSnakeEvolution] Invalid config type: ", "TestProduct"}));
    SnakeEvolution* evolution = nullptr;
    EXPECT_FALSE(Evolutions(player)->GetEvolutionByType(SnakeEvolutionType::TwoHeads, evolution));
    EXPECT_EQ(player->Head()->CurrentHeadIndex(), 0);
    ASSERT_TRUE(Evolutions(player)->GetEvolutionByType(SnakeEvolutionType::Legs, evolution));
    EXPECT_TRUE(evolution->IsActive());
    EXPECT_TRUE(LegsShown(player).empty());
    EXPECT_EQ(journal, (Journal{"AttackingDrone+"})) << "the other evolutions still run";
}

TEST_F(SnakeEvolutionsTest, ADestroyedControllerLeavesTheShopsAnnouncements) {
    SnakeController* player = Spawn(PlayerType::LocalPlayer);
    // The announcements are static and shared by all controllers, so the test compares with the
    // count while the player's own controller is subscribed and not with zero.
    const std::size_t before = game::EquippablePurchaseable::OnEquipped.HandlerCount();
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    auto* controller = holder->AddComponent<SnakeEvolutionsController>();
    controller->Initialize(player);
    EXPECT_EQ(game::EquippablePurchaseable::OnEquipped.HandlerCount(), before + 1);
    engine::GameObject::Destroy(holder);
    // Destroy only marks the object. The flush removes it now, and the controller's handlers have
    // to go with it.
    engine::World::Instance().FlushDestroyed();
    EXPECT_EQ(game::EquippablePurchaseable::OnEquipped.HandlerCount(), before);
    // The count was taken from OnEquipped, so this line also relies on both events having the same
    // number of handlers.
    EXPECT_EQ(game::EquippablePurchaseable::OnUnequipped.HandlerCount(), before);
    drone.SetEquipped(true); // reaches the player's own controller only
    // A handler left behind by the destroyed controller could show up here as a second entry.
    EXPECT_EQ(journal, (Journal{"AttackingDrone+"}));
}

// Disposing of an evolution has to remove it from its controller and end its subscription to
// growth, while the snake itself lives on.
TEST_F(SnakeEvolutionsTest, AnEvolutionFreedWithItsSceneLeavesALiveSnakeAlone) {
    legs->SetEquipped(true);
    SnakeController* player = Spawn(PlayerType::LocalPlayer);
    SnakeEvolution* evolution = nullptr;
    ASSERT_TRUE(Evolutions(player)->GetEvolutionByType(SnakeEvolutionType::Legs, evolution));
    evolution->Dispose();
    // From here the old evolution is no longer used: the failed lookup also resets the pointer.
    EXPECT_FALSE(Evolutions(player)->GetEvolutionByType(SnakeEvolutionType::Legs, evolution));
    GrowTo(player, 8); // no handler of the freed evolution runs
    player->SetComponentsState(false);
    player->SetComponentsState(true); // a new one is made for the kind
    EXPECT_TRUE(Evolutions(player)->GetEvolutionByType(SnakeEvolutionType::Legs, evolution));
    // The product is still equipped, so switching on makes a new evolution, which lays the legs
    // out on the body that grew while there was none.
    EXPECT_EQ(LegsShown(player), (std::vector<int>{3, 6}));
}

} // namespace
