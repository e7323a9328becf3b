/*
 * Hands out purchase providers, each initialized with the catalogue the listener holds at the time
 * of the call.
 */
#include "game/WexoToolKit/SDKImplementations/Mocks/MockStoreHandler.h"

#include "game/WexoToolKit/SDKImplementations/Mocks/MockPurchaseProvider.h"

namespace game {

// The cast gives null for a null listener or another type, which GetPurchaseProvider turns into an
// empty catalogue.
MockStoreHandler::MockStoreHandler(const std::shared_ptr<IStoreEventListener>& listener)
    : storeListener(std::dynamic_pointer_cast<MockPurchaseListener>(listener)) {}

std::shared_ptr<IPurchaseProvider> MockStoreHandler::GetPurchaseProvider() {
    auto provider = std::make_shared<MockPurchaseProvider>();
    provider->Initialize(storeListener ? storeListener->Catalog : std::vector<ProductData>{});
    return provider;
}

} // namespace game
