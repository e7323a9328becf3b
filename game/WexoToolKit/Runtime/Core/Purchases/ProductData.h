#pragma once

#include "game/WexoToolKit/Runtime/Core/Purchases/ProductType.h"

#include "engine/core/EnumNames.h"

#include <string>
#include <vector>

namespace engine {
class AssetReader;
}

namespace game {

// What a product pays out.
ENGINE_ENUM(ProductDataPayoutType, Currency = 0, Item = 1, Resource = 2, Other = 3)

// One payout of a product.
struct ProductDataPayout {
    ProductDataPayoutType PayoutType = ProductDataPayoutType::Currency;
    std::string PayoutSubtype;
    double Quantity = 0.0;
    std::string Data;

    ProductDataPayout() = default;
    ProductDataPayout(ProductDataPayoutType type, std::string subtype, double quantity, std::string data)
        : PayoutType(type), PayoutSubtype(std::move(subtype)), Quantity(quantity), Data(std::move(data)) {}

    bool operator==(const ProductDataPayout&) const = default;
    void Deserialize(const engine::AssetReader& reader);
};

// A store product's record as every caller sees it. A record made without a price keeps "10 USD".
struct ProductData {
    static constexpr const char* DEFAULT_PRICE = "10 USD";

    std::string productId;
    ProductType type = ProductType::Consumable;
    std::string localizedPriceString = DEFAULT_PRICE;
    // The parent subscription's id on a store that groups subscriptions.
    std::string subscriptionParent;
    std::vector<ProductDataPayout> payouts;
    // The store's localised title and description.
    std::string Title;
    std::string Description;

    ProductData() = default;
    ProductData(std::string id, ProductType productType) : productId(std::move(id)), type(productType) {}
    ProductData(std::string id, ProductType productType, std::string price, std::string title, std::string description)
        : productId(std::move(id)), type(productType), localizedPriceString(std::move(price)), Title(std::move(title)),
          Description(std::move(description)) {}
    ProductData(std::string id, ProductType productType, std::string price, std::string title, std::string description,
                std::vector<ProductDataPayout> productPayouts)
        : productId(std::move(id)), type(productType), localizedPriceString(std::move(price)), payouts(std::move(productPayouts)),
          Title(std::move(title)), Description(std::move(description)) {}

    const std::string& ProductId() const { return productId; }
    ProductType Type() const { return type; }
    const std::string& LocalizedPriceString() const { return localizedPriceString; }
    const std::string& SubscriptionParent() const { return subscriptionParent; }
    const std::vector<ProductDataPayout>& Payouts() const { return payouts; }

    bool operator==(const ProductData&) const = default;
    // Reads the record from a catalogue entry; fields left out keep their defaults.
    void Deserialize(const engine::AssetReader& reader);
};

} // namespace game
