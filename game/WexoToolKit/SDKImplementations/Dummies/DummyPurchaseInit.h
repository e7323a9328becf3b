#pragma once

#include "game/WexoToolKit/Runtime/Core/Purchases/PurchaseInit.h"

namespace game {

// A store start-up that has always started: its start raises OnPurchaseInit and completes at once.
class DummyPurchaseInit : public PurchaseInit {
public:
    DummyPurchaseInit() { _isPurchaseInitialized = true; }

    engine::Task<void> InitializeAsync() override;
    void DebugInitilize() override {}
    const char* TypeName() const override { return "DummyPurchaseInit"; }
    // A new DummyStoreListener on every call.
    std::shared_ptr<IStoreEventListener> GetStoreListener() override;
};

} // namespace game
