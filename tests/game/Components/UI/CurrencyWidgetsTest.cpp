/*
 * Exercises the widgets that show a currency and the button that pays one out for a watched ad.
 * Tests build a widget under a shared canvas, call Step so that it starts, then change a currency
 * or press the button and read the texts, sprites and balances. Ads are fakes: a press leaves a
 * request behind, and the test itself calls that request's closed or completed callback to decide
 * how the ad ended. Analytics trackers write into one reports list, which the tests search for
 * appearances and reward sources.
 */
#include "game/Scripts/Systems/CurrencySystem/CurrencyTestFixture.h"
#include "game/Modules/UIModule/Scripts/Components/FakeAds.h"

#include "game/Components/UI/Scripts/CurrencyAd/SimpleCurrencyAdItem.h"
#include "game/Components/UI/Scripts/CurrencyItem.h"
#include "game/Components/UI/UiSpriteTarget.h"
#include "game/Components/UI/UiSprites.h"
#include "game/Components/UI/UiTextTarget.h"
#include "game/Scripts/Systems/CurrencySystem/BindCurrencyIcon.h"
#include "game/Scripts/Systems/CurrencySystem/BindCurrencyText.h"
#include "game/support/BindCurrencyTextTestAccess.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using currencytest::CurrencyFixture;

namespace {

class CurrencyWidgetsTest : public CurrencyFixture {
protected:
    void SetUp() override {
        CurrencyFixture::SetUp();
        // The fixture's analytics plus a list that hears the reward buttons' appearances.
        game::AnalyticsTrackersHolder holder;
        // Both trackers write into the same reports list and are told apart by the name given
        // here, which Appearances and the reward test compare with report.list.
        holder.SoftCurrencyTrackers.push_back(std::make_shared<currencytest::RecordingTracker>("SoftCurrency", &reports));
        holder.RewardButtonAppearTrackers.push_back(std::make_shared<currencytest::RecordingTracker>("RewardButtonAppear", &reports));
        auto* context = game::WexoToolKit::Instance()._context();
        context->analyticsManager->SetTrackers(holder);
        // The fake is kept in a member so that tests can switch its ready flag and reach its
        // requests.
        rewarded = std::make_shared<fakeads::Rewarded>();
        ads = fakeads::Install(std::make_shared<fakeads::Banner>(), rewarded);
        canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas")->AddComponent<engine::Canvas>();
    }

    // Without a parent the object goes directly under the canvas, so this may be called only once
    // SetUp has created it.
    engine::GameObject* UiObject(const std::string& name, engine::Transform* parent = nullptr) {
        return engine::GameObject::CreateWith<engine::RectTransform>(name, parent ? parent : canvas->transform());
    }

    // A currency item with a text and an icon of its own.
    game::CurrencyItem* MakeItem(game::Currency* currency, bool autoBind, bool bindAttractor = false) {
        // The scope stays open until the item is fully wired, so the currency and the flags are in
        // place when it closes. Tests call Step before they read the result.
        engine::World::ConstructionScope scope;
        engine::GameObject* object = UiObject("CurrencyItem");
        auto* item = object->AddComponent<game::CurrencyItem>();
        item->amountText = UiObject("Amount", object->transform())->AddComponent<engine::Text>();
        item->icon = UiObject("Icon", object->transform())->AddComponent<engine::Image>();
        item->currency = currency;
        item->autoBind = autoBind;
        item->bindAttractor = bindAttractor;
        return item;
    }

    // Counts the matching values in the reward button list under whatever key they were reported,
    // so a report that held the placement under two keys would count twice.
    int Appearances(const std::string& placement) const {
        int count = 0;
        for (const auto& report : reports) {
            if (report.list != "RewardButtonAppear") continue;
            for (const auto& [key, value] : report.values) {
                if (value == placement) ++count;
            }
        }
        return count;
    }

