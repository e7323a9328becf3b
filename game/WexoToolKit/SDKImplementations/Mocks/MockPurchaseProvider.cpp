/*
 * Plays a store in memory, with the mock dialog deciding each purchase. BuyProduct looks the
 * product up, keeps the caller's two actions, raises the start event and opens the dialog; the
 * dialog's answer comes back through OnPurchaseSuccess or OnPurchaseFailure. Both raise their
 * event before running the kept action. Initialize has to supply the catalogue first, because
 * products are found only there.
 */
#include "game/WexoToolKit/SDKImplementations/Mocks/MockPurchaseProvider.h"

#include "game/WexoToolKit/Runtime/Core/Events/EventsNameCreator.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/Events/ObservableEventKeys.h"
#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"
#include "game/WexoToolKit/Runtime/Data/SDKSettings.h"
#include "game/WexoToolKit/SDKImplementations/Mocks/MockViewFactory.h"

#include <algorithm>

namespace game {

namespace {

// Reported for every product, whatever its catalogue entry says.
constexpr double MOCK_PRICE = 100.0;

EventPayload IdAndType(const ProductData& product) {
    return {{ObservableEventKeys::PurchaseProductId, product.productId}, {ObservableEventKeys::PurchaseType, EnumName(product.type)}};
}

void Raise(PurchaseActions action, EventPayload payload) {
    EventsObserver::Instance().RaiseEvent(EventsNameCreator::GetName(action), std::move(payload));
}

} // namespace

void MockPurchaseProvider::Initialize(std::vector<ProductData> products) {
    // Replaces the whole catalogue, which ends the validity of pointers returned by Find. The list
    // of purchased products is kept.
    catalog = std::move(products);
    WexoGamesLoger::DebugLog("[MockPurchases] Initialized successfully");
}

const ProductData* MockPurchaseProvider::Find(const std::string& productId) const {
    auto it = std::find_if(catalog.begin(), catalog.end(), [&](const ProductData& product) { return product.productId == productId; });
    // Points into the catalogue, or is null for an unknown id. With duplicate ids the first entry
    // wins.
    return it == catalog.end() ? nullptr : &*it;
}

bool MockPurchaseProvider::IsPurchased(const std::string& productId) {
    return std::find(purchasedProducts.begin(), purchasedProducts.end(), productId) != purchasedProducts.end();
}

std::optional<ProductData> MockPurchaseProvider::GetProductData(const std::string& productId) {
    const ProductData* product = Find(productId);
    // Returns a copy, so the caller's record stays valid when the catalogue is replaced.
    return product ? std::optional<ProductData>(*product) : std::nullopt;
}

void MockPurchaseProvider::RestorePurchases(std::function<void(bool, const std::string&)> callback) {
    if (callback) callback(true, "");
}

void MockPurchaseProvider::BuyProduct(const std::string& productId, ProductCallback onSuccess, ProductCallback onFailure) {
    const ProductData* found = Find(productId);
    // Leaves before the kept actions are touched and before an event is raised, so an unknown id
    // does not disturb a purchase whose dialog is still open.
    if (!found) {
        WexoGamesLoger::DebugLog("[MockPurchases] Product " + productId + " not found");
        if (onFailure) onFailure(ProductData(productId, ProductType::Consumable));
        return;
    }
    // There is one pair of actions for the whole provider, so the latest purchase's actions are
    // the ones that run.
    purchaseSuccess = std::move(onSuccess);
    purchaseFailure = std::move(onFailure);
    // Copied so that the steps below do not depend on the catalogue's storage, which event
    // listeners could cause to be replaced.
    const ProductData product = *found;
    OnPurchaseStartEvent(product);
    MockPurchaseView* view = PurchaseView();
    if (!view) {
        // Nobody could answer a dialog that is not there: the purchase fails rather than hang.
        OnPurchaseFailure(product);
        return;
    }
    // Held weakly: the flag is owned by the provider alone and disappears with it, so lock then
    // returns null and the dialog's answer is dropped. A shared copy would keep the flag alive and
    // defeat the check.
    std::weak_ptr<bool> alive = _alive;
    view->ShowPurchaseDialog(
        product,
        [this, alive](const ProductData& record) {
            if (alive.lock()) OnPurchaseSuccess(record);
        },
        [this, alive](const ProductData& record) {
            if (alive.lock()) OnPurchaseFailure(record);
        });
}

void MockPurchaseProvider::OnPurchaseStartEvent(const ProductData& product) { Raise(PurchaseActions::PurchaseStarted, IdAndType(product)); }

void MockPurchaseProvider::OnPurchaseSuccess(const ProductData& product) {
    // Consumables are left out, so IsPurchased stays false and they remain available. Other types,
    // once added, make IsProductAvailable false. The entry is added before the event, so listeners
    // already see the product as owned.
    if (product.type != ProductType::Consumable) purchasedProducts.push_back(product.productId);
    // The literals are wrapped in std::string so that they enter the payload as strings and not as
    // character pointers.
    Raise(PurchaseActions::PurchaseSuccess, {{ObservableEventKeys::PurchaseProductData, product},
                                             {ObservableEventKeys::PurchaseType, EnumName(product.type)},
                                             {ObservableEventKeys::PurchaseCurrencyCode, std::string("$")},
                                             {ObservableEventKeys::PurchasePrice, MOCK_PRICE},
                                             {ObservableEventKeys::PurchaseReceipt, std::string("MockReceipt")},
                                             {ObservableEventKeys::PurchaseTransactionID, std::string("MockTransactionID")},
                                             {ObservableEventKeys::PurchaseProductId, product.productId},
                                             {ObservableEventKeys::PurchaseProduct, product},
                                             {ObservableEventKeys::PurchasePayouts, std::vector<ProductDataPayout>{}}});
    if (purchaseSuccess) purchaseSuccess(product);
}

void MockPurchaseProvider::OnPurchaseFailure(const ProductData& product) {
    Raise(PurchaseActions::PurchaseFailed, IdAndType(product));
    // The action is not cleared after use; the next purchase of a known product replaces it.
    if (purchaseFailure) purchaseFailure(product);
}

void MockPurchaseProvider::HandleOnPurchaseProcessing(const ProductData& product) {
    Raise(PurchaseActions::PurchaseProcessing, IdAndType(product));
}

MockPurchaseView* MockPurchaseProvider::PurchaseView() {
    // A destroyed dialog counts as missing and is made again, so callers should ask here each time
    // and not keep the pointer.
    if (!_purchaseView.IsAlive())
        _purchaseView = MakeMockView<MockPurchaseView>(SDKSettings::Instance().mockViewSettings().MockPurchaseView, MockPurchaseView::PREFAB,
                                                       "MockPurchases");
    return _purchaseView.Get();
}

} // namespace game
