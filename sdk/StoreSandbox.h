#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/EnumNames.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The store's in-app purchasing client as a local sandbox. No store exists on this machine and no
// money is ever taken: the sandbox starts with the products it is configured with, makes every one
// available, and completes a purchase after a short delay as if the player had confirmed it, or, when
// told to ask, once the player confirms it in the sandbox's purchase dialog. Every callback reaches the
// listener on the main thread on a later frame. Receipts are signed with the sandbox's test key.
// Non-consumable and subscription receipts persist in the data folder ("StoreSandbox.json"), and so
// does every paid transaction until the listener answers Complete for it or confirms it later: one the
// game did not finish (it was killed, or it answered Pending) is delivered again after the next start,
// as a real store does. Tests set the outcomes in StoreSandbox::Options().
namespace sdk {

ENGINE_ENUM(StoreProductType, Consumable = 0, NonConsumable = 1, Subscription = 2)
ENGINE_ENUM(InitializationFailureReason, PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2)
ENGINE_ENUM(PurchaseFailureReason, PurchasingUnavailable = 0, ExistingPurchasePending = 1, ProductUnavailable = 2, SignatureInvalid = 3,
            UserCancelled = 4, PaymentDeclined = 5, DuplicateTransaction = 6, Unknown = 7)
ENGINE_ENUM(PurchaseProcessingResult, Complete = 0, Pending = 1)
// A subscription-information answer: subscribed, not subscribed, or not known to this store.
ENGINE_ENUM(SubscriptionResult, True = 0, False = 1, Unsupported = 2)

// What a product pays out; the type is named by text ("Currency", "Item", "Resource", "Other").
struct PayoutDefinition {
    std::string typeString;
    std::string subtype;
    double quantity = 0.0;
    std::string data;
};

struct ProductDefinition {
    std::string id;
    std::string storeSpecificId;
    StoreProductType type = StoreProductType::Consumable;
    std::vector<PayoutDefinition> payouts;
};

struct ProductMetadata {
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;
    std::string isoCurrencyCode;
    double localizedPrice = 0.0;
};

// One product as the store knows it.
struct StoreProduct {
    ProductDefinition definition;
    ProductMetadata metadata;
    bool hasReceipt = false;
    std::string receipt;
    std::string transactionID;
    bool availableToPurchase = true;
    // The base64 signature of `receipt` made with the store's signing key.
    std::string signature;
};

// A purchase the store reports: a copy of the product as it was then.
struct PurchaseEvent {
    StoreProduct purchasedProduct;
};

struct PurchaseFailureDescription {
    std::string productId;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    std::string message;
};

// The products a store is started with, for one store module ("GooglePlay").
class ConfigurationBuilder {
public:
    explicit ConfigurationBuilder(std::string storeModule) : _storeModule(std::move(storeModule)) {}

    // Adds a product; `storeIds` may name a store-specific id (the first one is used).
    ConfigurationBuilder& AddProduct(const std::string& id, StoreProductType type, const std::vector<std::string>& storeIds = {},
                                     std::vector<PayoutDefinition> payouts = {});

    const std::vector<ProductDefinition>& products() const { return _products; }
    const std::string& storeModule() const { return _storeModule; }

private:
    std::string _storeModule;
    std::vector<ProductDefinition> _products;
};

class StoreController;

// Receives the store's callbacks, always on the main thread.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized(std::shared_ptr<StoreController> controller, std::shared_ptr<class ExtensionProvider> extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    // A purchase to process (bought now, restored, or left unfinished); Complete ends it with the store.
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& purchaseEvent) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, const PurchaseFailureDescription& description) = 0;
};

// The started store: its products and its purchases.
class StoreController : public std::enable_shared_from_this<StoreController> {
public:
    StoreController(std::weak_ptr<IStoreListener> listener, std::vector<StoreProduct> products, unsigned generation);

    // Every product, in configuration order.
    const std::vector<StoreProduct>& all() const { return _products; }
    // The product with that id, or null.
    const StoreProduct* WithID(const std::string& id) const;
    // The product with that store-specific id, or null.
    const StoreProduct* WithStoreSpecificID(const std::string& id) const;
    // Starts a purchase; the listener hears ProcessPurchase or OnPurchaseFailed on a later frame, by
    // the sandbox options (a silent outcome never answers).
    void InitiatePurchase(const std::string& productId);
    // Reports every owned non-consumable and subscription again through ProcessPurchase, then
    // calls `done` (true, "").
    void RestoreTransactions(std::function<void(bool, const std::string&)> done);
    // Ends a transaction the listener answered Pending for: the store forgets it.
    void ConfirmPendingPurchase(const StoreProduct& product);
    // Delivers the transactions left unfinished by an earlier run, in the order they were paid.
    void DeliverUnfinished(std::vector<StoreProduct> unfinished);

private:
    StoreProduct* Find(const std::string& id);
    void Pay(const std::string& productId);
    void FailPurchase(const std::string& productId, PurchaseFailureReason reason, const std::string& message);
    void Deliver(const StoreProduct& product);

    std::weak_ptr<IStoreListener> _listener;
    std::vector<StoreProduct> _products;
    unsigned _generation = 0;
    int _transactions = 0;
};

// The Google Play store's own operations.
class GooglePlayStoreExtensions {
public:
    explicit GooglePlayStoreExtensions(std::weak_ptr<StoreController> controller) : _controller(std::move(controller)) {}
    // Restores the owned products (they arrive through ProcessPurchase), then `callback` (success, error).
    void RestoreTransactions(std::function<void(bool, const std::string&)> callback);

private:
    std::weak_ptr<StoreController> _controller;
};

