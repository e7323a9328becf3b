#include "game/Components/PurchaseableEntities/Processors/CurrencyPurchaseProcessor.h"

#include "game/Components/IapShop/FocusWhenOpenVariable.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"

#include "engine/log/Log.h"

namespace game {

bool CurrencyPurchaseProcessor::CanPurchase() {
    if (!ValidateParameters()) return false;
    // A rule without a currency cannot be paid; it is refused rather than dereferenced.
    return Parameters().currency && Parameters().currency->HasEnoughAmount(Parameters().price);
}

void CurrencyPurchaseProcessor::TryPurchase(Callback onSuccess, Callback onFail, const std::string& source) {
    if (!ValidateParameters()) {
        Call(onFail);
        return;
    }
    const PurchaseRuleParams& rule = Parameters();
    if (rule.currency && rule.currency->HasEnoughAmount(rule.price)) {
        rule.currency->AddToValue(-rule.price, FxEnum::None, std::nullopt, source);
        Call(onSuccess);
        return;
    }
    if (!rule.currency) engine::Log::Error("[CurrencyPurchaseProcessor] The rule names no currency; the purchase is refused");
    if (_focusWhenOpenVariable) _focusWhenOpenVariable->SetValue(FocusWhenOpenVariableData{-1, -1, rule.currency});
    if (_iapShopPopupOpenEvent) _iapShopPopupOpenEvent->Raise();
    Call(onFail);
}

} // namespace game
