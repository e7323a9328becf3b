#pragma once

#include "game/Components/PurchaseableEntities/BasePurchasable.h"

#include "engine/signals/Signal.h"

namespace game {

// A purchasable product the player equips once bought; a successful purchase equips it. Equipping
// and unequipping are announced class-wide, for every equippable product, after the new flag is
// stored. The gameplay's evolutions follow both announcements.
class EquippablePurchaseable : public BasePurchasable {
public:
    // Raised by SetEquipped(true) / SetEquipped(false) with the product, after the flag is stored.
    static inline engine::Signal<EquippablePurchaseable*> OnEquipped;
    static inline engine::Signal<EquippablePurchaseable*> OnUnequipped;

    // Bought and its stored record says equipped; false while it has no record.
    virtual bool IsEquipped() const;
    // Stores the flag in a new record (saved when the asset is), then raises OnEquipped or
    // OnUnequipped (on every call, whether or not the flag changed). A product that is not bought
    // keeps the flag, yet reads as unequipped until it is bought.
    void SetEquipped(bool equipped);

protected:
    // Equips the product.
    void OnSuccessPurchase() override;
};

} // namespace game
