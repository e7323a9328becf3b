/*
 * Raises OnPurchaseInit on each start; the flag that marks the store as started does not wait for
 * it, being set at construction.
 */
#include "game/WexoToolKit/SDKImplementations/Dummies/DummyPurchaseInit.h"

#include "game/WexoToolKit/SDKImplementations/Dummies/DummyStoreListener.h"

namespace game {

engine::Task<void> DummyPurchaseInit::InitializeAsync() {
    OnPurchaseInit.Invoke();
    return engine::CompletedTask();
}

std::shared_ptr<IStoreEventListener> DummyPurchaseInit::GetStoreListener() { return std::make_shared<DummyStoreListener>(); }

} // namespace game
