/*
 * Both steps work on the same shop model and do nothing while it is unset: injection hands it the
 * purchase rule factory, and waking loads its stored state.
 */
#include "game/Scripts/Infrastructure/GameDataSaver.h"

#include "game/Scripts/Core/Shop/ShopData.h"

#include "engine/di/DiContainer.h"

namespace game {

void GameDataSaver::Construct(IAbstractFactory<IPurchaseProcessor, PurchaseRuleType>* purchaseRuleFactory) {
    if (_shopdata) _shopdata->InitializePurchaseRules(purchaseRuleFactory);
}

void GameDataSaver::InjectDependencies(engine::DiContainer& container) {
    Component::InjectDependencies(container);
    container.Call(this, &GameDataSaver::Construct);
}

void GameDataSaver::Awake() {
    if (_shopdata) _shopdata->Load();
}

} // namespace game
