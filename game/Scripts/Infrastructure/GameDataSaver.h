#pragma once

#include "game/Components/AbstractFactory/Core/IAbstractFactory.h"
#include "game/Components/PurchaseableEntities/IPurchaseProcessor.h"

#include "engine/core/Component.h"

namespace engine {
class DiContainer;
}

namespace game {

class Currency;
class ShopData;

// Prepares the skin shop model at boot: gives its items their purchase processors when injected,
// loads the saved shop state when it wakes.
class GameDataSaver : public engine::Component {
public:
    void Construct(IAbstractFactory<IPurchaseProcessor, PurchaseRuleType>* purchaseRuleFactory);
    void InjectDependencies(engine::DiContainer& container) override;

protected:
    void Awake() override;
    bool WantsUpdate() const override { return false; }

private:
    friend struct GameScenes;

    ShopData* _shopdata = nullptr;
    // Set from the boot configuration and kept; nothing reads it.
    Currency* _currency = nullptr;
};

} // namespace game
