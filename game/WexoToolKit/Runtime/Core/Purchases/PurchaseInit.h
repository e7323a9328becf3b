#pragma once

#include "game/WexoToolKit/Runtime/Core/ISDKInit.h"

#include <memory>

namespace game {

class IStoreEventListener;

// The base of store start-ups in the start-up list.
class PurchaseInit : public ISDKInit {
public:
    // The store callback listener that start-up hands to the store-handler factory.
    virtual std::shared_ptr<IStoreEventListener> GetStoreListener() = 0;
};

} // namespace game
