#pragma once

#include "game/Components/AssetExtensions/JsonAssetVariable.h"
#include "game/Components/PurchaseableEntities/PurchaseRuleParams.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace game {

class IPurchaseProcessor;

// The player's stored state for one purchasable product.
struct BasePurchasableData {
    bool isEquipped = false;
};

void to_json(nlohmann::json& json, const BasePurchasableData& data);
void from_json(const nlohmann::json& json, BasePurchasableData& data);

// A product the player buys by a purchase rule; its record is stored as indented JSON under the
// asset's key (when "saved"). Fields: "purchaseRule" (the rule and its price).
class BasePurchasable : public JsonAssetVariable<BasePurchasableData> {
public:
    PurchaseRuleParams purchaseRuleParams;

    void Deserialize(const engine::AssetReader& reader) override;
    // A fresh record: not equipped.
    std::shared_ptr<BasePurchasableData> CreateDefaultValue() const override;

    // Hands the product the processor of its rule (not owned; null forgets it) and sets it up
    // with the product's rule parameters.
    void InitializePurchaseRule(IPurchaseProcessor* processor);
    // Bought: the rule's processor answers; without one only a product with no rule counts as owned.
    virtual bool IsPurchased() const;
    IPurchaseProcessor* PurchaseRule() const { return _purchaseRule; }

private:
    IPurchaseProcessor* _purchaseRule = nullptr;
};

} // namespace game
