#pragma once

#include "game/WexoToolKit/Runtime/Core/Purchases/IStoreHandler.h"

namespace game {

// The partner store's callback listener. The store is not connected in this edition, so it never
// starts and never raises Initialized.
class ZelkinListener : public IStoreEventListener {
public:
    bool IsInitialized() const override { return _isInitialized; }
    void SetIsInitialized(bool initialized) { _isInitialized = initialized; }

private:
    bool _isInitialized = false;
};

} // namespace game
