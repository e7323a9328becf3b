/*
 * Drives the two tutorial runners through their triggers and checks what they change around them.
 * The battle-pass runner is wired by hand to a fake reward and a fake popup, and the test fires
 * the claim signal itself. The evolution runner comes from the real lobby layer: a test sets the
 * purchase rule, round and location, builds the layer, steps the world and then reads the product,
 * carousel and progress. Config and product are shared assets, so whatever a pass leaves in them
 * is still there for the next one.
 */
#include "TutorialFixture.h"

#include "game/Components/Selector/Core/UIScroller.h"
#include "game/Modules/Tutorial/LobbyTutorialConfig.h"
#include "game/Modules/Tutorial/Runners/BattlePassTutorialRunner.h"
#include "game/Modules/Tutorial/Runners/BuyEvolutionTutorialRunner.h"
#include "game/support/BattlePassTutorialRunnerTestAccess.h"
#include "game/support/OwnedPurchaseRule.h"
#include "game/Modules/Tutorial/TutorialHighlight.h"
#include "game/Modules/Tutorial/TutorialSetup.h"
#include "game/Modules/Tutorial/TutorialTarget.h"
#include "game/Scripts/Configs/Locations/LocationCollection.h"
#include "game/Scripts/Core/Gameplay/Evolutions/EvolutionProduct.h"

#include "engine/signals/Variable.h"

namespace tutorialtest {
namespace {

using Lines = std::vector<std::string>;

// A rule under which the product is not owned and a real purchase never completes.
class NotOwnedRule : public game::IPurchaseProcessor {
public:
    void Initialize(const game::PurchaseRuleParams&) override {}
    bool CanPurchase() override { return true; }
    bool IsPurchased() override { return false; }
    // Neither callback is called, so under this rule a product that reports itself purchased can
    // owe that only to its fake purchase state.
    void TryPurchase(Callback, Callback, const std::string&) override {}
};

// Exposes its signal so that the test can raise claim changes by hand and count who still listens.
class FakeTierReward : public game::ITutorialTierReward {
public:
    engine::Signal<bool>& ClaimedChanged() override { return claimed; }
    engine::Signal<bool> claimed;
};

// Keeps every highlight call in order, which lets a test tell "never called" (an empty list) from
// "switched off" (a single false).
class FakeBattlePassPopup : public engine::Component, public game::IBattlePassTutorialHighlight {
public:
    void ChangeHighlightState(bool enabled) override { states.push_back(enabled); }
    engine::Signal<>& TutorialClosed() override { return closed; }
    std::vector<bool> states;
    engine::Signal<> closed;

protected:
    bool WantsUpdate() const override { return false; }
};

// Spawns no items: the tests need only the scroller's locked or unlocked state.
class TestCarousel : public game::UIScroller {
protected:
    void SpawnItems() override {}
};

TEST_F(TutorialFixture, TheBattlePassStageEndsOnlyWhenTheChosenRewardIsClaimed) {
    BuildLayer({MakeTutorial("battle_pass", {MakeStage("claim", {Action(&click)})})});
    auto* popup = engine::GameObject::Create("BattlePassPopup")->AddComponent<FakeBattlePassPopup>();
    FakeTierReward tier;
    game::BattlePassTutorialRunner* runner = nullptr;
    {
        // Set up before it wakes, as the lobby's build does.
        engine::World::ConstructionScope scope;
        runner = engine::GameObject::Create("Runner")->AddComponent<game::BattlePassTutorialRunner>();
        runner->exitStageEvent = &exitStage;
        runner->tierRewardsConfig = &tier;
        game::BattlePassTutorialRunnerTestAccess::SetBattlePassPopup(*runner, popup);
    }
    Step();
    startTutorial.Raise("battle_pass");
    // The signal carries the new claimed state, so false must leave the tutorial playing and the
    // popup untouched.
    tier.claimed.Invoke(false);
    EXPECT_TRUE(manager->IsPlaying()) << "a change that is not a claim ends nothing";
    EXPECT_TRUE(popup->states.empty());
    tier.claimed.Invoke(true);
    EXPECT_FALSE(manager->IsPlaying());
    EXPECT_EQ(popup->states, std::vector<bool>{false}) << "the popup's highlight goes off";
    EXPECT_EQ(endedIds, (Lines{"battle_pass"}));

    engine::GameObject::Destroy(runner->gameObject());
    // Lets the destruction run its course before the handlers are counted.
    Step();
    EXPECT_EQ(tier.claimed.HandlerCount(), 0u) << "the runner stops listening when it goes";
}

class BuyEvolutionTutorialTest : public TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        config = engine::AssetRegistry::Load<game::LobbyTutorialConfig>(game::TutorialSetup::LOBBY_CONFIG_PATH);
        ASSERT_NE(config, nullptr);
        ASSERT_NE(config->evolutionProduct, nullptr);
        product = config->evolutionProduct;
        // Gives the product the fixture's own rule, which owns nothing, so each test starts with
        // an evolution that can only be lent.
        product->Initialize(&rule);
        // Round and location start at the config's minimums, where the tutorial plays; a test that
        // wants another lobby changes them before building the layer.
        config->roundCounter->SetValue(config->minRoundCounter);
        config->locationIndex->SetValue(config->minLocationIndex);
    }

