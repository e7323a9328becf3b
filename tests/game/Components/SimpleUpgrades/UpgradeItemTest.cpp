/*
 * Tests the upgrade row, the group that spawns such rows and the ad button whose offer follows the
 * upgrade prices. The fixture writes a currency and two upgrades as JSON assets, loads them and
 * builds the widgets by hand under a canvas. A press on a row either pays with coins or asks the
 * fake rewarded ads for a video, and the test then plays the ad's answer. Rows, group and offer
 * share the same loaded upgrade objects, so a level or coin change made in one place shows in the
 * others.
 */
#include "game/support/EngineFixture.h"

#include "game/Modules/UIModule/Scripts/Components/FakeAds.h"

#include "game/Components/SimpleUpgrades/BindToUpgradeItem.h"
#include "game/Components/SimpleUpgrades/UpgradeItem.h"
#include "game/Components/SimpleUpgrades/UpgradeVariable.h"
#include "game/Components/SimpleUpgrades/UpgradesBasedCurrencyAdItem.h"
#include "game/Components/SimpleUpgrades/UpgradesGroup.h"
#include "game/Components/UI/Scripts/CurrencyItem.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/Prefab.h"
#include "engine/support/TestFolders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace game;

namespace {

// Upgrade rows over upgrades from a folder of their own (level n costs 10 + 5 × (n - 1) coins),
// with fake rewarded ads.
class UpgradeItemTest : public testsupport::EngineFixture {
public:
    // Both upgrades share one price rule and differ in that only Speed may fall back to an ad when
    // coins are short. The files must be written before they are loaded, and Coins must exist
    // because both upgrades refer to it.
    void SetUp() override {
        EngineFixture::SetUp();
        engine::AssetRegistry::SetRoot(assets.path());
        assets.Write("Coins.json", R"({"$type": "Currency", "key": "coins", "value": {"Coins": 0}})");
        const std::string price = R"("priceSettings": {"baseValue": 10, "progressionType": "Arithmetic", "factor": 5})";
        assets.Write("Speed.json", R"({"$type": "UpgradeVariable", "currency": {"$ref": "Coins"}, "appellation": "Speed", )" + price +
                                       R"(, "useAdsWhenNotEnoughCurrency": true, "adId": "upgrade_speed"})");
        assets.Write("Magnet.json", R"({"$type": "UpgradeVariable", "currency": {"$ref": "Coins"}, "appellation": "Magnet", )" + price +
                                        R"(, "adId": "upgrade_magnet"})");
        coins = engine::AssetRegistry::Load<Currency>("Coins");
        speed = engine::AssetRegistry::Load<UpgradeVariable>("Speed");
        magnet = engine::AssetRegistry::Load<UpgradeVariable>("Magnet");
        // The fixture keeps its own pointer to the fake so that tests can read the requests made
        // and complete or close them.
        rewarded = std::make_shared<fakeads::Rewarded>();
        fakeads::Install(std::make_shared<fakeads::Banner>(), rewarded);
        root = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        root->AddComponent<engine::Canvas>();
    }

    // A null parent puts the object directly under the canvas.
    engine::GameObject* UiObject(const std::string& name, engine::Transform* parent) {
        return engine::GameObject::CreateWith<engine::RectTransform>(name, parent ? parent : root->transform());
    }

    // A row with every widget set.
    UpgradeItem* Row(engine::Transform* parent = nullptr) {
        engine::GameObject* object = UiObject("Row", parent);
        auto* row = object->AddComponent<UpgradeItem>();
        row->nameText = UiObject("Name", object->transform())->AddComponent<engine::Text>();
        row->currentLevelText = UiObject("Level", object->transform())->AddComponent<engine::Text>();
        row->upgradeButton = UiObject("Button", object->transform())->AddComponent<engine::Button>();
        row->adButton = UiObject("Ad", object->transform());
        row->regularButton = UiObject("Regular", object->transform());
        engine::GameObject* price = UiObject("Price", object->transform());
        auto* item = price->AddComponent<CurrencyItem>();
        item->amountText = UiObject("Amount", price->transform())->AddComponent<engine::Text>();
        row->currencyItem = item;
        return row;
    }

