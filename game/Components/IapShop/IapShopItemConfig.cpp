/*
 * Runs the purchase of one paid product and connects it to the toolkit's store records.
 * TryPurchase wraps the caller's callbacks with the configuration's own handling and passes them
 * to the subclass's ProceedPurchase. A purchase left unfinished by an earlier run enters through
 * the grant registered in RegisterUnfinishedGrant and ends in the same OnPurchaseSuccess, so both
 * routes give the player the same thing.
 */
#include "game/Components/IapShop/IapShopItemConfig.h"

#include "game/Components/IapShop/PurchaseMadeEvent.h"
#include "game/Components/PurchaseableEntities/PurchaseableEntitiesUtils.h"
#include "game/WexoToolKit/Runtime/Core/PurchaseManager.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/PurchaseUtils.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"
#include "game/WexoToolKit/Runtime/Data/SubscriptionCatalog.h"

#include "engine/assets/AssetReader.h"
#include "engine/log/Log.h"

#include <memory>

namespace game {

namespace {

// Gives the log lines an empty id when the store answered without a record.
std::string RecordId(const std::optional<ProductData>& product) { return product ? product->productId : std::string(); }

// A subscription's store SKU from the subscription catalogue; its id when it is not listed.
std::string SubscriptionSku(const std::string& id) {
    // An entry with a matching id but an empty SKU is passed over and the search goes on, so the
    // caller never receives an empty SKU from the catalogue.
    if (const SubscriptionCatalog* catalog = PurchaseUtils::SubscriptionCatalog()) {
        for (const SubscriptionCatalogEntry& entry : catalog->Subscriptions) {
            if (entry.Id == id && !entry.Sku.empty()) return entry.Sku;
        }
    }
    return id;
}

} // namespace

// Both wrappers hold a plain pointer to this configuration, so it must stay alive until the store
// answers. Either caller callback may be empty.
void IapShopItemConfig::TryPurchase(Callback onSuccess, Callback onFailure) {
    auto success = [this, onSuccess = std::move(onSuccess)](const std::optional<ProductData>& product) {
        OnPurchaseSuccess(product);
        if (onSuccess) onSuccess(product);
    };
    auto failure = [this, onFailure = std::move(onFailure)](const std::optional<ProductData>& product) {
        OnPurchaseFailure(product);
        if (onFailure) onFailure(product);
    };
    ProceedPurchase(std::move(success), std::move(failure));
}

ProductData IapShopItemConfig::GetProductData() const {
    // Subscriptions are looked up by their catalogue SKU, other products by the id the subclass
    // supplies.
    const std::string sku = productType == ProductType::Subscription ? SubscriptionSku(ProductName()) : ProductIdString();
    if (const class PurchaseManager* purchases = WexoToolKit::Instance().PurchaseManager()) {
        if (std::optional<ProductData> record = purchases->GetProductData(sku)) return *record;
    }
    // Reached both when the toolkit has no purchase manager yet and when the manager has no such
    // record. The stand-by record is marked consumable whatever this product's own type is, so
    // don't read the type from it.
    engine::Log::Error("Product data not found for product id: {0} so create mock object", ProductName());
    return ProductData(ProductName(), ProductType::Consumable);
}

void IapShopItemConfig::RegisterUnfinishedGrant() {
    if (productType == ProductType::Subscription) return;
    // Calls the virtual success handling through GrantUnfinishedPurchase, so a subclass's own
    // grant runs too.
    auto grant = [this](const ProductData& product) { GrantUnfinishedPurchase(product); };
    WexoToolKit& toolkit = WexoToolKit::Instance();
    if (class PurchaseManager* purchases = toolkit.PurchaseManager()) {
        purchases->RegisterPurchaseGrant(ProductIdString(), grant);
        return;
    }
    // The paid shop is set up at boot, before the toolkit has made its purchase manager. The toolkit
    // grants unfinished purchases only after raising Initialized, so registering then is in time.
    auto token = std::make_shared<engine::SubscriptionToken>(0);
    *token = toolkit.Initialized.Subscribe([this, grant, token] {
        WexoToolKit::Instance().Initialized.Unsubscribe(*token);
        if (class PurchaseManager* purchases = WexoToolKit::Instance().PurchaseManager()) purchases->RegisterPurchaseGrant(ProductIdString(), grant);
    });
}

void IapShopItemConfig::OnPurchaseSuccess(const std::optional<ProductData>& product) {
    engine::Log::Info("Purchase successful for item: {0}", RecordId(product));
    // Needs both the flag and an assigned event; listeners receive this configuration rather than
    // the store record.
    if (invokeEventOnPurchaseSuccess && purchaseMadeEvent) purchaseMadeEvent->Raise(PurchaseMadeEventData{this});
}

void IapShopItemConfig::OnPurchaseFailure(const std::optional<ProductData>& product) {
    engine::Log::Info("Purchase failed for item: {0}", RecordId(product));
}

std::string IapShopItemConfig::StoreProductId() const { return PurchaseableEntitiesUtils::GetProductId(ProductName()); }

// Reads the flags apart from the values they govern, so a template or price text can be present in
// the asset while its flag is off.
void IapShopItemConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("productType", productType);
    reader.Read("productId", productId);
    reader.Read("hasCustomTemplate", hasCustomTemplate);
    reader.Read("itemTemplate", itemTemplate);
    reader.Read("hasPriceFormat", hasPriceFormat);
    reader.Read("priceFormat", priceFormat);
    reader.Read("hasCustomPriceText", hasCustomPriceText);
    reader.Read("customPriceText", customPriceText);
    reader.Read("invokeEventOnPurchaseSuccess", invokeEventOnPurchaseSuccess);
    reader.ReadRef("purchaseMadeEvent", purchaseMadeEvent);
}

} // namespace game
