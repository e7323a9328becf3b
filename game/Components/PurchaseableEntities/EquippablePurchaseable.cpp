/*
 * Stores the equipped flag in the same record as the purchase mark, and lets it count only while
 * the product is owned.
 */
#include "game/Components/PurchaseableEntities/EquippablePurchaseable.h"

#include <memory>

namespace game {

bool EquippablePurchaseable::IsEquipped() const {
    const auto& record = Value();
    return record && IsPurchased() && record->isEquipped;
}

void EquippablePurchaseable::SetEquipped(bool equipped) {
    // The purchase stays as it is.
    auto record = Value() ? std::make_shared<BasePurchasableData>(*Value()) : std::make_shared<BasePurchasableData>();
    record->isEquipped = equipped;
    SetValue(std::move(record));
    (equipped ? OnEquipped : OnUnequipped).Invoke(this);
}

// In a real purchase RememberPurchase has already run, so SetEquipped copies the purchase mark
// along.
void EquippablePurchaseable::OnSuccessPurchase() { SetEquipped(true); }

} // namespace game
