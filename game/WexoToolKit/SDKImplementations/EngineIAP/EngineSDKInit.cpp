/*
 * Runs a store start attempt as a race between the listener's answer and a timer. InitializeAsync
 * makes a fresh Pending, InitializeIAP hands the catalogue and the listener to the store, and the
 * listener's signals reach the two handlers here, which settle the Pending that WaitWithTimeout is
 * waiting on. A time-out is sent through the listener's InitializeFailed signal, so it takes the
 * same path as a failure reported by the store. The completed handler stays subscribed after a
 * failure, so a late start is still recorded.
 */
#include "game/WexoToolKit/SDKImplementations/EngineIAP/EngineSDKInit.h"

#include "game/WexoToolKit/Runtime/Core/Purchases/NoInternetPurchases.h"
#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"
#include "game/WexoToolKit/SDKImplementations/EngineIAP/EngineIAPUtils.h"
#include "game/WexoToolKit/SDKImplementations/EngineIAP/EngineStoreListener.h"

#include "engine/async/Delay.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/WhenAny.h"
#include "engine/log/Log.h"

#include <exception>
#include <set>

namespace game {

// The attempt's result, shared with the wait so the wait needs nothing of the start-up object.
struct EngineSDKInit::Pending {
    // Settled through the Try setters, so the first outcome stands and a later one, such as a
    // start after the time-out, leaves it unchanged.
    engine::TaskCompletionSource<bool> result;
};

namespace {

// A free coroutine with by-value parameters: its frame holds its own listener reference and task,
// so the wait can outlast the EngineSDKInit that began it.
engine::Task<void> WaitWithTimeout(std::shared_ptr<EngineStoreListener> listener, engine::Task<bool> result) {
    try {
        const int first = co_await engine::WhenAny(result, engine::Delay(EngineSDKInit::INITIALIZATION_TIMEOUT_SECONDS * 1000));
        // WhenAny gives the index of the task that finished first: 0 is the store's result, 1 is
        // the delay of 30 * 1000 = 30000 ms. With 0 there is nothing to report here, as the
        // listener's signal has already told the handlers.
        if (first == 1) {
            const std::string text = "Store initialization timed out after " + std::to_string(EngineSDKInit::INITIALIZATION_TIMEOUT_SECONDS) + " seconds";
            if (listener->InitializeFailed.HasHandlers()) listener->InitializeFailed.Invoke(text);
            WexoGamesLoger::DebugError(text);
        }
    } catch (const std::exception& error) {
        // Catches what a failure handler throws, so the returned task still completes normally.
        WexoGamesLoger::DebugError(error.what());
    }
}

} // namespace

EngineSDKInit::EngineSDKInit(std::shared_ptr<EngineStoreListener> storeListener) : _storeListener(std::move(storeListener)) {
    _completedToken = _storeListener->OnInitializeCompleted.Subscribe(
        [this](std::shared_ptr<sdk::StoreController> controller, std::shared_ptr<sdk::ExtensionProvider>) { OnInitializeCompletedHandler(controller); });
    _failedToken = _storeListener->InitializeFailed.Subscribe([this](const std::string& message) { OnInitializeFailedHandler(message); });
}

// Both handlers capture this, and the listener is shared and may live longer, so they have to be
// removed here.
EngineSDKInit::~EngineSDKInit() {
    _storeListener->OnInitializeCompleted.Unsubscribe(_completedToken);
    _storeListener->InitializeFailed.Unsubscribe(_failedToken);
}

engine::Task<void> EngineSDKInit::InitializeAsync() {
    // Made before the store is asked, because the handlers skip a null _pending and an answer
    // given during InitializeIAP would otherwise be lost to the wait.
    _pending = std::make_shared<Pending>();
    try {
        InitializeIAP();
    } catch (const std::exception& error) {
        // Counted as a failed start, so start-up does not wait for a store that was never asked.
        WexoGamesLoger::DebugError(error.what());
        if (_storeListener->InitializeFailed.HasHandlers()) _storeListener->InitializeFailed.Invoke(error.what());
        return engine::CompletedTask();
    }
    return WaitWithTimeout(_storeListener, _pending->result.Task());
}

void EngineSDKInit::InitializeIAP() {
    const std::optional<std::vector<ProductData>> catalog = MergeSubsciptionsIntoCatalog(Catalog(), SubscriptionCatalog());
    if (!catalog) {
        engine::Log::Error("[EngineSDKInit] Failed to load IAP catalog from Resources. Make sure the catalog file exists and is named correctly.");
        return;
    }
    sdk::ConfigurationBuilder builder = GetPlatformBuilder();
    std::set<std::string> parents;
    for (const ProductData& product : *catalog) {
        const std::vector<sdk::PayoutDefinition> payouts = EngineIAPUtils::ToPayoutDefinition(product.payouts);
        builder.AddProduct(product.productId, EngineIAPUtils::ToEngineType(product.type), {}, payouts);
        // Adds a parent subscription once, however many children name it. With week and month both
        // under vip, week inserts vip and adds it with week's payouts; for month the insert
        // reports false and just month is added. The insert comes last in the condition, so
        // products that are not subscriptions or have no parent do not touch the set.
        if (product.type == ProductType::Subscription && !product.subscriptionParent.empty() && parents.insert(product.subscriptionParent).second) {
            builder.AddProduct(product.subscriptionParent, sdk::StoreProductType::Subscription, {}, payouts);
        }
    }
    WexoGamesLoger::DebugLog("[EngineSDKInit] Configured products: " + std::to_string(builder.products().size()));
    for (const sdk::ProductDefinition& definition : builder.products()) {
        WexoGamesLoger::DebugLog("[EngineSDKInit] Product " + definition.id + " " + EnumName(definition.type));
    }
    sdk::StoreSandbox::ApplyShippedSettings();
    sdk::StoreSandbox::Initialize(_storeListener, builder);
}

void EngineSDKInit::OnInitializeCompletedHandler(const std::shared_ptr<sdk::StoreController>& controller) {
    try {
        WexoGamesLoger::DebugLog("[EngineSDKInit] Store initialized with " + std::to_string(controller->all().size()) + " products");
        for (const sdk::StoreProduct& product : controller->all()) {
            WexoGamesLoger::DebugLog("[EngineSDKInit] " + product.definition.id + " has receipt " + (product.hasReceipt ? "True" : "False") +
                                     " available " + (product.availableToPurchase ? "True" : "False") +
                                     (product.hasReceipt ? " receipt " + product.receipt : std::string()));
        }
        // Leaves the signal on the first start, so a repeated report does not save the states or
        // raise OnPurchaseInit again.
        _storeListener->OnInitializeCompleted.Unsubscribe(_completedToken);
        // Stored flags come first, then the initialized flag, the signal and the result, so
        // whoever is woken by the last two finds the product states already written.
        SaveProductStates(controller->all());
        _isPurchaseInitialized = true;
        OnPurchaseInit.Invoke();
        if (_pending) _pending->result.TrySetResult(true);
    } catch (...) {
        // Hands the exception to the attempt's result rather than letting it escape into the
        // listener's signal, where it would interrupt the start report.
        if (_pending) _pending->result.TrySetException(std::current_exception());
    }
}

// Also reached by the time-out, through the same signal. The message is dropped because the
// reporting side logs it; _pending is null if no attempt was made yet.
void EngineSDKInit::OnInitializeFailedHandler(const std::string&) {
    if (_pending) _pending->result.TrySetResult(false);
}

void EngineSDKInit::SaveProductStates(const std::vector<sdk::StoreProduct>& products) {
    // Products without a receipt are passed on with false rather than skipped, so their state is
    // written too.
    for (const sdk::StoreProduct& product : products) ProductStateSaveLoader::SaveProductState(EngineIAPUtils::ToProductData(&product), product.hasReceipt);
}

void EngineSDKInit::DebugInitilize() { engine::Log::Info("[SDKes] Engine IAP Initilize"); }

std::shared_ptr<IStoreEventListener> EngineSDKInit::GetStoreListener() { return _storeListener; }

} // namespace game
