#pragma once

namespace game {

// The value keys of design events. Most equal the bus keys, but the product id and type become
// "inapp_id" and "inapp_type", and the level-start count is "level_count".
struct DesignEventKeys {
    static constexpr const char* WexoStatusCode = "wexo_status_code";
    static constexpr const char* LevelIndex = "level_index";
    static constexpr const char* LevelCycleNumber = "level_cycle_number";
    static constexpr const char* LevelNumber = "level_number";
    static constexpr const char* LevelType = "level_type";
    static constexpr const char* LevelTime = "level_time";
    static constexpr const char* LevelName = "level_name";
    static constexpr const char* LevelStartCount = "level_count";
    static constexpr const char* LevelPreviousNumber = "level_previous_number";
    static constexpr const char* TutorialName = "tutorial_name";
    static constexpr const char* TutorialStep = "tutorial_step";
    static constexpr const char* StageName = "stage_name";
    static constexpr const char* StageNumber = "stage_number";
    static constexpr const char* AdPlacement = "ad_placement";
    static constexpr const char* AdAvailabilityStatus = "ad_availability_status";
    static constexpr const char* AdMaxSDKAdInfo = "ad_max_sdk_ad_info";
    static constexpr const char* AdMaxSDKErrorInfo = "ad_max_sdk_error_info";
    static constexpr const char* AdMaxSDKReward = "ad_max_sdk_reward";
    static constexpr const char* AdRewardCollected = "ad_reward_result";
    static constexpr const char* AdWatchResult = "ad_watch_result";
    static constexpr const char* AdType = "ad_type";
    static constexpr const char* PurchaseProductData = "purchase_product_data";
    static constexpr const char* PurchaseType = "inapp_type";
    static constexpr const char* PurchaseProductId = "inapp_id";
    static constexpr const char* PurchaseEventArgs = "purchase_event_args";
    static constexpr const char* PurchaseFailureDescription = "purchase_failure_description";
    static constexpr const char* PurchasePlacement = "purchase_placement";
    static constexpr const char* PurchaseReceipt = "purchase_receipt";
    static constexpr const char* PurchaseTransactionID = "purchase_transaction_id";
    static constexpr const char* PurchaseAmount = "purchase_amount";
    static constexpr const char* CurrencyType = "currency_type";
    static constexpr const char* CurrencyName = "currency_name";
    static constexpr const char* CurrencyChangeValue = "currency_change_value";
    static constexpr const char* CurrencyInitialAmount = "currency_initial_amount";
    static constexpr const char* CurrencyTransitionType = "currency_transition_type";
    static constexpr const char* CurrencyPlacement = "currency_placement";
    static constexpr const char* ExtraLevelName = "extra_level_name";
    static constexpr const char* ExtraLevelNumber = "extra_level_number";
    static constexpr const char* Result = "result";
    static constexpr const char* Currency = "currency";
    static constexpr const char* Price = "price";
    static constexpr const char* SubscriptionShowCount = "subscription_show_count";
    static constexpr const char* SubscriptionPlacement = "subscription_placement";
    static constexpr const char* SubscriptionViewName = "subscription_view_name";
    static constexpr const char* SubscriptionWheelIndex = "subscription_wheel_index";
    static constexpr const char* Playtime = "playtime";
    static constexpr const char* AccrualName = "accrual_name";
    static constexpr const char* AccrualAmount = "accrual_amount";
    static constexpr const char* AccrualSource = "accrual_source";
    static constexpr const char* AccrualType = "accrual_type";
    static constexpr const char* RemoteConfigVersion = "ab_id";
    static constexpr const char* ConsentType = "consent_type";
    static constexpr const char* ConsentPlacement = "consent_placement";
    static constexpr const char* UserId = "user_id";
    static constexpr const char* Platform = "platform";
};

} // namespace game
