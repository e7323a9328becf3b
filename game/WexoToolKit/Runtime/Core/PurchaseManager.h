#pragma once

#include "engine/storage/StoredSettings.h"

#include <string>

namespace game {

// The purchase facade. Until the store has started, ownership comes from the stored per-product
// flags (1 = owned).
class PurchaseManager {
public:
    bool IsProductPurchased(const std::string& productId) const { return engine::StoredSettings::GetInt(productId, 0) == 1; }
};

} // namespace game
