#include "game/Components/IapShop/BonusTimeProductConfig.h"

#include "game/WexoToolKit/Runtime/Core/PurchaseManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/assets/AssetReader.h"
#include "engine/log/Log.h"

namespace game {

bool BonusTimeProductConfig::IsPurchased() const {
    class PurchaseManager* purchases = WexoToolKit::Instance().PurchaseManager();
    const bool purchased = purchases && purchases->IsProductPurchased(productId);
    engine::Log::Info("Non-consumable item {0} is purchased: {1}", productId, purchased ? "True" : "False");
    return purchased;
}

void BonusTimeProductConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("productId", productId);
    reader.Read("bonusTime", bonusTime);
    if (bonusTime < 0) reader.Fail("bonusTime", "must not be negative");
}

} // namespace game
