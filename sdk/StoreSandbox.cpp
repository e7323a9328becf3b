#include "sdk/StoreSandbox.h"

#include "sdk/Sandbox.h"

#include "engine/async/Delay.h"
#include "engine/async/NextFrame.h"
#include "engine/async/Task.h"
#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>

namespace sdk {

namespace {

struct State {
    StoreSandboxOptions options;
    std::shared_ptr<StoreController> controller;
    unsigned generation = 1;
};

State& Current() {
    static State state;
    return state;
}

// Runs `work` on the main thread on a later frame, after `milliseconds` more, unless the sandbox was
// reset meanwhile.
engine::Task<void> Later(int milliseconds, unsigned generation, std::function<void()> work) {
    co_await engine::NextFrame();
    if (milliseconds > 0) co_await engine::Delay(milliseconds);
    if (generation != Current().generation) co_return;
    work();
}

void Schedule(int milliseconds, std::function<void()> work) { Later(milliseconds, Current().generation, std::move(work)).Forget(); }

std::string PriceText(double price) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f %s", price, StoreSandbox::CURRENCY);
    return text;
}

bool KeepsReceipt(StoreProductType type) { return type != StoreProductType::Consumable; }

nlohmann::json ReadReceipts() {
    const std::optional<std::string> text = engine::AtomicFile::ReadAll(engine::DataFolder::File(StoreSandbox::RECEIPTS_FILE));
    if (!text) return nlohmann::json::object();
    nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        engine::AtomicFile::MoveAside(engine::DataFolder::File(StoreSandbox::RECEIPTS_FILE), "unreadable");
        engine::Log::Error("[StoreSandbox] {} could not be read; it was moved aside and the sandbox starts with no receipts",
                           StoreSandbox::RECEIPTS_FILE);
        return nlohmann::json::object();
    }
    return parsed;
}

// Shaped as the store's receipts are: the payload is JSON text holding the purchase data (JSON text
// again) and its signature, which the sandbox does not sign.
std::string ReceiptText(const std::string& productId, const std::string& transactionId) {
    const std::string purchaseData = nlohmann::json{{"orderId", transactionId}, {"productId", productId}, {"sandbox", true}}.dump();
    const std::string payload = nlohmann::json{{"json", purchaseData}, {"signature", "sandbox-unsigned"}}.dump();
    return nlohmann::json{{"Store", "GooglePlay"}, {"Sandbox", true}, {"ProductId", productId}, {"TransactionID", transactionId}, {"Payload", payload}}
        .dump();
}

} // namespace

ConfigurationBuilder& ConfigurationBuilder::AddProduct(const std::string& id, StoreProductType type, const std::vector<std::string>& storeIds,
                                                       std::vector<PayoutDefinition> payouts) {
    ProductDefinition definition{id, storeIds.empty() ? id : storeIds.front(), type, std::move(payouts)};
    _products.push_back(std::move(definition));
    return *this;
}

StoreController::StoreController(std::weak_ptr<IStoreListener> listener, std::vector<StoreProduct> products, unsigned generation)
    : _listener(std::move(listener)), _products(std::move(products)), _generation(generation) {}

const StoreProduct* StoreController::WithID(const std::string& id) const {
    auto it = std::find_if(_products.begin(), _products.end(), [&](const StoreProduct& product) { return product.definition.id == id; });
    return it == _products.end() ? nullptr : &*it;
}

const StoreProduct* StoreController::WithStoreSpecificID(const std::string& id) const {
    auto it = std::find_if(_products.begin(), _products.end(), [&](const StoreProduct& product) { return product.definition.storeSpecificId == id; });
    return it == _products.end() ? nullptr : &*it;
}

StoreProduct* StoreController::Find(const std::string& id) { return const_cast<StoreProduct*>(WithID(id)); }

