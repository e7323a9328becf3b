#pragma once

#include "engine/assets/Asset.h"
#include "engine/di/Installer.h"

#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

class IapShopCollection;
class PurchaseEventListener;

// Binds the paid-product collection to its interfaces (categories, item lookup, purchase requests)
// and the purchase event listener (injected when the container starts, disposed with it), one
// instance each. Fields: "shopCollection", "purchaseEventListener" ({"$ref"}).
class IapShopInstaller : public engine::Asset, public engine::Installer {
public:
    static constexpr std::string_view DEFAULT_PATH = "Components/IapShop/IapShopInstaller";

    IapShopCollection* shopCollection = nullptr;
    PurchaseEventListener* purchaseEventListener = nullptr;

    void Deserialize(const engine::AssetReader& reader) override;
    void InstallBindings(engine::DiContainer& container) override;
};

// Registers the paid-product configuration types and the shop's templates.
void RegisterIapShop();
// Puts the shipped paid-product installer on the project context's object.
void AddIapShopToProjectContext(engine::GameObject* projectContext);

} // namespace game
