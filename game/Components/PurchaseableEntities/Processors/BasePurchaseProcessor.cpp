/*
 * Guards access to the rule's parameters, naming the concrete processor in the log when Initialize
 * has not run.
 */
#include "game/Components/PurchaseableEntities/Processors/BasePurchaseProcessor.h"

#include "engine/di/TypeName.h"
#include "engine/log/Log.h"

#include <typeinfo>

namespace game {

bool BasePurchaseProcessor::ValidateParameters() const {
    if (_parameters) return true;
    std::string name = engine::TypeName(typeid(*this));
    // Drops the namespaces, so "game::NoRulePurchaseProcessor" is logged as
    // "NoRulePurchaseProcessor".
    if (const auto scope = name.rfind("::"); scope != std::string::npos) name.erase(0, scope + 2);
    engine::Log::Error("[{}] Parameters not initialized", name);
    return false;
}

} // namespace game
