/*
 * Drives the road map's rewarding popup through whole openings and claims: an event brings in a
 * list of location rewards, the chests open by turn while the totals grow, the claim buttons scale
 * in, and a claim pays the currencies, at once or when a fake ad completes. The fixture counts
 * closings and chest sounds through event subscriptions and reads the rest from alpha, scale and
 * totals. A test steps frames to move time on, so the usual order is open, wait for the chests,
 * press, check. Two tests skip that path and call the totals group and the claim row directly.
 */
#include "RoadMapFixture.h"
#include "game/support/AdRequestLog.h"

#include "game/Components/Rewards/AssetTakeRewardEvent.h"
#include "game/Components/Rewards/RewardsInstaller.h"
#include "game/Components/Rewards/SkinReward.h"
#include "game/Scripts/Core/Shop/ItemData.h"
#include "game/Scripts/Core/Shop/ShopData.h"
#include "game/Modules/UIModule/Scripts/Components/FakeAds.h"
#include "game/Scripts/UI/GameScreensSetup.h"
#include "game/Scripts/UI/RoadMap/ClaimRewardGroup.h"
#include "game/Scripts/UI/RoadMap/CurrencyRewardItem.h"
#include "game/Scripts/UI/RoadMap/LocationRewardsGroup.h"
#include "game/Scripts/UI/RoadMap/RoadMapConfig.h"
#include "game/Scripts/UI/RoadMap/RoadMapItem.h"
#include "game/Scripts/UI/RoadMap/RoadMapSetup.h"
#include "game/Scripts/UI/RoadMap/RoadmapRewardingPopup.h"
#include "game/Scripts/UI/RoadMap/TotalRewardsGroup.h"
#include "game/Components/AudioComponent/Core/PlaySoundEvent.h"
#include "game/Components/UI/Scripts/CurrencyItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

#include <memory>
#include <string>

using namespace game;
using roadmaptest::TestLocation;

namespace {

// The game's rewarding popup over the shipped reward handler (so claims really pay) and fake ads.
class RoadmapRewardingPopupTest : public testsupport::EngineFixture {
protected:
    // A fatal assertion in here makes the test framework skip the test body, so the tests use the
    // config and popup without checking them again.
    void SetUp() override {
        EngineFixture::SetUp();
        // The fixture keeps its own share of the fake, which lets a test look at the pending ad
        // requests and fire their callbacks by hand.
        rewarded = std::make_shared<fakeads::Rewarded>();
        ads = fakeads::Install(std::make_shared<fakeads::Banner>(), rewarded);
        adRequests = std::make_unique<testsupport::AdRequestLog>();
        auto* installer = engine::AssetRegistry::Load<RewardsInstaller>(std::string(RewardsInstaller::DEFAULT_PATH));
        ASSERT_NE(installer, nullptr);
        installer->shopData->Load();
        rewards = std::make_unique<engine::DiContainer>();
        rewards->Install(*installer);
        // No test asks the container for an object, so whatever pays the rewards has to be created
        // here; otherwise a claim would raise its events with no one to act on them.
        rewards->ResolveNonLazy();
        config = RoadMapSetup::Config();
        ASSERT_NE(config, nullptr);
        coins = engine::AssetRegistry::Load<Currency>("Currency/Coins");
        gems = engine::AssetRegistry::Load<Currency>("Currency/Gems");
        {
            engine::World::ConstructionScope scope;
            popup = RoadMapSetup::BuildRewardingPopup();
        }
        ASSERT_NE(popup, nullptr);
        Step();
        config->roadmapPopupClosedEvent->Subscribe([this] {
            ++hides;
            // Samples the alpha at the very moment of the event: true means the popup was still
            // visible, so the event came before the end of the fade-out.
            hiddenWhenClosed = popup->canvasGroup()->alpha() > 0.0f;
        });
        config->playSoundEvent->Subscribe([this](const SoundPlaybackData& sound) {
            if (sound.soundClipType == SoundClipType::Open_Road_Map) ++openSounds;
        });
    }

    // The container goes first, while the world set up by the base fixture is still there, in
    // reverse of the order in SetUp.
    void TearDown() override {
        rewards.reset();
        EngineFixture::TearDown();
    }

