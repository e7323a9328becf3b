/*
 * Gives raisers and readers of bus payloads one shared spelling for each key. The text is what
 * gets stored and looked up, so changing it affects any handler that writes the string out itself:
 * typed reads there would quietly return their fallback. Texts must stay distinct, since two equal
 * keys in one payload would leave only the first value.
 */
#pragma once

namespace game {

// The payload keys of the toolkit's bus events.
struct ObservableEventKeys {
    // A ToolkitStatusCodes value stored here reads as its member name, such as "Success", through
    // GetText, but GetInt returns its fallback because enumerations are not converted.
    static constexpr const char* WexoStatusCode = "wexo_status_code";
    static constexpr const char* LevelIndex = "level_index";
    static constexpr const char* LevelCycleNumber = "level_cycle_number";
    static constexpr const char* LevelNumber = "level_number";
    static constexpr const char* LevelType = "level_type";
    static constexpr const char* LevelTime = "level_time";
    static constexpr const char* LevelName = "level_name";
    static constexpr const char* LevelCount = "level_count";
    static constexpr const char* TutorialName = "tutorial_name";
    static constexpr const char* TutorialStep = "tutorial_step";
    static constexpr const char* StageName = "stage_name";
    static constexpr const char* StageNumber = "stage_number";
    static constexpr const char* AdPlacement = "ad_placement";
    static constexpr const char* AdAvailabilityStatus = "ad_availability_status";
    static constexpr const char* AdMaxSDKAdInfo = "ad_max_sdk_ad_info";
    static constexpr const char* AdMaxSDKErrorInfo = "ad_max_sdk_error_info";
    static constexpr const char* AdMaxSDKReward = "ad_max_sdk_reward";
    // The constant's name and its text differ, so a search for uses needs both.
    static constexpr const char* AdRewardCollected = "ad_reward_result";
    static constexpr const char* AdWatchResult = "ad_watch_result";
    static constexpr const char* AdType = "ad_type";
    static constexpr const char* PurchaseProductData = "purchase_product_data";
    static constexpr const char* PurchaseType = "purchase_type";
    // In subscription offers this carries the sku, but in the subscription update event it carries
    // the subscription id.
    static constexpr const char* PurchaseProductId = "purchase_id";
    static constexpr const char* PurchaseEventArgs = "purchase_event_args";
    static constexpr const char* PurchaseFailureDescription = "purchase_failure_description";
    static constexpr const char* PurchasePlacement = "purchase_placement";
    static constexpr const char* PurchaseCurrencyCode = "purchase_currency_code";
    static constexpr const char* PurchasePrice = "purchase_price";
    static constexpr const char* PurchaseReceipt = "purchase_receipt";
    static constexpr const char* PurchaseTransactionID = "purchase_transaction_id";
    static constexpr const char* PurchaseProduct = "purchase_product";
    static constexpr const char* PurchasePayouts = "purchase_payouts";
    static constexpr const char* PurchaseRestore = "purchase_restore";
    static constexpr const char* CurrencyType = "currency_type";
    static constexpr const char* CurrencyName = "currency_name";
    static constexpr const char* CurrencyChangeValue = "currency_change_value";
    static constexpr const char* CurrencyInitialAmount = "currency_initial_amount";
    static constexpr const char* CurrencyTransitionType = "currency_transition_type";
    static constexpr const char* CurrencyPlacement = "currency_placement";
    static constexpr const char* ExtraLevelName = "extra_level_name";
    static constexpr const char* ExtraLevelNumber = "extra_level_number";
    // SubscriptionEvents stores a bool here, so read it with GetBool; GetInt would give its
    // fallback.
    static constexpr const char* SubscriptionIsActive = "subscription_is_active";
    static constexpr const char* SubscriptionId = "subscription_id";
    // SubscriptionEvents stores this as an int, which GetInt reads directly and GetText turns into
    // decimal text.
    static constexpr const char* SubscriptionShowCount = "subscription_show_count";
    static constexpr const char* SubscriptionPlacement = "subscription_placement";
    static constexpr const char* SubscriptionViewName = "subscription_view_name";
    static constexpr const char* SubscriptionWheelIndex = "subscription_wheel_index";
    static constexpr const char* MonetizationConsentStatus = "monetization_consent_status";
    static constexpr const char* ConsentType = "consent_type";
    static constexpr const char* ConsentPlacement = "consent_placement";
    static constexpr const char* UserId = "user_id";
    static constexpr const char* Platform = "platform";
    // SubscriptionEvents adds this bool to its shown event but not to the closed one, so a reader
    // of both needs a sensible fallback.
    static constexpr const char* HideBanner = "hide_banner";
};

} // namespace game
