/*
 * Answers purchase calls without a store: buying drops its callbacks, and availability depends on
 * the fixed id set alone.
 */
#include "game/WexoToolKit/SDKImplementations/Amazon/AmazonPurchase.h"

namespace game {

void AmazonPurchase::BuyProduct(const std::string&, ProductCallback, ProductCallback) {}

void AmazonPurchase::RestorePurchases(std::function<void(bool, const std::string&)> callback) {
    // Invoking an empty std::function would throw std::bad_function_call.
    if (callback) callback(false, "RestorePurchases not supported");
}

bool AmazonPurchase::IsProductAvailable(const std::string& productId) { return !unvailableProducts.contains(productId); }

} // namespace game
