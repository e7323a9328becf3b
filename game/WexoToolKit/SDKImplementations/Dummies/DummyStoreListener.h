#pragma once

#include "game/WexoToolKit/Runtime/Core/Purchases/IStoreHandler.h"

namespace game {

// A store listener that counts as started from the outset; its Initialized event is never raised.
class DummyStoreListener : public IStoreEventListener {
public:
    bool IsInitialized() const override { return true; }
};

} // namespace game
