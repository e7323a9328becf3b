#pragma once

#include "game/Components/PurchaseableEntities/IPurchaseProcessor.h"
#include "game/Components/PurchaseableEntities/PurchaseRuleParams.h"

#include <optional>

namespace game {

// The common part of the purchase processors: the rule's parameters, given by Initialize.
class BasePurchaseProcessor : public IPurchaseProcessor {
public:
    // Keeps a copy of the parameters.
    void Initialize(const PurchaseRuleParams& parameters) override { _parameters = parameters; }
    // True once parameters were given; otherwise logs "[<processor type>] Parameters not initialized".
    bool ValidateParameters() const;

protected:
    // The parameters; only valid after ValidateParameters answered true.
    const PurchaseRuleParams& Parameters() const { return *_parameters; }
    // Runs the callback with no data when it is set.
    static void Call(const Callback& callback) {
        if (callback) callback(nullptr);
    }

private:
    std::optional<PurchaseRuleParams> _parameters;
};

} // namespace game