    // The lobby's carousel and the lent evolution's equip button, as the lobby will carry them.
    void BuildLobbyTargets() {
        // Call this before BuildLobbyLayer: the runner finds the carousel and the button by the
        // ids marked here, and without them it neither dims the lobby nor shows the pointer.
        engine::World::ConstructionScope scope;
        engine::UiBuilder screen = engine::UiBuilder::MakeCanvas("EvolutionScreen", {1280.0f, 720.0f}, 10);
        engine::UiBuilder selector = screen.Child("Selector").At(engine::TextAnchor::LowerCenter, 0.0f, 150.0f).Size(600.0f, 200.0f);
        carousel = selector.Add<TestCarousel>();
        game::TutorialTarget::Mark(selector.object(), game::BuyEvolutionTutorialRunner::CAROUSEL_TARGET_ID);
        equipButton = selector.Panel("Equip").Size(160.0f, 60.0f).rect();
        game::TutorialTarget::Mark(equipButton->gameObject(), "EvolutionEquipButton");
    }

    // Replaces the fixture's manager with that of the new layer and takes the runner from the same
    // object. A test that builds a second layer destroys the first one's root beforehand.
    game::TutorialManager* BuildLobbyLayer() {
        engine::World::ConstructionScope scope;
        manager = game::TutorialSetup::BuildLobbyLayer(*config, nullptr);
        runner = manager->gameObject()->GetComponent<game::BuyEvolutionTutorialRunner>();
        return manager;
    }

    game::LobbyTutorialConfig* config = nullptr;
    game::EvolutionProduct* product = nullptr;
    NotOwnedRule rule;
    TestCarousel* carousel = nullptr;
    engine::RectTransform* equipButton = nullptr;
    game::BuyEvolutionTutorialRunner* runner = nullptr;
};

TEST_F(BuyEvolutionTutorialTest, AtItsRoundTheEvolutionIsLentUnequippedAndTheCarouselIsLocked) {
    BuildLobbyTargets();
    BuildLobbyLayer();
    // Read before the first Step, to have a progress value to compare with once the tutorial is
    // running.
    const float computed = config->locationCollection->GetLocationProgress();
    Step(2);
    ASSERT_TRUE(manager->IsPlaying());
    EXPECT_EQ(manager->CurrentTutorial()->Id, "buy_evolution");
    EXPECT_TRUE(product->IsPurchased()) << "lent";
    EXPECT_FALSE(product->IsEquipped()) << "the player equips it in the tutorial";
    EXPECT_FALSE(carousel->State());
    // The override only lifts the shown progress: with an override of 5, a computed 3 shows as 5
    // while a computed 7 stays 7.
    EXPECT_FLOAT_EQ(config->locationCollection->GetLocationProgress(), std::max(computed, config->overrideProgressValue));
    auto* fade = runner->tutorialFadeImage.Get();
    ASSERT_NE(fade, nullptr);
    EXPECT_TRUE(fade->activeSelf()) << "the lobby dims around the carousel";
    EXPECT_EQ(fade->GetComponent<game::TutorialHighlight>()->Target(), carousel->transform());
    // Gives the pointer time to travel to its target.
    Step(120);
    const auto corners = equipButton->GetWorldCorners();
    // Corners 0 and 2 are diagonal opposites, so their mean is the button's centre: edges at 560
    // and 720 give 640.
    EXPECT_NEAR(manager->pointer->transform()->position().x, (corners[0].x + corners[2].x) * 0.5f, 1.0f) << "the hand points at the equip button";

    // Another evolution changes nothing; this one ends the tutorial and unlocks the carousel.
    auto* other = engine::AssetRegistry::Load<game::EvolutionProduct>("Gameplay/Snake/Evolutions/LegsSnakeEvolutionConfig");
    // The signal is static and fires for any equippable, so the runner has to compare the product
    // it receives with the one it lent.
    game::EquippablePurchaseable::OnEquipped.Invoke(other);
    EXPECT_TRUE(manager->IsPlaying());
    product->SetEquipped(true);
    EXPECT_FALSE(manager->IsPlaying());
    EXPECT_TRUE(carousel->State());
    EXPECT_TRUE(Warned("[BuyEvolutionTutorialRunner] No level controller")) << "the level would load now";
    EXPECT_EQ(reports, (Lines{"step buy_evolution 0", "step buy_evolution 0", "completed"}));
}