    // Opens the popup with these entries and steps until its fade-in has ended.
    void Open(const LocationRewardList& entries) {
        // The entries are copied into a list that the popup and the test share, which is how a
        // test can later see that the popup has emptied it.
        list = std::make_shared<LocationRewardList>(entries);
        RoadmapRewardingPopupParam param;
        param.rewards = list;
        config->openRoadmapRewardingPopupEvent->Raise(param);
        // Interactable turns true at the end of the fade-in, so on return from here the clock of
        // the chest openings stands at zero. The timing tests count from this point.
        ASSERT_TRUE(StepUntil([this] { return popup->canvasGroup()->interactable(); }, 100));
    }

    // Steps until every chest has opened and the claim buttons are fully in.
    void OpenAllChests() { ASSERT_TRUE(StepUntil([this] { return Buttons()->localScale().x == 1.0f; }, 300)); }

    // Submits directly on the button, with no pointer or screen position involved, then steps one
    // frame so that effects due on the next frame are in place for the checks.
    void Press(engine::Button* button) {
        engine::BaseEventData data;
        button->OnSubmit(data);
        Step();
    }

    // The scale of this object tells the state of the claim buttons: 0 while they are hidden, 1
    // when they are fully in, and between the two as they grow.
    engine::Transform* Buttons() const { return popup->claimButtonObject.Get(); }
    // Pairs each total with its currency in display order, so comparing the result with an
    // expected list checks the order as well as the amounts.
    std::vector<std::pair<Currency*, int>> Totals() const {
        std::vector<std::pair<Currency*, int>> totals;
        for (CurrencyRewardItem* item : popup->totalRewardsGroup->items()) totals.emplace_back(item->Currency(), item->Amount());
        return totals;
    }
    int Coins() const { return coins->Value().Coins; }
    // The amount of either currency is held in a field called Coins; the asset it is read from
    // makes it gems.
    int Gems() const { return gems->Value().Coins; }