    // The currency is changed by a difference, so the target amount is turned into one: going from
    // 100 to 12 adds -88.
    void SetCoins(int amount) { coins->AddToValue(amount - coins->Value().Coins, std::nullopt); }

    // These members are public because the answers in PressCase are plain functions that reach
    // them through a reference to the fixture.
    testsupport::TempFolder assets;
    Currency* coins = nullptr;
    UpgradeVariable* speed = nullptr;
    UpgradeVariable* magnet = nullptr;
    std::shared_ptr<fakeads::Rewarded> rewarded;
    engine::GameObject* root = nullptr;
};

TEST_F(UpgradeItemTest, TheRowShowsTheUpgradeAndSwitchesItsButtonWithTheCurrency) {
    UpgradeItem* row = Row();
    row->Initialize(speed);
    EXPECT_EQ(row->nameText->text(), "Speed");
    EXPECT_EQ(row->currentLevelText->text(), "Level +1");
    EXPECT_EQ(row->currencyItem->amountText->text(), "10");
    // At level 1 the price is 10 and the purse holds 0 coins, so the row offers the ad.
    EXPECT_TRUE(row->adButton->activeSelf());
    EXPECT_FALSE(row->regularButton->activeSelf());

    // Exactly the price is enough, and the row switches its buttons without being initialized
    // again.
    SetCoins(10);
    EXPECT_FALSE(row->adButton->activeSelf());
    EXPECT_TRUE(row->regularButton->activeSelf());

    std::vector<UpgradeVariable*> upgraded;
    row->OnUpgraded.Subscribe([&](UpgradeVariable* u) { upgraded.push_back(u); });
    // The press spends all 10 coins and raises the level to 2, where the price is 10 + 5 = 15, so
    // the row goes back to offering the ad.
    row->upgradeButton->Press();
    EXPECT_EQ(upgraded, std::vector<UpgradeVariable*>{speed});
    EXPECT_EQ(row->currentLevelText->text(), "Level +2");
    EXPECT_EQ(row->currencyItem->amountText->text(), "15");
    EXPECT_TRUE(row->adButton->activeSelf()); // 0 coins left
}

// One press and its expected outcome. The purse, the upgrade and the ad's answer vary, while the
// starting level is 1 throughout.
struct PressCase {
    // Also becomes the suffix of the test name, where googletest accepts only letters, digits and
    // underscores.
    const char* name;
    bool adsAllowed;
    int coins;
    std::function<void(UpgradeItemTest&, UpgradeItem*)> answer; // what happens after the press
    int levelAfter;
    int coinsAfter;
    // Placements requested from the rewarded ads, in order; empty when the press must not ask for
    // an ad.
    std::vector<std::string> adsAsked;
};

class UpgradePressTest : public UpgradeItemTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(UpgradePressTest, APressPaysWithTheCurrencyOrARewardedAdAndOnlyACompletedAdUpgrades) {
    const PressCase& c = GetParam();
    SetCoins(c.coins);
    UpgradeItem* row = Row();
    row->Initialize(c.adsAllowed ? speed : magnet);
    row->upgradeButton->Press();
    c.answer(*this, row);
    // The upgrade is taken from the fixture and not from the row, because one of the answers
    // destroys the row.
    UpgradeVariable* upgrade = c.adsAllowed ? speed : magnet;
    EXPECT_EQ(upgrade->Level(), c.levelAfter) << c.name;
    EXPECT_EQ(coins->Value().Coins, c.coinsAfter) << c.name;
    std::vector<std::string> asked;
    for (const auto& request : rewarded->requests) asked.push_back(request.placement);
    EXPECT_EQ(asked, c.adsAsked) << c.name;
}

void NoAnswer(UpgradeItemTest&, UpgradeItem*) {}

// The first price is 10, so 12 coins pay for it and leave 2, while 9 fall short and stay untouched
// whatever the ad does. The expected placement is the prefix "ad_rewarded_" followed by the adId
// from the asset.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpgradePressTest,
    ::testing::Values(
        PressCase{"enough_coins", true, 12, NoAnswer, 2, 2, {}},
        PressCase{"ad_completed", true, 9, [](UpgradeItemTest& t, UpgradeItem*) { t.rewarded->requests.at(0).completed(); }, 2, 9,
                  {"ad_rewarded_upgrade_speed"}},
        PressCase{"ad_closed_before_its_reward", true, 9, [](UpgradeItemTest& t, UpgradeItem*) { t.rewarded->requests.at(0).closed(); },
                  1, 9, {"ad_rewarded_upgrade_speed"}},
        PressCase{"ad_completed_after_the_row_is_gone", true, 9,
                  [](UpgradeItemTest& t, UpgradeItem* row) {
                      // The step lets the destruction take effect before the ad completes. The
                      // late callback must then neither touch the row nor upgrade, so the level
                      // stays at 1.
                      engine::GameObject::Destroy(row->gameObject());
                      engine::Engine::Step(0.016f);
                      t.rewarded->requests.at(0).completed();
                  },
                  1, 9, {"ad_rewarded_upgrade_speed"}},
        PressCase{"no_ads_allowed", false, 9, NoAnswer, 1, 9, {}}),
    [](const ::testing::TestParamInfo<PressCase>& info) { return std::string(info.param.name); });

