#include "game/Components/PurchaseableEntities/BasePurchasable.h"

#include "game/Components/PurchaseableEntities/IPurchaseProcessor.h"

#include "engine/assets/AssetReader.h"

namespace game {

void to_json(nlohmann::json& json, const BasePurchasableData& data) { json = nlohmann::json{{"isEquipped", data.isEquipped}}; }

void from_json(const nlohmann::json& json, BasePurchasableData& data) {
    data = BasePurchasableData{};
    if (json.contains("isEquipped")) json.at("isEquipped").get_to(data.isEquipped);
}

void BasePurchasable::Deserialize(const engine::AssetReader& reader) {
    JsonAssetVariable<BasePurchasableData>::Deserialize(reader);
    reader.Read("purchaseRule", purchaseRuleParams);
}

std::shared_ptr<BasePurchasableData> BasePurchasable::CreateDefaultValue() const { return std::make_shared<BasePurchasableData>(); }

void BasePurchasable::InitializePurchaseRule(IPurchaseProcessor* processor) {
    _purchaseRule = processor;
    if (_purchaseRule) _purchaseRule->Initialize(purchaseRuleParams);
}

bool BasePurchasable::IsPurchased() const {
    if (_purchaseRule) return _purchaseRule->IsPurchased();
    return purchaseRuleParams.purchaseRuleType == PurchaseRuleType::NoRule;
}

} // namespace game