void StoreController::InitiatePurchase(const std::string& productId) {
    const StoreSandboxOptions& options = Current().options;
    std::weak_ptr<StoreController> self = weak_from_this();
    const StoreProduct* product = WithID(productId);
    if (!product || !product->availableToPurchase) {
        Schedule(0, [self, productId] {
            if (auto controller = self.lock()) controller->FailPurchase(productId, PurchaseFailureReason::ProductUnavailable, "the product is not sold");
        });
        return;
    }
    engine::Log::Info("[StoreSandbox] {} purchase of {} started; no money is taken", SANDBOX_LABEL, productId);
    switch (options.purchase) {
    case SandboxPurchaseOutcome::Success:
        Schedule(options.purchaseDelayMs, [self, productId] {
            if (auto controller = self.lock()) controller->CompletePurchase(productId);
        });
        break;
    case SandboxPurchaseOutcome::Failure:
    case SandboxPurchaseOutcome::Cancel: {
        const bool cancel = options.purchase == SandboxPurchaseOutcome::Cancel;
        const PurchaseFailureReason reason = cancel ? PurchaseFailureReason::UserCancelled : options.purchaseFailureReason;
        Schedule(options.purchaseDelayMs, [self, productId, reason, cancel] {
            if (auto controller = self.lock()) controller->FailPurchase(productId, reason, cancel ? "the player cancelled" : "the sandbox was told to fail");
        });
        break;
    }
    case SandboxPurchaseOutcome::Silent: break;
    }
}

void StoreController::CompletePurchase(const std::string& productId) {
    StoreProduct* product = Find(productId);
    if (!product) return;
    product->hasReceipt = true;
    product->transactionID = "sandbox." + std::to_string(_generation) + "." + std::to_string(++_transactions);
    product->receipt = ReceiptText(productId, product->transactionID);
    if (KeepsReceipt(product->definition.type)) StoreSandbox::Persist(productId);
    Deliver(*product);
    // A consumable is used up once processed.
    if (!KeepsReceipt(product->definition.type)) {
        product->hasReceipt = false;
        product->receipt.clear();
    }
}

void StoreController::Deliver(const StoreProduct& product) {
    std::shared_ptr<IStoreListener> listener = _listener.lock();
    if (!listener) return;
    const PurchaseProcessingResult result = listener->ProcessPurchase(PurchaseEvent{product});
    if (result == PurchaseProcessingResult::Pending) engine::Log::Info("[StoreSandbox] {} left pending", product.definition.id);
}

void StoreController::FailPurchase(const std::string& productId, PurchaseFailureReason reason, const std::string& message) {
    std::shared_ptr<IStoreListener> listener = _listener.lock();
    if (!listener) return;
    const StoreProduct* found = WithID(productId);
    StoreProduct product = found ? *found : StoreProduct{ProductDefinition{productId, productId, StoreProductType::Consumable, {}}, {}, false, {}, {}, false};
    listener->OnPurchaseFailed(product, PurchaseFailureDescription{productId, reason, message});
}

void StoreController::RestoreTransactions(std::function<void(bool, const std::string&)> done) {
    std::weak_ptr<StoreController> self = weak_from_this();
    Schedule(0, [self, done = std::move(done)] {
        std::shared_ptr<StoreController> controller = self.lock();
        if (!controller) {
            if (done) done(false, "the store is gone");
            return;
        }
        std::vector<std::string> owned;
        for (const StoreProduct& product : controller->_products) {
            if (product.hasReceipt && KeepsReceipt(product.definition.type)) owned.push_back(product.definition.id);
        }
        for (const std::string& id : owned) {
            if (const StoreProduct* product = controller->WithID(id)) controller->Deliver(*product);
        }
        if (done) done(true, "");
    });
}

void GooglePlayStoreExtensions::RestoreTransactions(std::function<void(bool, const std::string&)> callback) {
    std::shared_ptr<StoreController> controller = _controller.lock();
    if (!controller) {
        if (callback) Schedule(0, [callback] { callback(false, "the store has not started"); });
        return;
    }
    controller->RestoreTransactions(std::move(callback));
}

