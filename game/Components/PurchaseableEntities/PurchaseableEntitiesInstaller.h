#pragma once

#include "engine/di/MonoInstaller.h"

namespace game {

// Binds the purchase-rule factory, which makes the purchase processor of a rule type.
class PurchaseableEntitiesInstaller : public engine::MonoInstaller {
public:
    void InstallBindings(engine::DiContainer& container) override;
};

} // namespace game
