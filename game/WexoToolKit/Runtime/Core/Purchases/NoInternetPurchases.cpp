/*
 * Answers provider calls without a store: each one defined here logs itself and gives a fixed
 * negative or nothing, except the two ownership queries, which read integer flags that
 * ProductStateSaveLoader keeps in the stored settings.
 */
#include "game/WexoToolKit/Runtime/Core/Purchases/NoInternetPurchases.h"

#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"

#include "engine/storage/StoredSettings.h"

namespace game {

namespace {
void Note(const std::string& call, const std::string& argument = {}) { WexoGamesLoger::DebugLog("[NoInternet] " + call + " " + argument); }
} // namespace

void ProductStateSaveLoader::SaveProductState(const std::optional<ProductData>& productData, bool hasReceipt) {
    if (!productData) {
        WexoGamesLoger::DebugError("[ProductStateSaveLoader] SaveProductState: productData is null");
        return;
    }
    // Other types return before the write, so a flag already stored under their id stays as it
    // was.
    if (productData->type != ProductType::Consumable && productData->type != ProductType::Subscription) return;
    engine::StoredSettings::SetInt(productData->productId, hasReceipt ? 1 : 0);
}

bool ProductStateSaveLoader::LoadProductState(const std::string& productId) {
    // A missing key and any value but 1 both read as not owned.
    return engine::StoredSettings::HasKey(productId) && engine::StoredSettings::GetInt(productId, 0) == 1;
}

// Both callbacks are dropped. PurchaseManager does not get this far with this provider:
// IsProductExists answers false, so it refuses first and runs `onFailure` itself.
void NoInternetPurchaseProvider::BuyProduct(const std::string& productId, ProductCallback, ProductCallback) { Note("BuyProduct", productId); }

bool NoInternetPurchaseProvider::IsPurchased(const std::string& productId) {
    Note("IsPurchased", productId);
    return ProductStateSaveLoader::LoadProductState(productId);
}

bool NoInternetPurchaseProvider::IsSubscriptionActive(const std::string& productId) {
    Note("IsSubscriptionActive", productId);
    return ProductStateSaveLoader::LoadProductState(productId);
}

bool NoInternetPurchaseProvider::IsProductExists(const std::string& productId) {
    Note("IsProductExists", productId);
    return false;
}

// The callback is dropped here too, so a caller must not wait for it.
void NoInternetPurchaseProvider::RestorePurchases(std::function<void(bool, const std::string&)>) { Note("RestorePurchases"); }

bool NoInternetPurchaseProvider::IsProductAvailable(const std::string& productId) {
    Note("IsProductAvailable", productId);
    return false;
}

std::optional<ProductData> NoInternetPurchaseProvider::GetProductData(const std::string& productId) {
    Note("GetProductData", productId);
    return std::nullopt;
}

void NoInternetPurchaseProvider::Initialize() { Note("Initialize"); }

} // namespace game
