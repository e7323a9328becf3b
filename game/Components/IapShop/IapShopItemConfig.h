#pragma once

#include "game/Components/IapShop/ProductId.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/ProductData.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/ProductType.h"

#include "engine/assets/Asset.h"
#include "engine/assets/PrefabReference.h"

#include <functional>
#include <optional>
#include <string>

namespace game {

class PurchaseMadeEvent;

// A paid product as the paid-product shop sells it: its store product id, whether it is owned,
// how it is bought through the toolkit and what it grants when the purchase succeeds.
// Fields: "productType", "productId", "hasCustomTemplate", "itemTemplate" ({"$prefab"}),
// "hasPriceFormat", "priceFormat", "hasCustomPriceText", "customPriceText",
// "invokeEventOnPurchaseSuccess", "purchaseMadeEvent" ({"$ref"}).
class IapShopItemConfig : public engine::Asset {
public:
    using Callback = std::function<void(const std::optional<ProductData>&)>;

    ProductType productType = ProductType::Consumable;
    game::ProductId productId = game::ProductId::Unknown;
    bool hasCustomTemplate = false;
    engine::PrefabReference itemTemplate;
    bool hasPriceFormat = false;
    // One placeholder, "{0}", for the store's price text.
    std::string priceFormat;
    bool hasCustomPriceText = false;
    std::string customPriceText;
    bool invokeEventOnPurchaseSuccess = false;
    PurchaseMadeEvent* purchaseMadeEvent = nullptr;

    game::ProductId ProductId() const { return productId; }
    // The product's name in the store: the ProductId member's name.
    std::string ProductName() const { return EnumName(productId); }
    bool HasCustomTemplate() const { return hasCustomTemplate; }
    const engine::PrefabReference& ItemTemplate() const { return itemTemplate; }
    bool HasPriceFormat() const { return hasPriceFormat; }
    const std::string& PriceFormat() const { return priceFormat; }
    bool HasCustomPriceText() const { return hasCustomPriceText; }
    const std::string& CustomPriceText() const { return customPriceText; }

    // The id the store sells the product under.
    virtual std::string ProductIdString() const = 0;
    // Whether the player owns it now (asked of the toolkit every time).
    virtual bool IsPurchased() const = 0;
    // Buys it: the configuration's own success (or failure) handling runs first, then the caller's.
    void TryPurchase(Callback onSuccess, Callback onFailure);
    // The store record for the price; a product the store does not know logs an error and gives a
    // stand-by consumable record named by the product, so every view has a price text.
    ProductData GetProductData() const;
    // Grants a purchase of this product that the store reports after the run that paid for it ended
    // before the grant: the configuration's success handling, with no caller.
    void GrantUnfinishedPurchase(const ProductData& product) { OnPurchaseSuccess(product); }
    // Registers that grant with the purchase facade (not for subscriptions, whose grant is their
    // bought event).
    void RegisterUnfinishedGrant();

    void Deserialize(const engine::AssetReader& reader) override;

protected:
    // Starts the store purchase with the combined handlers.
    virtual void ProceedPurchase(Callback onSuccess, Callback onFailure) = 0;
    // Base: logs and, when so set, raises purchaseMadeEvent. Overrides call it first.
    virtual void OnPurchaseSuccess(const std::optional<ProductData>& product);
    virtual void OnPurchaseFailure(const std::optional<ProductData>& product);

    // The application identifier, "_" and the product's name.
    std::string StoreProductId() const;
};

} // namespace game
