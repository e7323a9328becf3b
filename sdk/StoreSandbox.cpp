/*
 * Simulates a store from its start through purchase, restore and redelivery. Initialize builds the
 * products from the builder, the options and the receipts file; a scheduled step then creates the
 * controller and hands it to the listener. A successful purchase runs through InitiatePurchase,
 * Pay and Deliver, and stays in the file's "pending" list until the listener completes or confirms
 * it. Options, controller and a generation number sit in one shared State, and scheduled work that
 * finds the number changed by Reset does not run. That work holds listener and controller weakly,
 * so either may be gone when it runs.
 */
#include "sdk/StoreSandbox.h"

#include "sdk/Sandbox.h"
#include "sdk/StoreSandboxDialog.h"
#include "sdk/StoreSandboxSigner.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/JsonText.h"
#include "engine/assets/Resources.h"
#include "engine/async/Delay.h"
#include "engine/async/NextFrame.h"
#include "engine/async/Task.h"
#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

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
    // Even with no delay the work waits a frame, so an answer does not arrive inside the call that
    // asked for it.
    co_await engine::NextFrame();
    if (milliseconds > 0) co_await engine::Delay(milliseconds);
    // Checked after both waits, so a Reset during either one drops the work, including any
    // callback it would have made.
    if (generation != Current().generation) co_return;
    work();
}

// The generation is read now, at scheduling time; reading it after the wait would make the
// comparison in Later pointless.
void Schedule(int milliseconds, std::function<void()> work) { Later(milliseconds, Current().generation, std::move(work)).Forget(); }

// Decides whether a purchase is remembered as owned under "receipts". Consumables are not, so they
// are neither restored nor given a receipt at the next start.
bool KeepsReceipt(StoreProductType type) { return type != StoreProductType::Consumable; }

std::filesystem::path ReceiptsFile() { return engine::DataFolder::File(StoreSandbox::RECEIPTS_FILE); }

// The result is an object in every case, empty when the file is missing or unreadable, so callers
// can look up keys without checking the root.
nlohmann::json ReadReceipts() {
    const std::optional<std::string> text = engine::AtomicFile::ReadAll(ReceiptsFile());
    if (!text) return nlohmann::json::object();
    nlohmann::json parsed = engine::JsonText::Parse(*text);
    if (parsed.is_discarded() || !parsed.is_object()) {
        // Moving the file aside keeps its text from being replaced by the next write.
        engine::AtomicFile::MoveAside(ReceiptsFile(), "unreadable");
        engine::Log::Error("[StoreSandbox] {} could not be read; it was moved aside and the sandbox starts with no receipts",
                           StoreSandbox::RECEIPTS_FILE);
        return nlohmann::json::object();
    }
    return parsed;
}

// `what` opens the error sentence, so pass a phrase such as "The purchase of coins". A failed
// write is only logged; the caller goes on.
void WriteReceipts(const nlohmann::json& receipts, const std::string& what) {
    if (!engine::AtomicFile::WriteAtomically(ReceiptsFile(), receipts.dump(2))) {
        engine::Log::Error("[StoreSandbox] {} could not be saved; it lasts for this run only", what);
    }
}

// Shaped as the store's receipts are: the payload is JSON text holding the purchase data (JSON text
// again); the sandbox's own signature of the whole receipt travels beside it.
std::string ReceiptText(const std::string& productId, const std::string& transactionId) {
    // Each level becomes text before it is put into the next, so a reader parses three times: the
    // receipt, then its "Payload", then the "json" inside that.
    const std::string purchaseData = nlohmann::json{{"orderId", transactionId}, {"productId", productId}, {"sandbox", true}}.dump();
    const std::string payload = nlohmann::json{{"json", purchaseData}, {"signature", "sandbox-unsigned"}}.dump();
    return nlohmann::json{{"Store", "GooglePlay"}, {"Sandbox", true}, {"ProductId", productId}, {"TransactionID", transactionId}, {"Payload", payload}}
        .dump();
}

