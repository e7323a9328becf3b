/*
 * Combines a fake flag, the processor's answer and a stored record into one purchase state for a
 * product. TryPurchase hands the purchase to the processor; on success the purchase is recorded if
 * the processor does not claim ownership, and then the success steps run. Initialize has to supply
 * a processor first, since even a fake purchase is refused without one.
 */
#include "game/Components/PurchaseableEntities/BasePurchasable.h"

#include "game/Components/PurchaseableEntities/PurchaseableEntitiesUtils.h"

#include "engine/assets/AssetReader.h"
#include "engine/log/Log.h"
#include <nlohmann/json.hpp>

namespace game {

void to_json(nlohmann::json& json, const BasePurchasableData& data) {
    json = nlohmann::json{{"isEquipped", data.isEquipped}};
    // Left out when false, so a product without this mark is stored as {"isEquipped": false};
    // from_json reads the missing key as false.
    if (data.isPurchased) json["isPurchased"] = true;
}

void from_json(const nlohmann::json& json, BasePurchasableData& data) {
    // Starting from defaults makes a missing key reset its field instead of leaving the old value
    // in data.
    data = BasePurchasableData{};
    if (json.contains("isEquipped")) json.at("isEquipped").get_to(data.isEquipped);
    if (json.contains("isPurchased")) json.at("isPurchased").get_to(data.isPurchased);
}

void BasePurchasable::Deserialize(const engine::AssetReader& reader) {
    JsonAssetVariable<BasePurchasableData>::Deserialize(reader);
    reader.Read("_purchaseRuleParams", _purchaseRuleParams);
    reader.Read("fakePurchaseState", fakePurchaseState);
}

std::shared_ptr<BasePurchasableData> BasePurchasable::CreateDefaultValue() const { return std::make_shared<BasePurchasableData>(); }

void BasePurchasable::Initialize(IPurchaseProcessor* processor) {
    purchaseRule = processor;
    if (purchaseRule) purchaseRule->Initialize(_purchaseRuleParams);
    // A flag read by Deserialize is dropped here, so a fake state meant to last has to be set
    // after Initialize.
    fakePurchaseState = false;
    OnInitialized();
}

bool BasePurchasable::CanPurchase() const {
    if (!purchaseRule) return true;
    if (purchaseRule->IsPurchased()) return false;
    return purchaseRule->CanPurchase();
}

bool BasePurchasable::IsPurchased() const {
    if (fakePurchaseState) return true;
    if (!purchaseRule) return false;
    // The currency processor answers false even after a payment, so the stored mark is what keeps
    // such a product owned.
    return purchaseRule->IsPurchased() || (Value() && Value()->isPurchased);
}

void BasePurchasable::RememberPurchase() {
    if (purchaseRule->IsPurchased()) return;
    // Working on a copy carries isEquipped over and leaves the current record untouched until
    // SetValue swaps in the new one.
    auto record = Value() ? std::make_shared<BasePurchasableData>(*Value()) : CreateDefaultValue();
    record->isPurchased = true;
    SetValue(std::move(record));
}

void BasePurchasable::TryPurchase(IPurchaseProcessor::Callback onSuccess, IPurchaseProcessor::Callback onFail, const std::string& source) {
    if (!purchaseRule) {
        engine::Log::Error("[BasePurchasable] PurchaseRule is not initialized. Call Initialize() with a valid IPurchaseRule.");
        if (onFail) onFail(nullptr);
        return;
    }
    if (fakePurchaseState) {
        RunSuccessSteps(nullptr, onSuccess);
        return;
    }
    // Products are assets and live for the run, so the handler may keep `this`.
    purchaseRule->TryPurchase(
        [this, onSuccess](const PurchaseCallbackData* data) {
            // Recording comes first so that listeners and onSuccess already see IsPurchased as
            // true.
            RememberPurchase();
            RunSuccessSteps(data, onSuccess);
        },
        std::move(onFail),
                              source);
}

void BasePurchasable::RunSuccessSteps(const PurchaseCallbackData* data, const IPurchaseProcessor::Callback& onSuccess) {
    OnProductPurchased.Invoke(this, data);
    if (onSuccess) onSuccess(data);
    OnSuccessPurchase();
}

ProductData BasePurchasable::GetProductData() const {
    // Every rule type other than Subscription is looked up as NonConsumable.
    const ProductType type =
        _purchaseRuleParams.purchaseRuleType == PurchaseRuleType::Subscription ? ProductType::Subscription : ProductType::NonConsumable;
    return PurchaseableEntitiesUtils::GetProductData(_purchaseRuleParams.productId, type);
}

} // namespace game
