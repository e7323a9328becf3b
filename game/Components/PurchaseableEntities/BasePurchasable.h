#pragma once

#include "game/Components/AssetExtensions/JsonAssetVariable.h"
#include "game/Components/PurchaseableEntities/IPurchaseProcessor.h"
#include "game/Components/PurchaseableEntities/PurchaseCallbackData.h"
#include "game/Components/PurchaseableEntities/PurchaseRuleParams.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/ProductData.h"

#include "engine/signals/Signal.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace game {

// The player's stored state for one purchasable product.
struct BasePurchasableData {
    bool isEquipped = false;
    // Set (and stored, only when true) by a purchase whose processor keeps no ownership of its own,
    // such as a currency payment, so that the bought entity stays bought.
    bool isPurchased = false;
};

void to_json(nlohmann::json& json, const BasePurchasableData& data);
void from_json(const nlohmann::json& json, BasePurchasableData& data);

// A product the player acquires by one purchase rule (evolutions, the battle pass's paid track). Its
// small record is stored as indented JSON under the asset's key (when "saved"); the rule's processor,
// given once by the purchase-rule installer, answers whether it can be bought and is owned, and buys.
// Fields: "_purchaseRuleParams" (the rule), "fakePurchaseState".
class BasePurchasable : public JsonAssetVariable<BasePurchasableData> {
public:
    // Raised on every successful purchase of any product, before the caller's success callback.
    static inline engine::Signal<BasePurchasable*, const PurchaseCallbackData*> OnProductPurchased;

    void Deserialize(const engine::AssetReader& reader) override;
    // A fresh record: not equipped.
    std::shared_ptr<BasePurchasableData> CreateDefaultValue() const override;

    // Keeps the processor (not owned; null forgets it), sets it up with the rule, clears the fake
    // purchase state, then runs OnInitialized.
    virtual void Initialize(IPurchaseProcessor* processor);
    // True without a processor; false once owned; else the processor's answer.
    virtual bool CanPurchase() const;
    // True with the fake purchase state; else the processor's answer; false without a processor.
    virtual bool IsPurchased() const;
    // Buys through the processor. On success: OnProductPurchased, then onSuccess, then
    // OnSuccessPurchase. Without a processor: an error and onFail with no data. Either callback may
    // be absent; a rule that never reports (NoRule) calls neither.
    virtual void TryPurchase(IPurchaseProcessor::Callback onSuccess, IPurchaseProcessor::Callback onFail, const std::string& source);
    // The store record of the product (a stand-by consumable record when the store has none).
    ProductData GetProductData() const;

    const PurchaseRuleParams& RuleParams() const { return _purchaseRuleParams; }
    void SetRuleParams(const PurchaseRuleParams& parameters) { _purchaseRuleParams = parameters; }
    bool FakePurchaseState() const { return fakePurchaseState; }
    // While true the product counts as owned and a purchase succeeds at once.
    void SetFakePurchaseState(bool value) { fakePurchaseState = value; }
    IPurchaseProcessor* PurchaseRule() const { return purchaseRule; }

protected:
    // Runs after a successful purchase, after the caller's callback; nothing here.
    virtual void OnSuccessPurchase() {}
    // Runs at the end of Initialize; nothing here.
    virtual void OnInitialized() {}

private:
    // A real purchase that its processor does not own is kept in the stored value.
    void RememberPurchase();
    void RunSuccessSteps(const PurchaseCallbackData* data, const IPurchaseProcessor::Callback& onSuccess);

    PurchaseRuleParams _purchaseRuleParams;
    bool fakePurchaseState = false;
    IPurchaseProcessor* purchaseRule = nullptr;
};

} // namespace game
