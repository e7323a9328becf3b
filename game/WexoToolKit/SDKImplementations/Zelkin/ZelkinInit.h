#pragma once

#include "game/WexoToolKit/Runtime/Core/Purchases/PurchaseInit.h"

namespace game {

// The partner platform's store start-up. Its store is not connected in this edition: the start
// completes at once, the store never counts as started and no listener is handed on.
class ZelkinInit : public PurchaseInit {
public:
    engine::Task<void> InitializeAsync() override { return engine::CompletedTask(); }
    // "[SDKes] Zelkin Initilize" to the engine log.
    void DebugInitilize() override;
    const char* TypeName() const override { return "ZelkinInit"; }
    std::shared_ptr<IStoreEventListener> GetStoreListener() override { return nullptr; }

    // Always false in this edition.
    bool IsPurchaseInitialized() const { return _initilized; }

private:
    bool _initilized = false;
};

} // namespace game
