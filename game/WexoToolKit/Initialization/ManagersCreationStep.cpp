#include "game/WexoToolKit/Initialization/ManagersCreationStep.h"

#include "game/WexoToolKit/Runtime/Core/WexoToolKitContext.h"

namespace game {

engine::Task<bool> ManagersCreationStep::Execute() {
    _context->IsInitializeStarted = true;
    _context->subscriptionManager = std::make_unique<SubscriptionsManager>();
    _context->PurchaseManager = std::make_unique<PurchaseManager>();
    _context->MonetizationManager = std::make_unique<MonetisationManager>();
    co_return true;
}

} // namespace game