// Gives the product a receipt for the transaction, signed as the options say.
void SignReceipt(StoreProduct& product, const std::string& transactionId) {
    product.hasReceipt = true;
    product.transactionID = transactionId;
    product.receipt = ReceiptText(product.definition.id, transactionId);
    // The signature is made from the exact receipt text, so the receipt must be set first and not
    // be changed afterwards.
    product.signature = Current().options.forgeSignatures ? StoreSandboxSigner::SignWithForeignKey(product.receipt) : StoreSandboxSigner::Sign(product.receipt);
}

// Both "receipts" and "pending" store this shape, and ReadReceipt looks for the same keys; change
// them together.
nlohmann::json TransactionJson(const StoreProduct& product) {
    return nlohmann::json{{"productId", product.definition.id}, {"transactionId", product.transactionID}, {"receipt", product.receipt}, {"signature", product.signature}};
}

// A persisted receipt: the transaction object, or `true` as files of older runs wrote it.
void ReadReceipt(const nlohmann::json& entry, StoreProduct& product) {
    // A stored receipt is taken over with its own signature and not signed again, so the current
    // forgeSignatures option does not affect it.
    if (entry.is_object() && entry.value("receipt", std::string()).size()) {
        product.hasReceipt = true;
        product.transactionID = entry.value("transactionId", std::string());
        product.receipt = entry.value("receipt", std::string());
        product.signature = entry.value("signature", std::string());
        return;
    }
    // Reached for `true` and for an object without receipt text. A product "vip" gets the
    // transaction id "sandbox.restored.vip" at each start, as the new receipt is not written back
    // to the file.
    SignReceipt(product, "sandbox.restored." + product.definition.id);
}

struct CurrencyStyle {
    const char* code;
    const char* symbol;
    bool symbolFirst;
    char decimalSeparator;
};

// How the store writes prices in the currencies the sandbox can be set to.
constexpr CurrencyStyle CURRENCY_STYLES[] = {{"USD", "$", true, '.'},  {"EUR", "\u20AC", true, ','}, {"GBP", "\u00A3", true, '.'},
                                             {"INR", "\u20B9", true, '.'}};

} // namespace

void StoreSandboxSettings::Deserialize(const engine::AssetReader& reader) {
    Asset::Deserialize(reader);
    reader.Read("currency", currency);
    const nlohmann::json& object = reader.object();
    // A missing "prices" section, or one that is not an object, leaves the map as it was. A price
    // that is not a number is reported through the reader.
    if (auto found = object.find("prices"); found != object.end() && found->is_object()) {
        for (auto it = found->begin(); it != found->end(); ++it) {
            if (it->is_number()) prices[it.key()] = it->get<double>();
            else reader.Fail("prices", "holds a price that is not a number: " + it.key());
        }
    }
    // Unlike a bad price, a title that is not a string is skipped without a report.
    if (auto found = object.find("titles"); found != object.end() && found->is_object()) {
        for (auto it = found->begin(); it != found->end(); ++it) {
            if (it->is_string()) titles[it.key()] = it->get<std::string>();
        }
    }
}

ConfigurationBuilder& ConfigurationBuilder::AddProduct(const std::string& id, StoreProductType type, const std::vector<std::string>& storeIds,
                                                       std::vector<PayoutDefinition> payouts) {
    // Only the first store id is used; with none given, the product's own id doubles as the store
    // id. Repeated products are accepted here, and Initialize keeps the first.
    ProductDefinition definition{id, storeIds.empty() ? id : storeIds.front(), type, std::move(payouts)};
    _products.push_back(std::move(definition));
    return *this;
}

StoreController::StoreController(std::weak_ptr<IStoreListener> listener, std::vector<StoreProduct> products, unsigned generation)
    : _listener(std::move(listener)), _products(std::move(products)), _generation(generation) {}