class ExtensionProvider {
public:
    explicit ExtensionProvider(std::weak_ptr<StoreController> controller) : _googlePlay(std::move(controller)) {}
    GooglePlayStoreExtensions& GetGooglePlayStoreExtensions() { return _googlePlay; }

private:
    GooglePlayStoreExtensions _googlePlay;
};

// A subscription's state, read from its product's receipt.
class SubscriptionInfo {
public:
    explicit SubscriptionInfo(SubscriptionResult subscribed) : _subscribed(subscribed) {}
    SubscriptionResult isSubscribed() const { return _subscribed; }

private:
    SubscriptionResult _subscribed;
};

// The subscription-information query built on one product.
class SubscriptionManager {
public:
    explicit SubscriptionManager(const StoreProduct& product) : _product(product) {}
    // Nothing for a product without a receipt or one the sandbox is told gives no information.
    std::optional<SubscriptionInfo> getSubscriptionInfo() const;

private:
    StoreProduct _product;
};

// How the sandbox answers; tests change these, a run keeps the defaults.
ENGINE_ENUM(SandboxStartOutcome, Started = 0, Failed = 1, Silent = 2)
// Cancel answers a failure with the reason UserCancelled; Silent never answers; Ask shows the purchase
// dialog and answers as the player chooses there.
ENGINE_ENUM(SandboxPurchaseOutcome, Success = 0, Failure = 1, Cancel = 2, Silent = 3, Ask = 4)

struct StoreSandboxDefaults {
    static constexpr const char* CURRENCY = "USD";
};

struct StoreSandboxOptions {
    using StartOutcome = SandboxStartOutcome;
    using PurchaseOutcome = SandboxPurchaseOutcome;

    StartOutcome start = StartOutcome::Started;
    int startDelayMs = 0;
    InitializationFailureReason startFailureReason = InitializationFailureReason::PurchasingUnavailable;
    std::string startFailureMessage = "the sandbox store was told to fail";

    // A run asks the player; tests that are not about the dialog confirm at once (Success).
    PurchaseOutcome purchase = PurchaseOutcome::Ask;
    // The player's "confirmation" time of the outcomes that do not ask.
    int purchaseDelayMs = 500;
    PurchaseFailureReason purchaseFailureReason = PurchaseFailureReason::PaymentDeclined;

    // Products that exist but cannot be bought.
    std::set<std::string> unavailableProducts;
    // Subscriptions whose receipt answers otherwise than subscribed; nothing = no information.
    std::map<std::string, std::optional<SubscriptionResult>> subscriptionAnswers;
    // Prices by product id; others cost DEFAULT_PRICE. A run takes them from the shipped settings.
    std::map<std::string, double> prices;
    // The products' names as the store shows them; others show their id.
    std::map<std::string, std::string> titles;
    // The currency the prices are in; the price texts are written as this currency's store shows them.
    std::string currency = StoreSandboxDefaults::CURRENCY;
    // Receipts signed with another key than the store's, as a forged receipt would be.
    bool forgeSignatures = false;
    // Runs once a purchase is paid and recorded, before it is delivered; answering false ends the
    // purchase there with nothing delivered, as a run killed at that point would (tests stop there).
    std::function<bool(const StoreProduct&)> afterPayment;
};

// The sandbox's shipped settings ("ToolkitDataFiles/StoreSandboxSettings"): "currency" and "prices"
// (product id to price) and "titles" (product id to name), as the store's console would list them.
class StoreSandboxSettings : public engine::Asset {
public:
    void Deserialize(const engine::AssetReader& reader) override;

    std::string currency = StoreSandboxDefaults::CURRENCY;
    std::map<std::string, double> prices;
    std::map<std::string, std::string> titles;
};

class StoreSandbox {
public:
    static constexpr double DEFAULT_PRICE = 0.99;
    static constexpr const char* CURRENCY = StoreSandboxDefaults::CURRENCY;
    static constexpr const char* RECEIPTS_FILE = "StoreSandbox.json";
    static constexpr const char* SETTINGS_PATH = "ToolkitDataFiles/StoreSandboxSettings";

    // The options in force.
    static StoreSandboxOptions& Options();
    // Default options; the started store is forgotten and its pending answers are dropped. Persisted
    // receipts stay.
    static void Reset();
    // Starts the store with the configured products; the listener hears OnInitialized or
    // OnInitializeFailed on a later frame (or never, when told to stay silent).
    static void Initialize(std::weak_ptr<IStoreListener> listener, const ConfigurationBuilder& builder);
    // The started store, or null.
    static std::shared_ptr<StoreController> Controller();
    // The product ids with a persisted receipt.
    static std::set<std::string> PersistedReceipts();
    // The product ids of the paid transactions not yet finished, in the order they were paid.
    static std::vector<std::string> UnfinishedTransactions();
    // The price text of `price` in `currency` as the store shows it to the player ("$0.99", "€1,99").
    static std::string PriceText(double price, const std::string& currency);
    // Takes the currency, prices and names of the shipped settings into the options (prices set already win).
    static void ApplyShippedSettings();
    // Persists a receipt for the product, as if it had been bought in an earlier run; the store
    // reads it when it next starts (non-consumables and subscriptions only keep one).
    static void GrantReceipt(const std::string& productId) { Persist(productId); }

private:
    friend class StoreController;
    static unsigned Generation();
    static void Persist(const std::string& productId);
    static void RecordPayment(const StoreProduct& product);
    static void ForgetTransaction(const std::string& transactionId);
};

} // namespace sdk
