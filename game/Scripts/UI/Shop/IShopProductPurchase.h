#pragma once

#include <functional>
#include <string>

namespace game {

// Buys a store product for the skin shop, by its product name; exactly one of the callbacks runs
// when the store answers (none when it never does).
class IShopProductPurchase {
public:
    virtual ~IShopProductPurchase() = default;
    virtual void RequestPurchase(const std::string& productId, std::function<void()> onSuccess, std::function<void()> onFailure) = 0;
};

// Buys through the toolkit's purchase facade, with the store id of a non-consumable product
// (application identifier, "_", product name). Fails at once while the toolkit has no facade.
class ToolkitShopProductPurchase : public IShopProductPurchase {
public:
    void RequestPurchase(const std::string& productId, std::function<void()> onSuccess, std::function<void()> onFailure) override;
};

} // namespace game
