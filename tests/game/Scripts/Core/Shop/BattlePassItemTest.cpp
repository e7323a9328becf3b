/*
 * Checks when a shop item tied to a battle-pass tier counts as owned, and how the shop reaches the
 * pass. SetUp replaces the store with a fake one, links the subscription to its product and loads
 * the tier asset. The first test then changes the tier's claimed flag and the store's owned set,
 * and the item answers from both. The second builds an outer container with the pass and a child
 * for the shop, and follows tier numbers, the popup and reward events through the installed
 * access.
 */
#include "game/support/EngineFixture.h"
#include "game/support/SubscriptionsManagerTestAccess.h"

#include "game/Components/BattlePass/IPassComponent.h"
#include "game/Components/BattlePass/PassComponent.h"
#include "game/Components/BattlePass/TierRewardsConfig.h"
#include "game/Components/BattlePass/TiersCollection.h"
#include "game/Components/PurchaseableEntities/FakeToolkitStore.h"
#include "game/Scripts/Core/Shop/ItemData.h"
#include "game/Scripts/UI/BattlePass/BattlePassPopupEvent.h"
#include "game/Scripts/UI/Shop/BattlePassShopAccess.h"
#include "game/Scripts/UI/Shop/IShopPassAccess.h"
#include "game/Scripts/UI/Shop/ShopInstaller.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/di/DiContainer.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

using namespace game;

namespace {

constexpr const char* TIER_THREE = "Components/BattlePass/Tiers/Free/Tier03";
constexpr const char* PASS_SKU = "com.test_pass_week";

// A shop item granted by the third free tier of the shipped battle pass, under the subscription
// "battle_pass_main".
class BattlePassItemTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        store = std::make_shared<fakestore::Provider>();
        store->products.insert(PASS_SKU);
        fakestore::Install(store);
        // Items name the subscription by its Id while the store lists products by Sku; this
        // catalogue entry joins the two.
        SubscriptionsManagerTestAccess::SetCatalogue(*WexoToolKit::Instance()._context()->subscriptionManager, {SubscriptionData{.Id = "battle_pass_main", .Sku = PASS_SKU}});
        // Set by hand, so that subscription queries treat the toolkit as ready.
        WexoToolKit::Instance()._context()->IsInitializeCompleted = true;
        tierThree = engine::AssetRegistry::Load<CoilfrayTierRewards>(TIER_THREE);
        ASSERT_NE(tierThree, nullptr);
    }

    // Builds the item through the same deserialising path as asset data. Without a tier path the
    // reference key is left out entirely, which gives an item with no reward set.
    static ItemData MakeItem(const std::string& tierRewards) {
        nlohmann::json json = {{"title", "Pass skin"}, {"_purchaseRuleParams", {{"purchaseRuleType", "BattlePass"}, {"productId", "battle_pass_main"}}}};
        if (!tierRewards.empty()) json["coilfrayTierRewards"] = {{"$ref", tierRewards}};
        ItemData item;
        item.Deserialize(engine::AssetReader(json, "item.json"));
        return item;
    }

    std::shared_ptr<fakestore::Provider> store;
    CoilfrayTierRewards* tierThree = nullptr;
};

TEST_F(BattlePassItemTest, TheItemIsOwnedOnlyOnceItsTierIsClaimedAndTheSubscriptionIsActive) {
    const ItemData item = MakeItem(TIER_THREE);
    // The reference has to resolve to the same object the fixture loaded; otherwise SetClaimed
    // below would change a tier the item does not look at.
    ASSERT_EQ(item.CoilfrayTierRewards(), tierThree);
    struct Case {
        bool claimed;
        bool subscribed;
        bool owned;
    };
    const Case cases[] = {{false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
    for (const Case& c : cases) {
        tierThree->SetClaimed(c.claimed);
        // Cleared first, since the store would otherwise still own the product from an earlier
        // case.
        store->owned.clear();
        if (c.subscribed) store->owned.insert(PASS_SKU);
        // The item is built once before the loop, so ownership has to be worked out from the
        // current state on each call and not stored.
        EXPECT_EQ(item.GetPurchased(), c.owned) << c.claimed << " " << c.subscribed;
        EXPECT_EQ(item.IsLocked(), !c.owned) << c.claimed << " " << c.subscribed;
    }

    // An item that names no reward set is never granted.
    const ItemData orphan = MakeItem("");
    EXPECT_FALSE(orphan.GetPurchased());
    EXPECT_TRUE(orphan.IsLocked());
}

// The shop installer binds the shop's battle-pass access to the pass of an outer container.
TEST_F(BattlePassItemTest, TheShopReadsTheRealPassItsTiersAndOpensItsPopup) {
    auto* pass = engine::AssetRegistry::Load<PassComponent>("Components/BattlePass/PassComponent");
    auto* installer = engine::AssetRegistry::Load<ShopInstaller>(std::string(ShopInstaller::DEFAULT_PATH));
    ASSERT_NE(pass, nullptr);
    ASSERT_NE(installer, nullptr);
    engine::DiContainer outer;
    outer.Bind<IPassComponent>().FromInstance(pass);
    // The installer runs on the child, and the pass is bound in the outer container alone, so the
    // access has to find it through the parent.
    std::unique_ptr<engine::DiContainer> child = outer.CreateChild();
    engine::DiContainer& scene = *child;
    installer->InstallBindings(scene);
    IShopPassAccess* access = scene.TryResolve<IShopPassAccess>();
    ASSERT_NE(access, nullptr);

    EXPECT_EQ(access->TierNumberOf(MakeItem(TIER_THREE)), 3);
    // Zero means that the item belongs to no tier, so real tiers count from 1.
    EXPECT_EQ(access->TierNumberOf(MakeItem("")), 0);
    // Compared with the pass itself, so the check holds whatever progress the pass has.
    EXPECT_EQ(access->IsTierCompleted(0), pass->IsTierCompleted(0));

    std::vector<SnakeSkinConfig*> opened;
    installer->battlePassPopupEvent->Subscribe([&](const BattlePassPopupData& data) { opened.push_back(data.snakeSkinConfig); });
    access->OpenBattlePassPopup(nullptr);
    // A null skin still raises the popup event, exactly once.
    EXPECT_EQ(opened.size(), 1u);

    int claims = 0;
    const engine::SubscriptionToken token = access->RewardClaimed().Subscribe([&] { ++claims; });
    PassComponent::RewardClaimed.Invoke();
    // The token came from the access but is returned to the pass's static event, which works
    // because both are the same event. The handler has to go before claims leaves scope.
    PassComponent::RewardClaimed.Unsubscribe(token);
    EXPECT_EQ(claims, 1);
    // The child goes first, because it resolves through the outer container.
    scene.Dispose();
    outer.Dispose();
}

} // namespace
