/*
 * Supplies the product list and the ad change for the purchase logic in IapAdsController. A
 * product found owned at start and one bought during play lead to the same call, which marks
 * interstitials as unavailable in the ad manager.
 */
#include "game/Components/WTKExtensions/DisableAdsController.h"

#include "game/Components/IapShop/IapShopItemConfig.h"
#include "game/Components/IapShop/PurchaseMadeEvent.h"
#include "game/WexoToolKit/Runtime/Core/AdManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/assets/AssetReader.h"

namespace game::Components::WTKExtensions {

void DisableAdsController::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("iapItemWithDisableAds", iapItemWithDisableAds);
    // A field of the base class, read here because the base has no Deserialize; Construct
    // subscribes to it, so loading must come first.
    reader.ReadRef("purchaseMadeEvent", purchaseMadeEvent);
}

void DisableAdsController::SwitchInterstitialsOff() {
    if (AdManager* ads = WexoToolKit::Instance().adManager()) ads->ChangeAdAvailability(AdTypes::Interstitial, false);
}

} // namespace game::Components::WTKExtensions
