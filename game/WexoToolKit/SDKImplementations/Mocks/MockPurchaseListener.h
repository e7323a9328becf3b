#pragma once

#include "game/WexoToolKit/Runtime/Core/Purchases/IStoreHandler.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/ProductData.h"

#include <vector>

namespace game {

// The in-memory store's listener: always started; its Initialized event is never raised.
class MockPurchaseListener : public IStoreEventListener {
public:
    bool IsInitialized() const override { return true; }
    void Initialize(std::vector<ProductData> catalog) { Catalog = std::move(catalog); }

    std::vector<ProductData> Catalog;
};

} // namespace game