    std::shared_ptr<fakeads::Rewarded> rewarded;
    game::AdManager* ads = nullptr;
    engine::Canvas* canvas = nullptr;
};

// The balance goes 1500, then 1500 + 998500 = 1000000, then 1000000 - 999990 = 10. No Step lies
// between a change and its check, so the text has to be rewritten within AddToValue itself.
TEST_F(CurrencyWidgetsTest, ABoundItemFollowsItsCurrencyInTheShortFormat) {
    game::Currency* coins = Coins();
    coins->AddToValue(1500, std::nullopt);
    game::CurrencyItem* item = MakeItem(coins, true, true);
    Step();
    EXPECT_TRUE(item->isBound());
    EXPECT_EQ(item->amountText->text(), "1.5K");
    ASSERT_NE(item->icon->sprite(), nullptr) << "the currency's sprite, found by its last name part";
    EXPECT_EQ(item->icon->sprite()->name(), "Coin");
    EXPECT_EQ(coins->EffectToTransform(), item->icon->transform()) << "effects fly to the icon";
    coins->AddToValue(998500, std::nullopt);
    EXPECT_EQ(item->amountText->text(), "1M");
    coins->AddToValue(-999990, std::nullopt);
    EXPECT_EQ(item->amountText->text(), "10");

    engine::GameObject::Destroy(item->gameObject());
    // This Step lets the destruction finish, so that the next change reaches a currency whose item
    // is gone.
    Step();
    coins->AddToValue(5, std::nullopt); // nobody writes into the freed item
    EXPECT_EQ(coins->Value().Coins, 15);
}

// The amount 999999 is still below a million, so it keeps the K suffix and its 999.999 thousands
// are rounded up to 1000K, not 1M. Passing a currency to Initialize does not tie the item to it:
// the later 40 gems leave the text of the last case standing.
TEST_F(CurrencyWidgetsTest, InitializeFillsOnceThroughTheFormatAndDoesNotBind) {
    game::Currency* gems = Gems();
    game::CurrencyItem* item = MakeItem(nullptr, false);
    Step();
    struct Case {
        int amount;
        const char* format;
        const char* text;
    };
    for (const Case& c : {Case{1500, "x{0}", "x1.5K"}, Case{12, "{0}", "12"}, Case{999999, "{0}", "1000K"}}) {
        item->Initialize(gems, c.amount, c.format);
        EXPECT_EQ(item->amountText->text(), c.text);
    }
    EXPECT_FALSE(item->isBound());
    gems->AddToValue(40, std::nullopt);
    EXPECT_EQ(item->amountText->text(), "1000K") << "a filled item does not follow the currency";
}

// Two text bindings watch the same currency, one writing into a currency item and the other into a
// plain Text through an adapter on the same object. This way both kinds of target are covered by
// the same change.
TEST_F(CurrencyWidgetsTest, TheCurrencyBindingsWriteIntoTheWidgets) {
    game::Currency* coins = Coins();
    coins->AddToValue(250, std::nullopt);
    game::CurrencyItem* item = MakeItem(nullptr, false);
    engine::Text* plain = UiObject("Plain")->AddComponent<engine::Text>();
    game::BindCurrencyText* counter = nullptr;
    game::BindCurrencyText* plainCounter = nullptr;
    game::BindCurrencyIcon* icon = nullptr;
    {
        engine::World::ConstructionScope scope;
        engine::GameObject* object = engine::GameObject::Create("Bindings");
        counter = object->AddComponent<game::BindCurrencyText>();
        counter->AssetVariable = coins;
        counter->CoinsCountText = item;
        // The shorter animation lets the Step(10) below be enough for the text to get from 250 to
        // 300.
        game::BindCurrencyTextTestAccess::SetAnimationDuration(*counter, 0.1f);
        icon = object->AddComponent<game::BindCurrencyIcon>();
        icon->AssetVariable = coins;
        icon->Icon = item;
        plainCounter = object->AddComponent<game::BindCurrencyText>();
        plainCounter->AssetVariable = coins;
        game::BindCurrencyTextTestAccess::SetAnimationDuration(*plainCounter, 0.1f);
        plainCounter->CoinsCountText = plain->gameObject()->AddComponent<game::UiTextTarget>();
    }
    Step();
    // The starting amount is there after a single Step, while the later change is given more steps
    // to arrive.
    EXPECT_EQ(item->amountText->text(), "250");
    EXPECT_EQ(plain->text(), "250");
    ASSERT_NE(item->icon->sprite(), nullptr);
    EXPECT_EQ(item->icon->sprite()->name(), "Coin");
    coins->AddToValue(50, std::nullopt);
    Step(10);
    EXPECT_EQ(item->amountText->text(), "300");
    EXPECT_EQ(plain->text(), "300");
}

class RewardButtonTest : public CurrencyWidgetsTest {
protected:
    // Builds an offer and, as a side effect, points the members container and button at its parts,
    // so a second call would redirect them. The logic sits on an object of its own outside the
    // container, so hiding the container does not switch the logic off.
    game::SimpleCurrencyAdItem* MakeOffer(int amount, bool hideAfterReward = true) {
        engine::World::ConstructionScope scope;
        container = UiObject("Offer");
        engine::GameObject* buttonObject = UiObject("Button", container->transform());
        button = buttonObject->AddComponent<engine::Button>();
        auto* offer = engine::GameObject::Create("OfferLogic")->AddComponent<game::SimpleCurrencyAdItem>();
        offer->buttonContainer = container;
        offer->extraCoinsButton = button;
        offer->extraCoinsButtonText = UiObject("Label", buttonObject->transform())->AddComponent<engine::Text>();
        offer->extraCoinsCurrency = Coins();
        offer->amount = amount;
        offer->hideAfterReward = hideAfterReward;
        return offer;
    }