// The pointer leads into the controller's own list, so it must not outlive the controller. An
// unknown id gives null.
const StoreProduct* StoreController::WithID(const std::string& id) const {
    auto it = std::find_if(_products.begin(), _products.end(), [&](const StoreProduct& product) { return product.definition.id == id; });
    return it == _products.end() ? nullptr : &*it;
}

const StoreProduct* StoreController::WithStoreSpecificID(const std::string& id) const {
    auto it = std::find_if(_products.begin(), _products.end(), [&](const StoreProduct& product) { return product.definition.storeSpecificId == id; });
    return it == _products.end() ? nullptr : &*it;
}

// Reuses the search in WithID; the cast takes off the const that WithID adds, which Pay needs in
// order to change the product.
StoreProduct* StoreController::Find(const std::string& id) { return const_cast<StoreProduct*>(WithID(id)); }

void StoreController::InitiatePurchase(const std::string& productId) {
    const StoreSandboxOptions& options = Current().options;
    // The controller must be owned by a shared_ptr, otherwise this pointer is empty and none of
    // the steps below reach the listener.
    std::weak_ptr<StoreController> self = weak_from_this();
    const StoreProduct* product = WithID(productId);
    // Comes before the outcome is looked at, so an unknown or unavailable product fails as
    // ProductUnavailable whatever outcome is set.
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
            if (auto controller = self.lock()) controller->Pay(productId);
        });
        break;
    case SandboxPurchaseOutcome::Failure:
    case SandboxPurchaseOutcome::Cancel: {
        // Cancel reports UserCancelled in every case; the configured failure reason counts for
        // Failure alone. Both values are copied into the scheduled work, so later changes to the
        // options do not affect this purchase.
        const bool cancel = options.purchase == SandboxPurchaseOutcome::Cancel;
        const PurchaseFailureReason reason = cancel ? PurchaseFailureReason::UserCancelled : options.purchaseFailureReason;
        Schedule(options.purchaseDelayMs, [self, productId, reason, cancel] {
            if (auto controller = self.lock()) controller->FailPurchase(productId, reason, cancel ? "the player cancelled" : "the sandbox was told to fail");
        });
        break;
    }
    case SandboxPurchaseOutcome::Ask:
        // The answer comes from the dialog and not through Schedule, so no generation check guards
        // it; Reset closes the dialog itself.
        StoreSandboxDialog::Open(product->metadata.localizedTitle, product->metadata.localizedPriceString, [self, productId](bool confirmed) {
            std::shared_ptr<StoreController> controller = self.lock();
            if (!controller) return;
            if (confirmed) controller->Pay(productId);
            else controller->FailPurchase(productId, PurchaseFailureReason::UserCancelled, "the player cancelled");
        });
        break;
    // The listener hears nothing and nothing is written to the file, as with a store that does not
    // answer.
    case SandboxPurchaseOutcome::Silent: break;
    }
}

// The order of steps matters: sign, write to disk, ask the afterPayment hook, use up a consumable,
// deliver.
void StoreController::Pay(const std::string& productId) {
    StoreProduct* product = Find(productId);
    if (!product) return;
    // The id joins the store's generation and a running count: the second payment in generation 1
    // is "sandbox.1.2".
    SignReceipt(*product, "sandbox." + std::to_string(_generation) + "." + std::to_string(++_transactions));
    // The transaction is on disk before anyone hears of it, so a run killed now gets it again.
    StoreSandbox::RecordPayment(*product);
    // Copied before a consumable's receipt is cleared below, because the listener still needs the
    // receipt and signature.
    const StoreProduct paid = *product;
    // When the hook returns false the payment stops here, already on disk but not delivered. The
    // "pending" entry then brings it back at the next start, as after a run that was killed.
    if (const auto& afterPayment = Current().options.afterPayment; afterPayment && !afterPayment(paid)) return;
    // A consumable is used up once paid; its transaction is what the listener processes.
    if (!KeepsReceipt(product->definition.type)) {
        product->hasReceipt = false;
        product->receipt.clear();
        product->signature.clear();
    }
    Deliver(paid);
}

