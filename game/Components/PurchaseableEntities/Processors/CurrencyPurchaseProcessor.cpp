#include "game/Components/PurchaseableEntities/Processors/CurrencyPurchaseProcessor.h"

#include "game/Components/IapShop/FocusWhenOpenVariable.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"

#include "engine/log/Log.h"
#include "engine/storage/StoredSettings.h"

namespace game {

namespace {

// Holds back the stored settings' writes until it ends, then writes them at once.
class StoredSettingsBatch {
public:
    StoredSettingsBatch() : _policy(engine::StoredSettings::GetSavePolicy()) {
        engine::StoredSettings::SetSavePolicy(engine::StoredSettings::SavePolicy::OnFlush);
    }
    ~StoredSettingsBatch() {
        engine::StoredSettings::SetSavePolicy(_policy);
        engine::StoredSettings::Flush();
    }
    StoredSettingsBatch(const StoredSettingsBatch&) = delete;
    StoredSettingsBatch& operator=(const StoredSettingsBatch&) = delete;

private:
    engine::StoredSettings::SavePolicy _policy;
};

} // namespace

bool CurrencyPurchaseProcessor::CanPurchase() {
    if (!ValidateParameters()) return false;
    // A rule without a currency cannot be paid; it is refused rather than dereferenced.
    return Parameters().currency && Parameters().price >= 0 && Parameters().currency->HasEnoughAmount(Parameters().price);
}

void CurrencyPurchaseProcessor::TryPurchase(Callback onSuccess, Callback onFail, const std::string& source) {
    if (!ValidateParameters()) {
        Call(onFail);
        return;
    }
    const PurchaseRuleParams& rule = Parameters();
    if (rule.price < 0) {
        // Paying a negative price would hand out coins (and -INT_MIN does not fit an int).
        engine::Log::Error("[CurrencyPurchaseProcessor] The price {} is negative; the purchase is refused", rule.price);
        Call(onFail);
        return;
    }
    if (rule.currency && rule.currency->HasEnoughAmount(rule.price)) {
        // The payment and a grant kept in the stored settings (an evolution's record) reach the
        // disk in one write, so a stop can never keep one without the other.
        StoredSettingsBatch batch;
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
