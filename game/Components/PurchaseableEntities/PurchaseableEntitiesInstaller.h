#pragma once

#include "engine/assets/Asset.h"
#include "engine/di/MonoInstaller.h"
#include "engine/signals/GameEvent.h"

#include <string_view>

namespace game {

class FocusWhenOpenVariable;
class PurchaseableProductsInitializer;

// What the purchase-rule installer hands its processors and products. Fields:
// "iapShopPopupOpenEvent", "focusWhenOpenVariable", "purchaseableProductsInitializer" (each {"$ref"}).
class PurchaseableEntitiesSettings : public engine::Asset {
public:
    static constexpr std::string_view DEFAULT_PATH = "Components/PurchaseableEntities/PurchaseableEntitiesSettings";

    engine::VoidEvent* iapShopPopupOpenEvent = nullptr;
    FocusWhenOpenVariable* focusWhenOpenVariable = nullptr;
    PurchaseableProductsInitializer* purchaseableProductsInitializer = nullptr;

    void Deserialize(const engine::AssetReader& reader) override;
};

// Binds the purchase-rule factory and, under their rule type, the purchase processors (a new one on
// each request: NoRule, Currency, RewardedAd, Subscription, NonConsumable; Bright and BattlePass
// have none), then gives the listed purchasable products their processors. The processors belong to
// the container that installs this, so it sits in the project context: shop items and products keep
// their processors for the whole run.
class PurchaseableEntitiesInstaller : public engine::MonoInstaller {
public:
    // Null: the settings asset at PurchaseableEntitiesSettings::DEFAULT_PATH (when there is one).
    PurchaseableEntitiesSettings* settings = nullptr;

    void InstallBindings(engine::DiContainer& container) override;
};

// Registers the purchasable products' and processors' asset types.
void RegisterPurchaseableEntities();

} // namespace game