void StoreController::Deliver(const StoreProduct& product) {
    std::shared_ptr<IStoreListener> listener = _listener.lock();
    // With the listener gone the transaction stays in "pending", so a later start can deliver it.
    if (!listener) return;
    const PurchaseProcessingResult result = listener->ProcessPurchase(PurchaseEvent{product});
    if (result == PurchaseProcessingResult::Pending) {
        engine::Log::Info("[StoreSandbox] {} left pending; it is delivered again after the next start", product.definition.id);
        return;
    }
    // Removed only after the listener has processed it. A run that ends between the two delivers
    // the same transaction again, so a listener can see one twice.
    StoreSandbox::ForgetTransaction(product.transactionID);
}

// Finishes a purchase the listener had left pending. The match is by transaction id, so the
// product passed in must still carry the id it was delivered with.
void StoreController::ConfirmPendingPurchase(const StoreProduct& product) { StoreSandbox::ForgetTransaction(product.transactionID); }

void StoreController::DeliverUnfinished(std::vector<StoreProduct> unfinished) {
    // Each one takes the normal path through Deliver, so a purchase left pending again stays in
    // the file for another start.
    for (const StoreProduct& product : unfinished) {
        engine::Log::Info("[StoreSandbox] Delivering the unfinished purchase of {} ({})", product.definition.id, product.transactionID);
        Deliver(product);
    }
}

void StoreController::FailPurchase(const std::string& productId, PurchaseFailureReason reason, const std::string& message) {
    std::shared_ptr<IStoreListener> listener = _listener.lock();
    if (!listener) return;
    const StoreProduct* found = WithID(productId);
    // An id the store does not know still reaches the listener, as a placeholder product that
    // carries the id and no receipt.
    StoreProduct product = found ? *found : StoreProduct{ProductDefinition{productId, productId, StoreProductType::Consumable, {}}, {}, false, {}, {}, false, {}};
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
        // The ids are gathered before the first delivery, so listener code does not run while the
        // product list is being walked.
        std::vector<std::string> owned;
        for (const StoreProduct& product : controller->_products) {
            if (product.hasReceipt && KeepsReceipt(product.definition.type)) owned.push_back(product.definition.id);
        }
        for (const std::string& id : owned) {
            if (const StoreProduct* product = controller->WithID(id)) controller->Deliver(*product);
        }
        // Called after the last delivery, and also reports success when nothing was owned.
        if (done) done(true, "");
    });
}

void GooglePlayStoreExtensions::RestoreTransactions(std::function<void(bool, const std::string&)> callback) {
    std::shared_ptr<StoreController> controller = _controller.lock();
    if (!controller) {
        // The refusal is scheduled as well, so the callback comes on a later frame whether or not
        // there is a controller.
        if (callback) Schedule(0, [callback] { callback(false, "the store has not started"); });
        return;
    }
    controller->RestoreTransactions(std::move(callback));
}

// Without a receipt there is no info. With one, a product missing from subscriptionAnswers counts
// as subscribed, an entry with no value gives no info, and any other entry is returned as it
// stands.
std::optional<SubscriptionInfo> SubscriptionManager::getSubscriptionInfo() const {
    if (!_product.hasReceipt) return std::nullopt;
    const auto& answers = Current().options.subscriptionAnswers;
    auto it = answers.find(_product.definition.id);
    if (it == answers.end()) return SubscriptionInfo(SubscriptionResult::True);
    if (!it->second) return std::nullopt;
    return SubscriptionInfo(*it->second);
}

// A live reference that stays valid across Reset, which assigns new options in place. Prices,
// titles and the currency are read when Initialize is called, the purchase outcome at each
// InitiatePurchase.
StoreSandboxOptions& StoreSandbox::Options() { return Current().options; }

