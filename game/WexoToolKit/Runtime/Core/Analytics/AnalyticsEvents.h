#pragma once

#include "game/WexoToolKit/Runtime/Core/Analytics/DesignEventBasic.h"

#include "engine/core/EnumNames.h"

#include <any>
#include <map>
#include <string>

namespace game {

// Results of "level_finish".
namespace DesignEventEnums {
ENGINE_ENUM(LevelResult, Win = 0, Lose = 1, GameClosed = 2, Leave = 3)
} // namespace DesignEventEnums

// A balance snapshot; the balances travel in ValuesOfCurrency, not in the values.
class CurrentBalanceEvent : public DesignEventBasic {
public:
    CurrentBalanceEvent() { SetEventName("CurrentBalance"); }
    CurrentBalanceEvent& SetValues(std::map<std::string, std::string> values) {
        ValuesOfCurrency = std::move(values);
        return *this;
    }
    std::map<std::string, std::string> ValuesOfCurrency;
};

// A level-up snapshot with the level and the balances beside the values.
class LevelUpEvent : public DesignEventBasic {
public:
    LevelUpEvent() { SetEventName("LevelUp"); }
    LevelUpEvent& SetValues(int level, std::map<std::string, std::string> balance) {
        Level = level;
        Balance = std::move(balance);
        return *this;
    }
    std::map<std::string, std::string> Balance;
    int Level = 0;
};

// "payment_success" with the store's product and purchase arguments beside the values (shared with
// its source).
class PaymentSuccessEvent : public DesignEventBasic {
public:
    explicit PaymentSuccessEvent(const DesignEventExtended& source) : DesignEventBasic(source) {}
    PaymentSuccessEvent(const DesignEventExtended& source, std::any product, std::any purchaseEventArgs)
        : DesignEventBasic(source), Product(std::move(product)), PurchaseEventArgs(std::move(purchaseEventArgs)) {}
    std::any Product;
    std::any PurchaseEventArgs;
};

// A purchase being processed, with the store's purchase arguments; nothing in this edition makes one.
class PaymentProcessingEvent : public DesignEventBasic {
public:
    explicit PaymentProcessingEvent(const DesignEventExtended& source) : DesignEventBasic(source) {}
    PaymentProcessingEvent(const DesignEventExtended& source, std::any eventArgs) : DesignEventBasic(source), eventArgs(std::move(eventArgs)) {}
    std::any eventArgs;
};

} // namespace game
