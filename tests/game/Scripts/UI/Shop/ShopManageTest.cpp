/*
 * Checks how the shop picks, draws and carries out the action offered for an item, without opening
 * the shop screen. The items come from MakeItem, which passes JSON through Deserialize, so a
 * purchase rule and two flags describe each case. The first tests read the button type and the buy
 * button's look; the later ones run the battle pass and store processors. RecordingPass and
 * ScriptedPurchase take the place of the pass and the store there: a test sets their flag, calls
 * Process, then reads what they recorded and how often the completion callback ran.
 */
#include "game/support/EngineFixture.h"

#include "game/Components/IapShop/FocusWhenOpenVariable.h"
#include "game/Scripts/Core/Shop/ItemData.h"
#include "game/Scripts/UI/Shop/IShopPassAccess.h"
#include "game/Components/IapShop/IRequestPurchase.h"
#include "game/Scripts/UI/Shop/Manage/ShopManageButton.h"
#include "game/Scripts/UI/Shop/Manage/ShopManageButtonsView.h"
#include "game/Scripts/UI/Shop/Processors/BattlePassManageProcessor.h"
#include "game/Scripts/UI/Shop/Processors/NonConsumableManageProcessor.h"

#include "engine/assets/AssetReader.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/signals/GameEvent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using namespace game;

namespace {

// The focus pair is the same for every item, index 2 and subIndex 1, and the store product test
// expects exactly these numbers back from its FocusWhenOpenVariable. With the defaults the item
// names a product to be bought directly; pass openShop as true for one that sends the player to
// the paid shop.
ItemData MakeItem(const std::string& rule, bool purchased, bool equipped, bool openShop = false, const std::string& productId = "skin_skull") {
    const nlohmann::json json = {{"title", "Item"},
                                 {"_purchaseRuleParams", {{"purchaseRuleType", rule}, {"productId", productId}, {"openShopOnPurchase", openShop},
                                                          {"focusWhenOpenVariableData", {{"index", 2}, {"subIndex", 1}}}}},
                                 {"_isPurchased", purchased},
                                 {"_isEquipped", equipped}};
    ItemData item;
    item.Deserialize(engine::AssetReader(json, "item.json"));
    return item;
}

class ShopManageTest : public testsupport::EngineFixture {};

// Before the toolkit has started: consent, subscription and store items read as not purchased.
TEST_F(ShopManageTest, TheButtonFollowsTheItemsStateAndRule) {
    struct Case {
        const char* rule;
        bool purchased;
        bool equipped;
        ShopManageButtonType expected;
    };
    // The rows show when the rule outranks the flags. Subscription and Bright keep their own
    // button even when purchased and equipped are both true, while BattlePass gives way to Equip
    // once purchased. In the NoRule, Currency and RewardedAd rows the flags decide: equipped gives
    // Equipped, purchased alone gives Equip, neither gives Buy.
    const Case cases[] = {
        {"NoRule", true, true, ShopManageButtonType::Equipped},
        {"Currency", true, false, ShopManageButtonType::Equip},
        {"Currency", false, false, ShopManageButtonType::Buy},
        {"RewardedAd", false, false, ShopManageButtonType::Buy},
        {"NoRule", false, false, ShopManageButtonType::Buy},
        {"NonConsumable", true, false, ShopManageButtonType::NonConsumable},
        {"BattlePass", false, false, ShopManageButtonType::BattlePass},
        {"BattlePass", true, false, ShopManageButtonType::Equip},
        {"Subscription", true, true, ShopManageButtonType::Subscription},
        {"Bright", true, true, ShopManageButtonType::Bright},
    };
    for (const Case& c : cases) {
        const ItemData item = MakeItem(c.rule, c.purchased, c.equipped);
        EXPECT_EQ(ShopManageButtonsView::ButtonTypeFor(item), c.expected) << c.rule << " " << c.purchased << " " << c.equipped;
    }
}

// The buy button tells paying from watching an ad by its label and its colour.
TEST_F(ShopManageTest, TheBuyButtonOfAnItemUnlockedByAdsReadsAsWatchingOne) {
    engine::GameObject* object = engine::Prefab::Instantiate("UI/Shop/Button/Buy", nullptr);
    ASSERT_NE(object, nullptr);
    auto* buy = object->GetComponent<BuyShopManageButton>();
    ASSERT_NE(buy, nullptr);
    ASSERT_NE(buy->labelText.Get(), nullptr);
    // Holds copies, so the look taken for the ad item survives the next Initialize on the same
    // button.
    struct Look {
        std::string label;
        engine::Color color;
    };
    // The item lives only as long as this call, so the label and colour are read before it
    // returns.
    auto lookOf = [&](const char* rule) {
        ItemData item = MakeItem(rule, false, false);
        buy->Initialize(&item);
        return Look{buy->labelText->text(), buy->bgImage->color()};
    };
    const Look ad = lookOf("RewardedAd");
    const Look paid = lookOf("Currency");
    EXPECT_EQ(ad.label, "Watch ad");
    EXPECT_EQ(paid.label, "Buy");
    EXPECT_NE(ad.color, paid.color);
    EXPECT_EQ(lookOf("RewardedAd").label, "Watch ad") << "the look follows the item shown, back and forth";
}

// A pass whose whole progress is one flag: tier index 0 is completed when firstTierDone is set,
// and any other index is never completed. Each opening adds one entry, a null skin included, so
// the length of opened is the number of openings.
class RecordingPass : public IShopPassAccess {
public:
    bool IsTierCompleted(int tierIndex) const override { return tierIndex == 0 && firstTierDone; }
    int TierNumberOf(const ItemData&) const override { return 3; }
    void OpenBattlePassPopup(SnakeSkinConfig* skin) override { opened.push_back(skin); }
    engine::Signal<>& RewardClaimed() override { return claimed; }