    engine::GameObject* container = nullptr;
    engine::Button* button = nullptr;
};

// Follows one ad from press to payout. The closed callback is called first, to show that the end
// of the ad alone pays nothing; only completed adds the 2500 and hides the container.
TEST_F(RewardButtonTest, OnlyACompletedAdGrantsTheRewardFlyingFromTheOffer) {
    game::SimpleCurrencyAdItem* offer = MakeOffer(2500);
    Step();
    EXPECT_EQ(offer->extraCoinsButtonText->text(), "+2.5K");
    EXPECT_EQ(Appearances("lobby_coins"), 1) << "reported on its first frame";

    button->Press();
    ASSERT_EQ(rewarded->requests.size(), 1u);
    EXPECT_EQ(rewarded->requests[0].placement, "ad_rewarded_lobby_coins");
    EXPECT_EQ(Coins()->Value().Coins, 0) << "nothing before the ad completes";
    rewarded->requests[0].closed();
    EXPECT_EQ(Coins()->Value().Coins, 0) << "closing grants nothing";
    EXPECT_TRUE(container->activeSelf());

    rewarded->requests[0].completed();
    EXPECT_EQ(Coins()->Value().Coins, 2500);
    ASSERT_TRUE(Coins()->Value().PositionData.has_value());
    EXPECT_EQ(Coins()->Value().PositionData->fromTransform.Get(), container->transform()) << "the effect starts at the offer";
    EXPECT_EQ(Coins()->CurrencyFX, Coins()->attractorFx);
    EXPECT_FALSE(container->activeSelf()) << "hidden after the reward";
    // The reports also hold the button's appearance, so the search looks at the SoftCurrency list
    // alone and is content with one matching value.
    bool reportedSource = false;
    for (const auto& report : reports) {
        for (const auto& [key, value] : report.values) reportedSource |= report.list == "SoftCurrency" && value == "lobby_ad";
    }
    EXPECT_TRUE(reportedSource) << "the change is reported with the item's source";
}

TEST_F(RewardButtonTest, WithoutHidingTheOfferStaysAndServesAgain) {
    game::SimpleCurrencyAdItem* offer = MakeOffer(100, false);
    // The placement is replaced before the first Step, so that the first appearance is already
    // reported under the new name.
    offer->SetAdPlacementId("shop_coins");
    Step();
    for (int i = 1; i <= 2; ++i) {
        button->Press();
        // Requests pile up in the fake, so back() is the one made by the latest press. The balance
        // grows to 100 and then 200.
        rewarded->requests.back().completed();
        EXPECT_EQ(Coins()->Value().Coins, 100 * i);
        EXPECT_TRUE(container->activeSelf());
    }
    EXPECT_EQ(rewarded->requests.back().placement, "ad_rewarded_shop_coins");
    offer->Hide();
    EXPECT_FALSE(container->activeSelf());
    offer->Show();
    EXPECT_TRUE(container->activeSelf());
    // The two rewards add no appearance, because the offer stayed visible all through them.
    EXPECT_EQ(Appearances("shop_coins"), 2) << "the first frame and the Show";
}

// Each way of getting no reward is tried on the same offer, and the request list must stay empty
// until the first press that is really followed.
TEST_F(RewardButtonTest, ARefusedAdOrADisabledOrDestroyedItemGrantsNothing) {
    game::SimpleCurrencyAdItem* offer = MakeOffer(100);
    Step();
    rewarded->ready = false;
    button->Press();
    EXPECT_TRUE(rewarded->requests.empty()) << "no ad ready: neither callback comes";
    rewarded->ready = true;

    offer->SetEnabled(false);
    button->Press();
    EXPECT_TRUE(rewarded->requests.empty()) << "the click is followed only while enabled";
    offer->SetEnabled(true);

    button->Press();
    // Exactly one request also shows that switching the item off and on again did not make it
    // listen to the click twice.
    ASSERT_EQ(rewarded->requests.size(), 1u);
    engine::GameObject::Destroy(offer->gameObject());
    Step();
    // The request still holds its callback after the offer was destroyed, so a late call has to
    // cope with an item that no longer exists.
    rewarded->requests[0].completed();
    EXPECT_EQ(Coins()->Value().Coins, 0) << "an ad ending after the item is gone grants nothing";
}

} // namespace

// Loads the game's own currency assets by path and looks up the sprite each one names. The list is
// written out by hand, so a new currency is covered only once its path is added here.
TEST_F(CurrencyWidgetsTest, EveryShippedCurrencyHasItsIconInTheSpriteLibrary) {
    for (const char* path : {"Currency/Coins", "Currency/Gems", "Currency/BattlePassPoints"}) {
        game::Currency* currency = Load(path);
        ASSERT_NE(currency, nullptr) << path;
        EXPECT_NE(game::UiSprites::Find(currency->CurrencySprite), nullptr) << path << ": " << currency->CurrencySprite;
    }
}