std::optional<SubscriptionInfo> SubscriptionManager::getSubscriptionInfo() const {
    if (!_product.hasReceipt) return std::nullopt;
    const auto& answers = Current().options.subscriptionAnswers;
    auto it = answers.find(_product.definition.id);
    if (it == answers.end()) return SubscriptionInfo(SubscriptionResult::True);
    if (!it->second) return std::nullopt;
    return SubscriptionInfo(*it->second);
}

StoreSandboxOptions& StoreSandbox::Options() { return Current().options; }

void StoreSandbox::Reset() {
    State& state = Current();
    state.options = StoreSandboxOptions{};
    state.controller.reset();
    ++state.generation;
}

unsigned StoreSandbox::Generation() { return Current().generation; }

std::shared_ptr<StoreController> StoreSandbox::Controller() { return Current().controller; }

std::set<std::string> StoreSandbox::PersistedReceipts() {
    std::set<std::string> ids;
    const nlohmann::json receipts = ReadReceipts();
    if (receipts.contains("receipts") && receipts["receipts"].is_object()) {
        for (auto it = receipts["receipts"].begin(); it != receipts["receipts"].end(); ++it) ids.insert(it.key());
    }
    return ids;
}

void StoreSandbox::Persist(const std::string& productId) {
    nlohmann::json receipts = ReadReceipts();
    receipts["receipts"][productId] = true;
    if (!engine::AtomicFile::WriteAtomically(engine::DataFolder::File(RECEIPTS_FILE), receipts.dump(2))) {
        engine::Log::Error("[StoreSandbox] The receipt of {} could not be saved; it lasts for this run only", productId);
    }
}

void StoreSandbox::Initialize(std::weak_ptr<IStoreListener> listener, const ConfigurationBuilder& builder) {
    State& state = Current();
    const StoreSandboxOptions& options = state.options;
    engine::Log::Info("[StoreSandbox] Starting the {} store ({}) with {} products", SANDBOX_LABEL, builder.storeModule(), builder.products().size());
    switch (options.start) {
    case SandboxStartOutcome::Silent: return;
    case SandboxStartOutcome::Failed: {
        const InitializationFailureReason reason = options.startFailureReason;
        const std::string message = options.startFailureMessage;
        Schedule(options.startDelayMs, [listener, reason, message] {
            if (auto target = listener.lock()) target->OnInitializeFailed(reason, message);
        });
        return;
    }
    case SandboxStartOutcome::Started: break;
    }
    const std::set<std::string> owned = PersistedReceipts();
    std::vector<StoreProduct> products;
    for (const ProductDefinition& definition : builder.products()) {
        if (std::any_of(products.begin(), products.end(), [&](const StoreProduct& made) { return made.definition.id == definition.id; })) continue;
        StoreProduct product;
        product.definition = definition;
        auto price = options.prices.find(definition.id);
        product.metadata.localizedPrice = price == options.prices.end() ? DEFAULT_PRICE : price->second;
        product.metadata.localizedPriceString = PriceText(product.metadata.localizedPrice);
        product.metadata.isoCurrencyCode = CURRENCY;
        product.metadata.localizedTitle = definition.id;
        product.metadata.localizedDescription = "A sandbox product: buying it takes no money";
        product.availableToPurchase = options.unavailableProducts.count(definition.id) == 0;
        if (KeepsReceipt(definition.type) && owned.count(definition.id)) {
            product.hasReceipt = true;
            product.transactionID = "sandbox.restored." + definition.id;
            product.receipt = ReceiptText(definition.id, product.transactionID);
        }
        products.push_back(std::move(product));
    }
    const unsigned generation = state.generation;
    Schedule(options.startDelayMs, [listener, products = std::move(products), generation]() mutable {
        std::shared_ptr<IStoreListener> target = listener.lock();
        if (!target) return;
        auto controller = std::make_shared<StoreController>(listener, std::move(products), generation);
        Current().controller = controller;
        engine::Log::Info("[StoreSandbox] The {} store started; purchases are simulated", SANDBOX_LABEL);
        target->OnInitialized(controller, std::make_shared<ExtensionProvider>(controller));
    });
}

} // namespace sdk
