#pragma once

#include "engine/assets/Asset.h"
#include "engine/di/Installer.h"
#include "engine/signals/GameEvent.h"

#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

class BattlePassPopupEvent;
class FocusWhenOpenVariable;
class TiersCollection;

// Binds the skin shop's manage-processor factory and one shared processor per manage-button type
// (Equip, Buy, Subscription, Bright, NonConsumable, BattlePass; Unknown and Equipped have none).
// The non-consumable processor buys through the paid-product shop's IRequestPurchase.
// Fields: "iapShopPopupEvent", "focusWhenOpenVariable", "simpleTextPopupEvent", "tiersCollection",
// "battlePassPopupEvent" (each {"$ref"}). The shop reaches the battle pass (IPassComponent of an
// outer container) through IShopPassAccess, bound here unless something else binds it.
class ShopInstaller : public engine::Asset, public engine::Installer {
public:
    static constexpr std::string_view DEFAULT_PATH = "UI/Shop/ShopInstaller";

    engine::VoidEvent* iapShopPopupEvent = nullptr;
    FocusWhenOpenVariable* focusWhenOpenVariable = nullptr;
    engine::StringEvent* simpleTextPopupEvent = nullptr;
    TiersCollection* tiersCollection = nullptr;
    BattlePassPopupEvent* battlePassPopupEvent = nullptr;

    void Deserialize(const engine::AssetReader& reader) override;
    void InstallBindings(engine::DiContainer& container) override;
};

// Puts the shipped shop installer on a scene context's object (logged when it is missing).
void AddShopInstallerToScene(engine::GameObject* sceneContext);

} // namespace game
