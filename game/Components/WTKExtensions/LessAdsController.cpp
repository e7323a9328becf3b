/*
 * Reduces ads by replacing the ad manager's limiter, with a different limiter class for a product
 * owned at start than for one bought during play. The base class picks the moment and calls one of
 * the two Apply methods; both build a limiter and pass it to InstallLimiter.
 */
#include "game/Components/WTKExtensions/LessAdsController.h"

#include "game/Components/IapShop/IapShopItemConfig.h"
#include "game/Components/IapShop/PurchaseMadeEvent.h"
#include "game/WexoToolKit/Runtime/Core/AdManager.h"
#include "game/WexoToolKit/Runtime/Core/Ads/AdsLimiter.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKitContext.h"

#include "engine/assets/AssetReader.h"

namespace game::Components::WTKExtensions {

void LessAdsController::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("iapItemWithLessAds", iapItemWithLessAds);
    reader.ReadRef("purchaseMadeEvent", purchaseMadeEvent);
}

void LessAdsController::ApplyOwned() { InstallLimiter(std::make_unique<AdsLimiterUnderSubscription>()); }

void LessAdsController::ApplyBought() { InstallLimiter(std::make_unique<AdsLimiterUnderSubscriptionInBoughtSession>()); }

void LessAdsController::InstallLimiter(std::unique_ptr<AdsLimiter> limiter) {
    // Without a context or an ad manager the function returns before the move, and the unique_ptr
    // frees the unused limiter.
    WexoToolKitContext* context = WexoToolKit::Instance()._context();
    if (!context || !context->adManager) return;
    // Ownership goes to the context first, and the ad manager is handed what AdoptLimiter returns,
    // so the limiter outlives this call.
    context->adManager->SetAdsLimiter(context->AdoptLimiter(std::move(limiter)));
}

} // namespace game::Components::WTKExtensions