    bool firstTierDone = false;
    std::vector<SnakeSkinConfig*> opened;
    engine::Signal<> claimed;
};

TEST_F(ShopManageTest, ABattlePassItemAsksForTheFirstTierBeforeOpeningThePass) {
    engine::StringEvent textPopup;
    std::vector<std::string> texts;
    textPopup.Subscribe([&](const std::string& text) { texts.push_back(text); });
    RecordingPass pass;
    BattlePassManageProcessor processor(&textPopup, &pass);
    ItemData item = MakeItem("BattlePass", false, false);
    int completed = 0;

    // Tier index 0 is not completed yet, so the item answers with a text and the pass stays shut.
    // The text counts levels from 1, which is why index 0 reads as Level 1.
    processor.Process(item, [&] { ++completed; });
    EXPECT_EQ(texts, std::vector<std::string>{"Upgrade Level 1 Battle Pass"});
    EXPECT_TRUE(pass.opened.empty());

    pass.firstTierDone = true;
    processor.Process(item, [&] { ++completed; });
    EXPECT_EQ(texts.size(), 1u);
    // MakeItem sets no skin, so the opening is recorded as a single null entry, which is not the
    // same as an empty list. Opening the pass does not finish the item, so completed stays 0.
    EXPECT_EQ(pass.opened, std::vector<SnakeSkinConfig*>{nullptr});
    EXPECT_EQ(completed, 0);

    // Without a battle pass no tier is reached.
    BattlePassManageProcessor alone(&textPopup, nullptr);
    alone.Process(item, [&] { ++completed; });
    EXPECT_EQ(texts.size(), 2u);
}

// Answers before RequestPurchase returns, so a test can check the result straight after Process.
// The product is recorded first, whatever the outcome, and a callback that is empty is skipped.
class ScriptedPurchase : public IRequestPurchase {
public:
    void RequestPurchase(ProductId productId, Callback onSuccess, Callback onFailure) override {
        requested.push_back(productId);
        if (succeed && onSuccess) onSuccess(std::nullopt);
        if (!succeed && onFailure) onFailure(std::nullopt);
    }

    bool succeed = true;
    std::vector<ProductId> requested;
};

TEST_F(ShopManageTest, AStoreProductItemOpensThePaidShopOrIsBoughtAndEquipped) {
    engine::VoidEvent popup;
    int opened = 0;
    popup.Subscribe([&] { ++opened; });
    FocusWhenOpenVariable focus;
    ScriptedPurchase store;
    NonConsumableManageProcessor processor(&popup, &focus, &store, nullptr);
    int completed = 0;

    // With openShop true the processor sets the focus and raises the popup instead of asking the
    // store, and it does not report completion.
    ItemData opener = MakeItem("NonConsumable", false, false, true);
    processor.Process(opener, [&] { ++completed; });
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(focus.Value().index, 2);
    EXPECT_EQ(focus.Value().subIndex, 1);
    EXPECT_TRUE(store.requested.empty());
    EXPECT_EQ(completed, 0);

    ItemData product = MakeItem("NonConsumable", false, false);
    // The failing try comes first and on the same item, to show that it changes nothing and leaves
    // the item open to a second try.
    store.succeed = false;
    processor.Process(product, [&] { ++completed; });
    EXPECT_FALSE(product.IsEquipped());
    EXPECT_EQ(completed, 0);
    store.succeed = true;
    processor.Process(product, [&] { ++completed; });
    // The failed request counts too, hence two entries. The outer parentheses keep the comma
    // inside the braces from splitting the macro's arguments.
    EXPECT_EQ(store.requested, (std::vector<ProductId>{ProductId::skin_skull, ProductId::skin_skull}));
    EXPECT_TRUE(product.IsEquipped());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(opened, 1);

    // A rule naming no paid product buys nothing.
    ItemData unknown = MakeItem("NonConsumable", false, false, false, "skin_pack");
    processor.Process(unknown, [&] { ++completed; });
    // The store is still set to succeed here, so a request that slipped through would show as a
    // third entry, an equipped item and completed at 2.
    EXPECT_EQ(store.requested.size(), 2u);
    EXPECT_FALSE(unknown.IsEquipped());
    EXPECT_EQ(completed, 1);
}

} // namespace
