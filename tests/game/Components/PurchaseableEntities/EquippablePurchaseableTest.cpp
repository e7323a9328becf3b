/*
 * Checks when an equippable product counts as equipped, and how that mark is announced and stored.
 * The table-driven half builds a bare product in memory, gives it a rule whose ownership answer is
 * fixed, and expects it to be equipped only when it is both bought and marked. The other half
 * loads a product from a JSON asset in a temporary folder, so the mark goes through stored
 * settings and has to survive clearing the asset registry. The product takes its rule parameters
 * first and its processor second, because Initialize passes the parameters on.
 */
#include "game/support/EngineFixture.h"

#include "game/Components/PurchaseableEntities/EquippablePurchaseable.h"
#include "game/Components/PurchaseableEntities/IPurchaseProcessor.h"
#include "game/Components/PurchaseableEntities/Processors/NoRulePurchaseProcessor.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/storage/StoredSettings.h"
#include "engine/support/AssetRegistryTestAccess.h"

#include <optional>
#include <string>
#include <vector>

using namespace game;

namespace {

// A purchase rule whose answer the test sets.
class OwnedRule : public IPurchaseProcessor {
public:
    explicit OwnedRule(bool owned) : owned(owned) {}
    void Initialize(const PurchaseRuleParams& parameters) override { initialisedWith = parameters.purchaseRuleType; }
    bool CanPurchase() override { return !owned; }
    bool IsPurchased() override { return owned; }
    void TryPurchase(Callback, Callback, const std::string&) override {}
    bool owned;
    // Empty until Initialize is called, so comparing it with the case's rule also proves that the
    // product made the call.
    std::optional<PurchaseRuleType> initialisedWith;
};

struct EquipCase {
    const char* name;
    PurchaseRuleType rule;
    std::optional<bool> ruleOwns; // no processor when absent
    std::optional<bool> equipped; // SetEquipped(value) when present
    bool expected;
};

class EquippedChoiceTest : public testsupport::EngineFixture, public ::testing::WithParamInterface<EquipCase> {};

TEST_P(EquippedChoiceTest, EquippedMeansBoughtAndMarkedEquipped) {
    const EquipCase& c = GetParam();
    EquippablePurchaseable product;
    PurchaseRuleParams parameters;
    parameters.purchaseRuleType = c.rule;
    product.SetRuleParams(parameters);
    // Declared outside the branch because the product is given a pointer to it, which must still
    // be valid when IsEquipped is asked below.
    std::optional<OwnedRule> rule;
    if (c.ruleOwns) {
        rule.emplace(*c.ruleOwns);
        product.Initialize(&*rule);
        EXPECT_EQ(rule->initialisedWith, c.rule);
    }
    // Without this call the mark keeps its initial value, which the first case expects to read as
    // not equipped although the rule says bought.
    if (c.equipped) product.SetEquipped(*c.equipped);
    EXPECT_EQ(product.IsEquipped(), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EquippedChoiceTest,
    ::testing::Values(EquipCase{"never equipped", PurchaseRuleType::Currency, true, std::nullopt, false},
                      EquipCase{"bought and equipped", PurchaseRuleType::Currency, true, true, true},
                      EquipCase{"bought then unequipped", PurchaseRuleType::Currency, true, false, false},
                      EquipCase{"equipped but not bought", PurchaseRuleType::Currency, false, true, false},
                      EquipCase{"paid rule without its processor", PurchaseRuleType::RewardedAd, std::nullopt, true, false},
                      EquipCase{"free product before its processor is given", PurchaseRuleType::NoRule, std::nullopt, true, false}),
    [](const ::testing::TestParamInfo<EquipCase>& info) {
        // Test names may not contain spaces, so "never equipped" becomes never_equipped.
        std::string name = info.param.name;
        for (char& ch : name) {
            if (ch == ' ') ch = '_';
        }
        return name;
    });

class EquippablePurchaseableTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::AssetRegistry::RegisterType<EquippablePurchaseable>("EquippablePurchaseable");
        engine::AssetRegistry::SetRoot(assets.path());
        // The $type repeats the name registered above, and the key is the one under which the
        // storage test looks up the flag.
        assets.Write("Product.json", R"({"$type": "EquippablePurchaseable", "key": "product", "saved": true,
                                         "_purchaseRuleParams": {"purchaseRuleType": "NoRule"}})");
    }
    testsupport::TempFolder assets;
};

TEST_F(EquippablePurchaseableTest, AnnouncementsFollowTheStoredFlagAndNameTheProduct) {
    auto* product = engine::AssetRegistry::Load<EquippablePurchaseable>("Product");
    ASSERT_NE(product, nullptr);
    NoRulePurchaseProcessor free;
    product->Initialize(&free);
    std::vector<std::pair<char, bool>> seen; // ('+' or '-', equipped as seen by the handler)
    // Each handler reads the flag while the announcement is running, so the recorded pair shows
    // that the flag had already changed by then: true for '+', false for '-'.
    const auto on = EquippablePurchaseable::OnEquipped.Subscribe([&](EquippablePurchaseable* p) { seen.emplace_back('+', p == product && p->IsEquipped()); });
    const auto off = EquippablePurchaseable::OnUnequipped.Subscribe([&](EquippablePurchaseable* p) { seen.emplace_back('-', p == product && p->IsEquipped()); });
    product->SetEquipped(true);
    product->SetEquipped(false);
    // The events are static and outlive this test, while the handlers capture its locals by
    // reference, so they must be removed before the function returns.
    EquippablePurchaseable::OnEquipped.Unsubscribe(on);
    EquippablePurchaseable::OnUnequipped.Unsubscribe(off);
    EXPECT_EQ(seen, (std::vector<std::pair<char, bool>>{{'+', true}, {'-', false}}));
}

TEST_F(EquippablePurchaseableTest, TheEquippedFlagIsStoredUnderTheKeyAndReadBack) {
    NoRulePurchaseProcessor free;
    // No processor is attached here; marking the product is enough to write the flag.
    engine::AssetRegistry::Load<EquippablePurchaseable>("Product")->SetEquipped(true);
    EXPECT_EQ(engine::StoredSettings::GetString("product"), "{\n    \"isEquipped\": true\n}");
    // Forces the second Load to build the product anew, so the flag has to come from storage. The
    // type and the root are registered again before that load.
    engine::AssetRegistryTestAccess::Clear();
    engine::AssetRegistry::RegisterType<EquippablePurchaseable>("EquippablePurchaseable");
    engine::AssetRegistry::SetRoot(assets.path());
    auto* reloaded = engine::AssetRegistry::Load<EquippablePurchaseable>("Product");
    // IsEquipped also needs a rule that reports the product as bought. The free rule does, so the
    // answer turns on the stored flag alone.
    reloaded->Initialize(&free);
    EXPECT_TRUE(reloaded->IsEquipped());
}

} // namespace
