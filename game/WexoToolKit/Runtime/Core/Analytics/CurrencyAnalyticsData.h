#pragma once

#include "engine/core/EnumNames.h"

#include <optional>
#include <string>

namespace game {

ENGINE_ENUM(CurrencyType, None = 0, Soft = 1, Hard = 2)
ENGINE_ENUM(CurrencyTransactionType, Income = 0, Outcome = 1)
ENGINE_ENUM(CurrencyAccrualType, Earned = 0, Bought = 1)

// The purchase part of a currency change: the currency was bought in the store.
struct VirtualCurrencyPaymentData {
    std::string PurchaseId;
    std::string PurchaseType;
    int PurchaseAmount = 0;
    int PurchasePrice = 0;
    std::string PurchaseCurrency;
};

// The accrual part of a currency change.
struct CurrencyAccrualData {
    std::string Name;
    int Amount = 0;
    std::string Source;
    CurrencyAccrualType AccrualType = CurrencyAccrualType::Earned;
};

// One currency change, reported to analytics by the currency's owner; a change of 0 sends nothing.
struct CurrencyAnalyticsData {
    CurrencyAnalyticsData() = default;
    CurrencyAnalyticsData(std::string place, std::string currencyName, int currencyChangeValue, int currencyInitialAmount,
                          CurrencyTransactionType transactionType)
        : Place(std::move(place)), CurrencyName(std::move(currencyName)), CurrencyChangeValue(currencyChangeValue),
          CurrencyInitialAmount(currencyInitialAmount), TransactionType(transactionType) {}

    // Attaches the purchase part; returns this record.
    CurrencyAnalyticsData& ForVirtualCurrencyPayment(VirtualCurrencyPaymentData data) {
        VirtualCurrencyPayment = std::move(data);
        return *this;
    }
    // Attaches the accrual part; returns this record.
    CurrencyAnalyticsData& ForCurrencyAccrual(CurrencyAccrualData data) {
        CurrencyAccrual = std::move(data);
        return *this;
    }

    std::string Place;
    std::string CurrencyName;
    int CurrencyChangeValue = 0;
    int CurrencyInitialAmount = 0;
    CurrencyTransactionType TransactionType = CurrencyTransactionType::Income;
    std::optional<VirtualCurrencyPaymentData> VirtualCurrencyPayment;
    std::optional<CurrencyAccrualData> CurrencyAccrual;
};

} // namespace game
