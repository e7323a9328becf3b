#pragma once

#include "engine/assets/Asset.h"
#include "engine/di/Installer.h"
#include "engine/signals/GameEvent.h"

#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

class FocusWhenOpenVariable;

// Binds the skin shop's manage-processor factory and one shared processor per manage-button type
// (Equip, Buy, Subscription, Bright, NonConsumable, BattlePass; Unknown and Equipped have none),
// and the store purchase the non-consumable processor uses when nothing else provides one.
// Fields: "iapShopPopupEvent", "focusWhenOpenVariable", "simpleTextPopupEvent" (each {"$ref"}).
// The battle pass reaches the processors through IShopPassAccess when it is bound.
class ShopInstaller : public engine::Asset, public engine::Installer {
public:
    static constexpr std::string_view DEFAULT_PATH = "UI/Shop/ShopInstaller";

    engine::VoidEvent* iapShopPopupEvent = nullptr;
    FocusWhenOpenVariable* focusWhenOpenVariable = nullptr;
    engine::StringEvent* simpleTextPopupEvent = nullptr;

    void Deserialize(const engine::AssetReader& reader) override;
    void InstallBindings(engine::DiContainer& container) override;
};

// Puts the shipped shop installer on a scene context's object (logged when it is missing).
void AddShopInstallerToScene(engine::GameObject* sceneContext);

} // namespace game