TEST_F(UpgradeItemTest, ARowInitializedTwiceStillUpgradesOncePerPress) {
    SetCoins(100);
    UpgradeItem* row = Row();
    row->Initialize(speed);
    // The second call must not add a second button handler. Two handlers would buy twice on one
    // press and end at level 3 with 100 - 10 - 15 = 75 coins.
    row->Initialize(speed);
    row->upgradeButton->Press();
    EXPECT_EQ(speed->Level(), 2);
    EXPECT_EQ(coins->Value().Coins, 90);
}

TEST_F(UpgradeItemTest, TheGroupMakesOneInjectedRowPerUpgradeAndReplacesThemOnEachShowing) {
    // The factory builds the row in code and hangs it under the parent it is given, which for the
    // group is its own transform.
    engine::Prefab::Register("Test/UpgradeRow", [this](engine::Transform* parent) {
        engine::GameObject* row = Row(parent)->gameObject();
        row->AddComponent<BindTweenToUpgradeItem>();
        return row;
    });
    engine::DiContainer container;
    auto* group = UiObject("Group", nullptr)->AddComponent<UpgradesGroup>();
    group->upgrades = {speed, magnet};
    group->upgradeItemTemplate = "Test/UpgradeRow";
    group->upgradesContainer = group->transform();
    // The group gets its container by hand, and before Initialize(), which spawns the rows.
    group->Construct(&container);
    group->Initialize();
    // The second call stands for another showing. Its rows replace the first two, and the step
    // afterwards lets the old ones disappear, so the child count is 2 and not 4.
    group->Initialize();
    Step();
    const std::vector<UpgradeItem*> rows = group->SpawnedUpgradeItems();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Upgrade(), speed);
    EXPECT_EQ(rows[1]->Upgrade(), magnet);
    EXPECT_EQ(group->transform()->childCount(), 2u);
    EXPECT_EQ(rows[1]->nameText->text(), "Magnet");
}

TEST_F(UpgradeItemTest, TheUpgradeAdButtonOffersWhatTheUpgradesCostNow) {
    engine::GameObject* object = UiObject("Offer", nullptr);
    auto* offer = object->AddComponent<UpgradesBasedCurrencyAdItem>();
    offer->upgrades = {speed, magnet};
    offer->extraCoinsCurrency = coins;
    offer->extraCoinsButtonText = UiObject("Text", object->transform())->AddComponent<engine::Text>();
    Step();
    // The offer is the sum of the current prices, 10 + 10. Once Speed reaches level 2 its price is
    // 15, and the text follows to 25 without another step.
    EXPECT_EQ(offer->extraCoinsButtonText->text(), "+20");
    // The purse is still at 0 coins, so the upgrade goes through here without being paid for.
    speed->Upgrade(true);
    EXPECT_EQ(offer->extraCoinsButtonText->text(), "+25");
    engine::GameObject::Destroy(object);
    Step();
    // The offer and its text are gone by now, so this change must not reach them; only the upgrade
    // itself is checked.
    magnet->Upgrade(true); // no longer followed
    EXPECT_EQ(magnet->Level(), 2);
}

} // namespace