// The receipts file is left alone, so Reset followed by Initialize behaves like a restart of the
// app: owned products and unfinished purchases come back from disk.
void StoreSandbox::Reset() {
    State& state = Current();
    state.options = StoreSandboxOptions{};
    state.controller.reset();
    ++state.generation;
    StoreSandboxDialog::Close();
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

// Gives one id for each pending transaction, so a consumable with two unfinished purchases is
// listed twice.
std::vector<std::string> StoreSandbox::UnfinishedTransactions() {
    std::vector<std::string> ids;
    const nlohmann::json receipts = ReadReceipts();
    if (receipts.contains("pending") && receipts["pending"].is_array()) {
        for (const nlohmann::json& entry : receipts["pending"]) {
            if (entry.is_object()) ids.push_back(entry.value("productId", std::string()));
        }
    }
    return ids;
}

void StoreSandbox::Persist(const std::string& productId) {
    nlohmann::json receipts = ReadReceipts();
    // Stores a bare `true`, replacing any transaction kept for this product; ReadReceipt signs a
    // new receipt for it at the next Initialize. A running controller does not notice.
    receipts["receipts"][productId] = true;
    WriteReceipts(receipts, "The receipt of " + productId);
}

// "receipts" holds one entry for each product id, so a newer purchase replaces the older, while
// "pending" gains an entry with every payment. Both changes go out in a single write.
void StoreSandbox::RecordPayment(const StoreProduct& product) {
    nlohmann::json receipts = ReadReceipts();
    if (KeepsReceipt(product.definition.type)) receipts["receipts"][product.definition.id] = TransactionJson(product);
    if (!receipts.contains("pending") || !receipts["pending"].is_array()) receipts["pending"] = nlohmann::json::array();
    receipts["pending"].push_back(TransactionJson(product));
    WriteReceipts(receipts, "The purchase of " + product.definition.id);
}

void StoreSandbox::ForgetTransaction(const std::string& transactionId) {
    nlohmann::json receipts = ReadReceipts();
    if (!receipts.contains("pending") || !receipts["pending"].is_array()) return;
    // A reference into `receipts`, so erasing here changes what is written below.
    nlohmann::json& pending = receipts["pending"];
    const std::size_t before = pending.size();
    for (auto it = pending.begin(); it != pending.end();) {
        // erase returns the element after the removed one, so the iterator is advanced only when
        // the entry is kept.
        it = it->is_object() && it->value("transactionId", std::string()) == transactionId ? pending.erase(it) : it + 1;
    }
    // Restored purchases also end up here, often with nothing pending, and the file is then not
    // rewritten.
    if (pending.size() != before) WriteReceipts(receipts, "The end of transaction " + transactionId);
}

// For 4.99, "USD" gives $4.99, "EUR" gives the euro sign and 4,99, and a code missing from the
// table, such as "CHF", gives "4.99 CHF".
std::string StoreSandbox::PriceText(double price, const std::string& currency) {
    const CurrencyStyle* style = nullptr;
    for (const CurrencyStyle& each : CURRENCY_STYLES) {
        if (currency == each.code) style = &each;
    }
    char amount[32];
    // Rounding first sends exact halves away from zero: 0.125 becomes 12.5, then 13, and prints as
    // 0.13.
    std::snprintf(amount, sizeof amount, "%.2f", std::round(price * 100.0) / 100.0);
    std::string text = amount;
    if (!style) return text + " " + currency;
    std::replace(text.begin(), text.end(), '.', style->decimalSeparator);
    return style->symbolFirst ? style->symbol + text : text + " " + style->symbol;
}

void StoreSandbox::ApplyShippedSettings() {
    const auto* settings = engine::Resources::Load<StoreSandboxSettings>(SETTINGS_PATH);
    if (!settings) return;
    StoreSandboxOptions& options = Current().options;
    // The currency is overwritten, but emplace keeps a price or title already in the options, so
    // values set beforehand win. Call this before Initialize, which copies them into the products.
    options.currency = settings->currency;
    for (const auto& [id, price] : settings->prices) options.prices.emplace(id, price);
    for (const auto& [id, title] : settings->titles) options.titles.emplace(id, title);
}

void StoreSandbox::Initialize(std::weak_ptr<IStoreListener> listener, const ConfigurationBuilder& builder) {
    State& state = Current();
    const StoreSandboxOptions& options = state.options;
    engine::Log::Info("[StoreSandbox] Starting the {} store ({}) with {} products", SANDBOX_LABEL, builder.storeModule(), builder.products().size());
    switch (options.start) {
    case SandboxStartOutcome::Silent: return;
    case SandboxStartOutcome::Failed: {
        const InitializationFailureReason reason = options.startFailureReason;
        // Reason and message are copied, since the options can change before the delay is over.
        const std::string message = options.startFailureMessage;
        Schedule(options.startDelayMs, [listener, reason, message] {
            if (auto target = listener.lock()) target->OnInitializeFailed(reason, message);
        });
        return;
    }
    case SandboxStartOutcome::Started: break;
    }
    const nlohmann::json persisted = ReadReceipts();
    const nlohmann::json receipts = persisted.contains("receipts") && persisted["receipts"].is_object() ? persisted["receipts"] : nlohmann::json::object();
    std::vector<StoreProduct> products;
    for (const ProductDefinition& definition : builder.products()) {
        // The first definition of an id wins; later ones with the same id are dropped.
        if (std::any_of(products.begin(), products.end(), [&](const StoreProduct& made) { return made.definition.id == definition.id; })) continue;
        StoreProduct product;
        product.definition = definition;
        auto price = options.prices.find(definition.id);
        product.metadata.localizedPrice = price == options.prices.end() ? DEFAULT_PRICE : price->second;
        product.metadata.localizedPriceString = PriceText(product.metadata.localizedPrice, options.currency);
        product.metadata.isoCurrencyCode = options.currency;
        auto title = options.titles.find(definition.id);
        product.metadata.localizedTitle = title == options.titles.end() ? definition.id : title->second;
        product.metadata.localizedDescription = "A sandbox product: buying it takes no money";
        product.availableToPurchase = options.unavailableProducts.count(definition.id) == 0;
        if (KeepsReceipt(definition.type) && receipts.contains(definition.id)) ReadReceipt(receipts[definition.id], product);
        products.push_back(std::move(product));
    }
    std::vector<StoreProduct> unfinished;
    if (persisted.contains("pending") && persisted["pending"].is_array()) {
        for (const nlohmann::json& entry : persisted["pending"]) {
            if (!entry.is_object()) continue;
            auto known = std::find_if(products.begin(), products.end(), [&](const StoreProduct& made) { return made.definition.id == entry.value("productId", ""); });
            // A pending purchase of a product the builder does not list is passed over now but
            // remains in the file.
            if (known == products.end()) continue;
            // Works on a copy, so a pending consumable carries its receipt to the listener without
            // the store's own product appearing to have one.
            StoreProduct product = *known;
            ReadReceipt(entry, product);
            unfinished.push_back(std::move(product));
        }
    }
    const unsigned generation = state.generation;
    // The lambda is mutable because it moves the lists out of its captures when it runs.
    Schedule(options.startDelayMs, [listener, products = std::move(products), unfinished = std::move(unfinished), generation]() mutable {
        std::shared_ptr<IStoreListener> target = listener.lock();
        if (!target) return;
        auto controller = std::make_shared<StoreController>(listener, std::move(products), generation);
        // Set before the listener is told, so Controller() already gives the new store inside
        // OnInitialized.
        Current().controller = controller;
        engine::Log::Info("[StoreSandbox] The {} store started; purchases are simulated", SANDBOX_LABEL);
        // The listener's code may call Reset here, which is why the generation is compared once
        // more before the unfinished purchases go out.
        target->OnInitialized(controller, std::make_shared<ExtensionProvider>(controller));
        // A real store hands its unfinished transactions over once it has started.
        if (!unfinished.empty() && Current().generation == generation) controller->DeliverUnfinished(std::move(unfinished));
    });
}

} // namespace sdk
