#pragma once

#include "game/Components/PurchaseableEntities/Processors/BasePurchaseProcessor.h"

#include "engine/signals/GameEvent.h"

namespace game {

class FocusWhenOpenVariable;

// Pays with a currency. Too little currency opens the paid-product shop on that currency's packs.
class CurrencyPurchaseProcessor : public BasePurchaseProcessor {
public:
    // Either may be null (no shop to open); both are assets, not owned.
    CurrencyPurchaseProcessor(engine::VoidEvent* iapShopPopupOpenEvent, FocusWhenOpenVariable* focusWhenOpenVariable)
        : _iapShopPopupOpenEvent(iapShopPopupOpenEvent), _focusWhenOpenVariable(focusWhenOpenVariable) {}

    // Parameters given, a currency named, and its coins cover the price.
    bool CanPurchase() override;
    // Never: a currency purchase leaves no ownership of its own.
    bool IsPurchased() override { return false; }
    // Affordable: takes the price from the currency (analytics place `source`), then onSuccess.
    // Otherwise: focuses the paid-product shop on the currency, raises its open event, then onFail.
    void TryPurchase(Callback onSuccess, Callback onFail, const std::string& source) override;

private:
    engine::VoidEvent* _iapShopPopupOpenEvent = nullptr;
    FocusWhenOpenVariable* _focusWhenOpenVariable = nullptr;
};

} // namespace game
