#pragma once

#include "game/WexoToolKit/Runtime/Core/Purchases/IStoreHandler.h"

namespace game {

// The other store's callback listener. Its store client is not connected in this edition, so it
// never starts and never raises Initialized.
class AmazonIapListener : public IStoreEventListener {
public:
    bool IsInitialized() const override { return _isInitialized; }
    void SetIsInitialized(bool initialized) { _isInitialized = initialized; }

private:
    bool _isInitialized = false;
};

} // namespace game
