#pragma once

namespace game {

// The status and product-type words of the other app store's in-app purchasing.
struct AmazonIapConstants {
    static constexpr const char* STATUS_SUCCESS = "SUCCESSFUL";
    static constexpr const char* STATUS_FAILED = "FAILED";
    static constexpr const char* PRODUCT_TYPE_CONSUMABLE = "CONSUMABLE";
    static constexpr const char* PRODUCT_TYPE_NONCONSUMABLE = "ENTITLED";
    static constexpr const char* PRODUCT_TYPE_SUBSCRIPTION = "SUBSCRIPTION";
    static constexpr const char* STATUS_FULFILLED = "FULFILLED";
    static constexpr const char* STATUS_UNAVAILABLE = "UNAVAILABLE";
    static constexpr const char* FORCE_FULFILLMENT_STATUS = "FORCE_FULFILLMENT";
};

} // namespace game
