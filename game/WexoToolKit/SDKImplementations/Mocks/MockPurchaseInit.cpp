/*
 * Prepares the mock store's catalogue on construction, so it is in place before InitializeAsync,
 * which only logs.
 */
#include "game/WexoToolKit/SDKImplementations/Mocks/MockPurchaseInit.h"

#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"

#include "engine/log/Log.h"

namespace game {

MockPurchaseInit::MockPurchaseInit(std::shared_ptr<MockPurchaseListener> storeListener) : listener(std::move(storeListener)) {
    MergedCatalog = MergeSubsciptionsIntoCatalog().value_or(std::vector<ProductData>{});
    // Tests the member, since storeListener has been moved from. The listener gets its own copy,
    // so later changes to either list do not reach the other.
    if (listener) listener->Catalog = MergedCatalog;
}

engine::Task<void> MockPurchaseInit::InitializeAsync() {
    WexoGamesLoger::DebugLog("[MockPurchases] Initialized successfully");
    return engine::CompletedTask();
}

void MockPurchaseInit::DebugInitilize() { engine::Log::Info("[MockPurchases] DebugInitilize"); }

} // namespace game