    std::shared_ptr<fakeads::Rewarded> rewarded;
    AdManager* ads = nullptr;
    std::unique_ptr<testsupport::AdRequestLog> adRequests;
    std::unique_ptr<engine::DiContainer> rewards;
    const RoadMapConfig* config = nullptr;
    Currency* coins = nullptr;
    Currency* gems = nullptr;
    RoadmapRewardingPopup* popup = nullptr;
    std::shared_ptr<LocationRewardList> list;
    int hides = 0;
    bool hiddenWhenClosed = false;
    int openSounds = 0;
};

// Two entries of 100 coins give a single total of 200. The plain claim pays 200 and the ad claim,
// with its modifier of 2, pays 400. Both cases run on the same popup, so the second also shows
// that it can be reopened.
TEST_F(RoadmapRewardingPopupTest, EqualCurrenciesAddUpInOneTotalAndTheClaimPaysItOnceOrTimesTheAdModifier) {
    struct Case {
        bool withAd;
        int paid;
    };
    for (const Case& c : {Case{false, 200}, Case{true, 400}}) {
        TestLocation location({{10, 100}, {20, 100}});
        // Read anew on each pass, because the coins paid by the previous case stay in the balance.
        const int before = Coins();
        Open({location.At(0), location.At(1)});
        OpenAllChests();
        EXPECT_EQ(Totals(), (std::vector<std::pair<Currency*, int>>{{coins, 200}}));
        EXPECT_EQ(popup->totalRewardsGroup->items()[0]->amountText->text(), "200");
        if (c.withAd) {
            Press(popup->adClaimButton.Get());
            ASSERT_EQ(rewarded->requests.size(), 1u);
            EXPECT_EQ(adRequests->placements().back(), "ad_rewarded_double_location_reward");
            EXPECT_EQ(Coins(), before) << "nothing before the ad completes";
            // No frame is stepped between this call and the balance check, so the payment has to
            // happen inside the completion callback itself.
            rewarded->requests[0].completed();
            rewarded->requests.clear();
        } else {
            Press(popup->claimButton.Get());
        }
        EXPECT_EQ(Coins(), before + c.paid);
        EXPECT_EQ(hides, 1);
        EXPECT_TRUE(hiddenWhenClosed) << "the hide event comes as the fade-out starts";
        ASSERT_TRUE(StepUntil([this] { return popup->canvasGroup()->alpha() == 0.0f; }, 100));
        // The groups are cleared after the fade-out, so two more frames pass before the lists and
        // the container's children are expected to be gone.
        Step(2);
        EXPECT_TRUE(list->empty()) << "the road map's list is emptied once hidden";
        EXPECT_TRUE(popup->totalRewardsGroup->items().empty());
        EXPECT_TRUE(popup->locationRewardsGroup->spawnedItems().empty());
        EXPECT_EQ(popup->locationRewardsGroup->rewardsContainer->childCount(), 0u);
        hides = 0;
    }
}

// The first entry has 0 coins and 5 gems, and a zero amount makes no total, so gems come first.
// The sums are 5 + 5 = 10 gems and 100 + 50 = 150 coins.
TEST_F(RoadmapRewardingPopupTest, DifferentCurrenciesMakeOneTotalEachInOrderOfFirstAppearance) {
    TestLocation location({{10, 0, 5}, {20, 100, 5}, {30, 50}});
    const int coinsBefore = Coins();
    const int gemsBefore = Gems();
    Open({location.At(0), location.At(1), location.At(2)});
    OpenAllChests();
    EXPECT_EQ(Totals(), (std::vector<std::pair<Currency*, int>>{{gems, 10}, {coins, 150}}));
    Press(popup->claimButton.Get());
    EXPECT_EQ(Gems(), gemsBefore + 10);
    EXPECT_EQ(Coins(), coinsBefore + 150);
}

TEST_F(RoadmapRewardingPopupTest, ChestsOpenOneAfterAnotherAndTheButtonsComeOneDelayAfterTheLast) {
    // The middle entry pays nothing: it gets no chest and the others keep their turns.
    TestLocation location({{10, 100}, {20, 0}, {30, 50}});
    Open({location.At(0), location.At(1), location.At(2)});
    const std::vector<RoadMapItem*> chests = popup->locationRewardsGroup->spawnedItems();
    ASSERT_EQ(chests.size(), 2u);
    EXPECT_EQ(chests[0]->Config(), location.At(0));
    EXPECT_EQ(chests[1]->Config(), location.At(2));
    EXPECT_EQ(chests[0]->levelText->text(), "LVL 10");
    EXPECT_EQ(Buttons()->localScale().x, 0.0f) << "no claim button while the chests open";
    // The opening starts 0.2 s after the fade-in, one chest every 0.2 s (checked between the turns, a
    // frame either way being the clock's grain).
    struct Moment {
        float at;
        int counted;
        int sounds;
        bool buttonsGrowing;
    };
    // With two chests the turns fall at 0.2 s and 0.4 s and the buttons start at 0.6 s. The
    // moments lie between these: nothing at 0.1, 100 at 0.3, 150 at 0.5, still no buttons at 0.55,
    // and buttons growing at 0.7.
    float now = 0.0f;
    for (const Moment& m : {Moment{0.1f, 0, 0, false}, Moment{0.3f, 100, 1, false}, Moment{0.5f, 150, 2, false}, Moment{0.55f, 150, 2, false},
                            Moment{0.7f, 150, 2, true}}) {
        // Steps just the time since the previous moment. Adding 0.5 rounds to the nearest frame;
        // plain truncation could lose a frame whenever the division lands slightly below a whole
        // number.
        Step(static_cast<int>((m.at - now) / FRAME + 0.5f));
        now = m.at;
        const auto totals = Totals();
        EXPECT_EQ(totals.empty() ? 0 : totals[0].second, m.counted) << m.at;
        EXPECT_EQ(openSounds, m.sounds) << m.at;
        EXPECT_EQ(Buttons()->localScale().x > 0.0f, m.buttonsGrowing) << m.at;
    }
    OpenAllChests();
    EXPECT_EQ(Totals(), (std::vector<std::pair<Currency*, int>>{{coins, 150}}));
}

TEST_F(RoadmapRewardingPopupTest, ASingleChestBringsTheButtonsFourTenthsOfASecondAfterTheFadeIn) {
    TestLocation location({{10, 100}});
    Open({location.At(0)});
    Step(static_cast<int>(0.35f / FRAME));
    EXPECT_EQ(Buttons()->localScale().x, 0.0f);
    Step(static_cast<int>(0.12f / FRAME));
    EXPECT_GT(Buttons()->localScale().x, 0.0f);
}

TEST_F(RoadmapRewardingPopupTest, AnAdClosedEarlyOrRefusedPaysNothingAndTheButtonsStayUsable) {
    TestLocation location({{10, 100}});
    const int before = Coins();
    Open({location.At(0)});
    OpenAllChests();
    Press(popup->adClaimButton.Get());
    ASSERT_EQ(rewarded->requests.size(), 1u);
    // The closed callback may be empty, and calling an empty one would throw, hence the test
    // before the call.
    if (rewarded->requests[0].closed) rewarded->requests[0].closed();
    Step();
    rewarded->ready = false;
    Press(popup->adClaimButton.Get());
    // The count is still 1 from the first press, since the list was not cleared; a second accepted
    // request would make it 2.
    EXPECT_EQ(rewarded->requests.size(), 1u) << "a refused request is dropped";
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(hides, 0);
    EXPECT_TRUE(popup->canvasGroup()->interactable());
    Press(popup->claimButton.Get());
    EXPECT_EQ(Coins(), before + 100);
}

// The ad request is left pending while the plain claim pays 100 and closes the popup. Neither
// another press nor the ad finishing afterwards may add to that 100.
TEST_F(RoadmapRewardingPopupTest, OnlyTheFirstClaimPays) {
    TestLocation location({{10, 100}});
    const int before = Coins();
    Open({location.At(0)});
    OpenAllChests();
    Press(popup->adClaimButton.Get());
    Press(popup->claimButton.Get());
    EXPECT_FALSE(popup->canvasGroup()->interactable());
    Press(popup->claimButton.Get());
    ASSERT_EQ(rewarded->requests.size(), 1u);
    rewarded->requests[0].completed();
    EXPECT_EQ(Coins(), before + 100) << "the ad's late completion pays nothing more";
    EXPECT_EQ(hides, 1);
}

// The first opening leaves a chest and a coin total behind, and the second has gems alone. A
// leftover from the first would show as a second chest or as a coin entry ahead of the 3 gems.
TEST_F(RoadmapRewardingPopupTest, TheNextOpeningStartsFromEmptyGroups) {
    TestLocation location({{10, 100}, {20, 0, 3}});
    Open({location.At(0)});
    OpenAllChests();
    Press(popup->claimButton.Get());
    ASSERT_TRUE(StepUntil([this] { return popup->canvasGroup()->alpha() == 0.0f; }, 100));
    Step(2);
    Open({location.At(1)});
    EXPECT_EQ(Buttons()->localScale().x, 0.0f);
    OpenAllChests();
    EXPECT_EQ(popup->locationRewardsGroup->spawnedItems().size(), 1u);
    EXPECT_EQ(Totals(), (std::vector<std::pair<Currency*, int>>{{gems, 3}}));
}

TEST_F(RoadmapRewardingPopupTest, OtherRewardKindsShowOnlyWithATemplateAndArePaidOnceEach) {
    auto* installer = engine::AssetRegistry::Load<RewardsInstaller>(std::string(RewardsInstaller::DEFAULT_PATH));
    // Two skins of the shipped shop, matched by their hashes.
    SnakeSkinConfig tiger;
    tiger.SetHash("snake_tiger");
    SnakeSkinConfig coral;
    coral.SetHash("snake_coral");
    SkinReward tigerReward;
    tigerReward.skinConfig = &tiger;
    tigerReward.title = "Tiger";
    SkinReward coralReward;
    coralReward.skinConfig = &coral;
    coralReward.title = "Coral";
    ItemData* tigerItem = installer->shopData->GetItemData(tigerReward.skinConfig);
    ItemData* coralItem = installer->shopData->GetItemData(coralReward.skinConfig);
    ASSERT_NE(tigerItem, nullptr);
    ASSERT_NE(coralItem, nullptr);
    // Both skins must start unpurchased, or the checks after the claim would pass without anything
    // having been granted.
    ASSERT_FALSE(tigerItem->GetPurchased());
    ASSERT_FALSE(coralItem->GetPurchased());
    LocationRewardConfig shown;
    shown.level = 10;
    shown.rewards = {&tigerReward};
    LocationRewardConfig unshown;
    unshown.level = 20;
    unshown.rewards = {&coralReward};
    TotalRewardsGroup* totals = popup->totalRewardsGroup.Get();
    // Added while skins have no template, so it gets no item on screen, yet the group must still
    // remember it for the claim. It also goes in before the tiger, which the check of the worn
    // skin relies on.
    totals->AddReward(&unshown);
    EXPECT_TRUE(totals->items().empty()) << "no template for skins";
    totals->rewardTemplates.push_back({RewardType::Skin, RoadMapSetup::CURRENCY_TOTAL_PREFAB});
    totals->AddReward(&shown);
    totals->AddReward(nullptr);
    ASSERT_EQ(totals->items().size(), 1u) << "a total of 1 for the skin with a template";
    EXPECT_EQ(totals->items()[0]->Amount(), 1);
    EXPECT_EQ(totals->items()[0]->Currency(), nullptr);
    int raised = 0;
    config->takeRewardEvent->Subscribe([&raised](const TakeRewardEventData&) { ++raised; });
    totals->ClaimRewards(2);
    // One event for each of the two skins; if the modifier applied to skins there would be 4.
    EXPECT_EQ(raised, 2) << "each skin once, the modifier multiplies no skin";
    EXPECT_TRUE(tigerItem->GetPurchased());
    EXPECT_TRUE(coralItem->GetPurchased()) << "paid although it had no total to show";
    EXPECT_TRUE(tigerItem->IsEquipped()) << "the last skin granted is the one worn";
}

TEST_F(RoadmapRewardingPopupTest, WithoutItsEventThePopupSaysSoAndNeverOpens) {
    // The capture starts before the component is created, because the error is logged while the
    // popup is being set up.
    testsupport::LogCapture errors(engine::LogLevel::Error);
    RoadmapRewardingPopup* orphan = nullptr;
    {
        engine::World::ConstructionScope scope;
        orphan = engine::GameObject::Create("Orphan")->AddComponent<RoadmapRewardingPopup>();
    }
    EXPECT_TRUE(errors.Has({"Cannot convert type", "RoadmapRewardingPopupEvent"}));
    TestLocation location({{10, 100}});
    // The fixture's own popup answers this event and must open, which proves the event was really
    // raised; the orphan then gets 60 more frames in which to stay hidden.
    Open({location.At(0)});
    Step(60);
    EXPECT_FALSE(orphan->canvasGroup()->interactable());
    EXPECT_FLOAT_EQ(orphan->canvasGroup()->alpha(), 0.0f);
}

// Entries 0 and 1 sum to 150 coins and 5 gems: two items, with the fitter on and the width left at
// 800. With one currency or none the fitter is switched off and the width becomes 300. An entry
// worth 0 adds no item.
TEST_F(RoadmapRewardingPopupTest, TheClaimRowSumsCurrenciesAndNarrowsToOneCurrency) {
    TestLocation location({{10, 100, 5}, {20, 50}, {30, 0}});
    struct Case {
        LocationRewardList entries;
        ClaimRewardGroup::CurrencyTotals totals;
        std::vector<std::string> texts;
        bool fitted;
        float width;
    };
    const Case cases[] = {
        {{location.At(0), location.At(1)}, {{coins, 150}, {gems, 5}}, {"x150", "x5"}, true, 800.0f},
        {{location.At(1), location.At(2)}, {{coins, 50}}, {"x50"}, false, 300.0f},
        {{location.At(2)}, {}, {}, false, 300.0f},
    };
    for (const Case& c : cases) {
        ClaimRewardGroup* group = nullptr;
        {
            engine::World::ConstructionScope scope;
            engine::UiBuilder root = engine::UiBuilder::MakeCanvas("Claim", {1280.0f, 720.0f});
            engine::UiBuilder row = root.Child("Row").Size(800.0f, 80.0f).HorizontalLayout(10.0f);
            row.Add<engine::ContentSizeFitter>();
            group = root.Add<ClaimRewardGroup>();
            group->currencyItemTemplate = GameScreensSetup::CURRENCY_ITEM_PREFAB;
            group->currencyItemsContainer = row.rect();
        }
        group->Initialize(c.entries);
        EXPECT_EQ(group->GetCurrencyRewards(), c.totals);
        engine::RectTransform* row = group->currencyItemsContainer.Get();
        // Exactly one child per currency, so an empty result must leave the row with no children
        // at all.
        ASSERT_EQ(row->childCount(), c.texts.size());
        for (std::size_t i = 0; i < c.texts.size(); ++i) {
            EXPECT_EQ(row->GetChild(i)->gameObject()->GetComponent<CurrencyItem>()->amountText->text(), c.texts[i]);
        }
        EXPECT_EQ(row->gameObject()->GetComponent<engine::ContentSizeFitter>()->enabled(), c.fitted);
        EXPECT_FLOAT_EQ(row->sizeDelta().x, c.width);
        // The height keeps the 80 it was built with in all three cases; narrowing changes the
        // width alone.
        EXPECT_FLOAT_EQ(row->sizeDelta().y, 80.0f);
    }
}

} // namespace