TEST_F(BuyEvolutionTutorialTest, TheLoanIsTakenBackAtTheFirstLobbyOutsideItsRound) {
    struct Case {
        const char* name;
        int round;
        int location;
        bool fakeBefore;
        bool plays;
        bool ownedAfter;
    };
    // The rule owns nothing, so ownedAfter follows the loan alone. In the second row the loan is
    // set, round 3 is past the tutorial's round 2, nothing plays, the fake state is cleared and
    // the product reads as not purchased.
    const Case cases[] = {
        {"the tutorial round lends again", 2, 0, true, true, true},
        {"a later round takes the loan back", 3, 0, true, false, false},
        {"another location takes the loan back", 2, 1, true, false, false},
        {"no loan, nothing to take back", 3, 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        product->SetFakePurchaseState(c.fakeBefore);
        product->SetEquipped(false);
        // Puts the progress in the state a running loan would have left, so that taking the loan
        // back has an override to remove.
        config->locationCollection->OverrideProgress(5.0f);
        config->roundCounter->SetValue(c.round);
        config->locationIndex->SetValue(c.location);
        BuildLobbyLayer();
        Step();
        EXPECT_EQ(manager->IsPlaying(), c.plays);
        EXPECT_EQ(product->IsPurchased(), c.ownedAfter);
        EXPECT_FALSE(product->IsEquipped());
        if (!c.plays && c.fakeBefore) {
            EXPECT_FALSE(config->locationCollection->overrideProgress) << "the shown progress is the computed one again";
        }
        // Removes the whole layer before the next case builds its own; otherwise two managers
        // would react to the same product and counters.
        engine::GameObject::Destroy(manager->transform()->root()->gameObject());
        Step();
        // The collection is shared between cases, and a case that plays leaves its override set.
        config->locationCollection->ResetProgress();
    }
}

// An evolution the player has bought is neither lent nor taken off at the tutorial's round, and
// nothing of it is taken back at the next lobby outside that round.
TEST_F(BuyEvolutionTutorialTest, ABoughtEvolutionIsNeitherLentNorTakenOffNorTakenBack) {
    testsupport::OwnedPurchaseRule owned;
    product->Initialize(&owned);
    // Both states matter: lending takes the evolution off, which would show only with true, while
    // false shows that nothing puts it on.
    for (bool equipped : {true, false}) {
        SCOPED_TRACE(equipped);
        product->SetEquipped(equipped);
        config->roundCounter->SetValue(config->minRoundCounter);
        config->locationIndex->SetValue(config->minLocationIndex);
        BuildLobbyLayer();
        Step();
        EXPECT_TRUE(manager->IsPlaying());
        EXPECT_FALSE(product->FakePurchaseState()) << "nothing is lent";
        EXPECT_TRUE(product->IsPurchased());
        EXPECT_EQ(product->IsEquipped(), equipped);
        engine::GameObject::Destroy(manager->transform()->root()->gameObject());
        Step();

        // Second lobby of the same pass, one round later, where a loan would be taken back; a
        // bought evolution must come through unchanged.
        config->roundCounter->SetValue(config->minRoundCounter + 1);
        BuildLobbyLayer();
        Step();
        EXPECT_FALSE(manager->IsPlaying());
        EXPECT_TRUE(product->IsPurchased());
        EXPECT_EQ(product->IsEquipped(), equipped);
        engine::GameObject::Destroy(manager->transform()->root()->gameObject());
        Step();
        config->locationCollection->ResetProgress();
    }
    // The product was handed the address of a local rule, so the fixture's rule goes back in
    // before that local is destroyed.
    product->Initialize(&rule);
}

// A loan bought for real meanwhile stays the player's when the loan is taken back.
TEST_F(BuyEvolutionTutorialTest, TakingTheLoanBackLeavesARealPurchaseEquipped) {
    product->SetFakePurchaseState(true);
    testsupport::OwnedPurchaseRule owned;
    product->Initialize(&owned); // clears the fake state: set it again as a running loan would have it
    product->SetFakePurchaseState(true);
    product->SetEquipped(true);
    config->roundCounter->SetValue(config->minRoundCounter + 1);
    BuildLobbyLayer();
    Step();
    // The loan is gone, yet the product still counts as purchased because the rule now says so,
    // and that keeps it equipped.
    EXPECT_FALSE(product->FakePurchaseState());
    EXPECT_TRUE(product->IsPurchased());
    EXPECT_TRUE(product->IsEquipped());
    product->Initialize(&rule);
}

TEST_F(BuyEvolutionTutorialTest, WithoutTheCarouselOnScreenTheLobbyIsNotDimmedAndThePointerStaysHidden) {
    // BuildLobbyTargets is left out on purpose, so no carousel or equip button is marked for the
    // runner to find.
    BuildLobbyLayer();
    Step(2);
    ASSERT_TRUE(manager->IsPlaying()) << "the tutorial still plays: its popup explains the loan";
    EXPECT_FALSE(runner->tutorialFadeImage->activeSelf()) << "nothing to dim around";
    EXPECT_FLOAT_EQ(manager->pointer->Alpha(), 0.0f);
    EXPECT_TRUE(product->IsPurchased());
    // Asks the stage that is still playing to exit before the fixture is torn down.
    exitStage.Raise(game::Stage::ExitStageKeyword);
}

} // namespace
} // namespace tutorialtest
