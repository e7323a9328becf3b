/*
 * Wires the paid-product shop into the game in three stages. RegisterIapShop makes the shop's
 * asset types known to the registry, AddIapShopToProjectContext loads the installer asset and
 * hangs it on the project object, and InstallBindings then offers the collection and the event
 * listener to the container. Binding the collection also registers the unfinished-purchase grants
 * of its items, so a product missing from both of its lists gets no grant here.
 */
#include "game/Components/IapShop/IapShopInstaller.h"

#include "game/Components/AudioComponent/Core/AssetLifetime.h"
#include "game/Components/AudioComponent/Core/BaseAudioComponentInstaller.h"
#include "game/Components/IapShop/CurrencyIapShopItemConfig.h"
#include "game/Components/IapShop/IapShopCategoryConfig.h"
#include "game/Components/IapShop/IapShopCollection.h"
#include "game/Components/IapShop/NoAdsCoinsProductConfig.h"
#include "game/Components/IapShop/NoAdsSkinProductConfig.h"
#include "game/Components/IapShop/PremiumFoodProductConfig.h"
#include "game/Components/IapShop/PurchaseEventListener.h"
#include "game/Components/IapShop/PurchaseMadeEvent.h"
#include "game/Components/IapShop/RequestPurchaseEvent.h"
#include "game/Components/IapShop/SubscriptionIapShopItemConfig.h"
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/IapShopTemplates.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

#include <string>

namespace game {

void IapShopInstaller::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.ReadRef("shopCollection", shopCollection);
    reader.ReadRef("purchaseEventListener", purchaseEventListener);
}

void IapShopInstaller::InstallBindings(engine::DiContainer& container) {
    if (shopCollection) {
        // The self type and the three interfaces all resolve to the one loaded asset, so whoever
        // asks for a lookup, the categories or a purchase works on the same lists.
        container.BindInterfacesAndSelfTo<IapShopCollection, IGetIapShopCategories, IGetIapItemConfig, IRequestPurchase>().FromInstance(shopCollection);
        // Purchases paid in a run that ended before their grant are granted from here on.
        for (IapShopCategoryConfig* category : shopCollection->categories) {
            // A null category yields an empty list, so the inner loop does nothing. The
            // conditional produces a temporary vector of pointers, which the range-for keeps alive
            // until the loop ends.
            for (IapShopItemConfig* item : category ? category->items : std::vector<IapShopItemConfig*>{}) {
                if (item) item->RegisterUnfinishedGrant();
            }
        }
        for (IapShopItemConfig* item : shopCollection->outsideOfShopItems) {
            if (item) item->RegisterUnfinishedGrant();
        }
    } else {
        engine::Log::Error("[IapShopInstaller] No paid-product collection to bind");
    }
    // Independent of the collection: the listener is bound even when the branch above has only
    // logged an error.
    if (purchaseEventListener) AssetLifetime<PurchaseEventListener>::Bind<>(container, purchaseEventListener);
}

void RegisterIapShop() {
    using engine::AssetRegistry;
    // The strings are separate from the C++ names: renaming a class leaves its registered name
    // unchanged until the string is edited too.
    AssetRegistry::RegisterType<ConsumableIapShopItemConfig>("ConsumableIapShopItemConfig");
    AssetRegistry::RegisterType<CurrencyIapShopItemConfig>("CurrencyIapShopItemConfig");
    AssetRegistry::RegisterType<NonConsumableIapShopItemConfig>("NonConsumableIapShopItemConfig");
    AssetRegistry::RegisterType<SubscriptionIapShopItemConfig>("SubscriptionIapShopItemConfig");
    AssetRegistry::RegisterType<NoAdsCoinsProductConfig>("NoAdsCoinsProductConfig");
    AssetRegistry::RegisterType<NoAdsSkinProductConfig>("NoAdsSkinProductConfig");
    AssetRegistry::RegisterType<PremiumFoodProductConfig>("PremiumFoodProductConfig");
    AssetRegistry::RegisterType<IapShopCategoryConfig>("IapShopCategoryConfig");
    AssetRegistry::RegisterType<IapShopCollection>("IapShopCollection");
    AssetRegistry::RegisterType<PurchaseMadeEvent>("PurchaseMadeEvent");
    AssetRegistry::RegisterType<RequestPurchaseEvent>("RequestPurchaseEvent");
    AssetRegistry::RegisterType<PurchaseEventListener>("PurchaseEventListener");
    AssetRegistry::RegisterType<IapShopInstaller>("IapShopInstaller");
    RegisterIapShopTemplates();
}

void AddIapShopToProjectContext(engine::GameObject* projectContext) {
    const std::string path(IapShopInstaller::DEFAULT_PATH);
    auto* installer = engine::AssetRegistry::Load<IapShopInstaller>(path);
    // A missing asset is logged and nothing is added to the project object, so startup continues
    // without the shop's bindings.
    if (!installer) {
        engine::Log::Error("[IapShopInstaller] No paid-product installer at {0}: the paid-product shop sells nothing", path);
        return;
    }
    // The installer is an asset, not a component, so a host component carries it on the object.
    projectContext->AddComponent<AudioInstallerHost>()->installer = installer;
}

} // namespace game
