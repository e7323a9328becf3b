/*
 * Decides when a subscription offer may show, takes it through its life and turns purchases into
 * events and ad switches. A request passes the checks in ShowSubscription, waits in the command
 * queue and reaches the implementation through ShowCommand with two callbacks: closing leads to
 * OnOfferClosed and frees the queue, continuing leads to BuySubscription. SetImplementation has to
 * come before FirstSubscription, which gives up while the manager is not ready. Offer, purchase
 * and grant callbacks hold a weak pointer to _alive, which no longer locks once the manager is
 * destroyed.
 */
#include "game/WexoToolKit/Runtime/Core/SubscriptionsManager.h"

#include "game/WexoToolKit/Runtime/Core/AdManager.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsNameCreator.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/Events/ObservableEventKeys.h"
#include "game/WexoToolKit/Runtime/Core/PurchaseManager.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/PurchaseUtils.h"
#include "game/WexoToolKit/Runtime/Core/RemoteConfig/RemoteConfigValues.h"
#include "game/WexoToolKit/Runtime/Core/RemoteConfigManager.h"
#include "game/WexoToolKit/Runtime/Core/Statistics/GameStatistic.h"
#include "game/WexoToolKit/Runtime/Core/Subscriptions/ClosableBannerFactory.h"
#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"
#include "game/WexoToolKit/Runtime/Data/SDKSettings.h"

#include "engine/assets/JsonText.h"
#include "engine/async/NextFrame.h"
#include "engine/core/LocalTime.h"
#include "engine/core/Time.h"
#include "engine/scene/Prefab.h"
#include "engine/storage/StoredSettings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace game {

namespace {

const SubscriptionSettings& Settings() { return SDKSettings::Instance().subscriptionSettings(); }

std::string Flag(bool value) { return value ? "True" : "False"; }

} // namespace

SubscriptionsManager::SubscriptionsManager(std::unique_ptr<ISubscription> implementation, GameStatistic* gameStatistic,
                                           PurchaseManager* purchaseManager, AdManager* adManager)
    : _subscriptionImpl(std::move(implementation)), _gameStatistic(gameStatistic), _purchaseManager(purchaseManager), _adManager(adManager) {
    // Stores midnight on the unscaled clock, often as a negative number. Made at clock 10 s and
    // 01:00 local time, it is 10 - 3600 = -3590, so at clock 70 s CanShowSubscription sees 3660 s
    // elapsed.
    _lastMainSubscriptionTime = engine::Time::unscaledTime() - engine::LocalTime::SecondsSinceMidnight();
    if (const SubscriptionCatalog* catalogue = PurchaseUtils::SubscriptionCatalog()) _subscriptionCatalog.Subscriptions = catalogue->Subscriptions;
    LoadShowCounts();
    EventsObserver& bus = EventsObserver::Instance();
    // Keeps the event name with its token, since the destructor needs both to unsubscribe.
    auto subscribe = [&](const std::string& name, void (SubscriptionsManager::*handler)(EventPayload*)) {
        _busTokens.emplace_back(name, bus.SubscribeToEvent(name, [this, handler](EventPayload* payload) { (this->*handler)(payload); }));
    };
    subscribe(EventsNameCreator::GetName(GameLoopEnum::Win), &SubscriptionsManager::AutoSubscription);
    subscribe(EventsNameCreator::GetName(GameLoopEnum::Fail), &SubscriptionsManager::AutoSubscription);
    subscribe(EventsNameCreator::GetName(PurchaseActions::PurchaseRestored), &SubscriptionsManager::PurchaseRestored);
    // Needs the catalogue filled above, because it registers one grant per entry that has a store
    // id.
    RegisterUnfinishedGrants();
}

void SubscriptionsManager::RegisterUnfinishedGrants() {
    if (!_purchaseManager) return;
    // The grant handlers are stored in the purchase facade, which this class does not own and
    // which may call them after the manager has gone.
    std::weak_ptr<bool> alive = _alive;
    for (const SubscriptionData& entry : _subscriptionCatalog.Subscriptions) {
        if (entry.Sku.empty()) continue;
        const std::string id = entry.Id;
        const std::string sku = entry.Sku;
        // Paid in a run that ended before the bought event: the event (and so its rewards) comes now.
        _purchaseManager->RegisterPurchaseGrant(sku, [this, alive, id, sku](const ProductData& product) {
            if (!alive.lock()) return;
            // Looks the entry up again when the grant arrives, rather than keeping a pointer into
            // the catalogue. The steps are the same as after a purchase in this run: ads off
            // first, then the bought event.
            TryDisableAds(GetSubscriptionDataBySku(sku));
            _events.RaiseSubscriptionBought(product, id, UNFINISHED_PURCHASE_PLACEMENT, BUTTON_VIEW_NAME, GetScreenShowCount(id));
        });
    }
}

SubscriptionsManager::~SubscriptionsManager() {
    *_alive = false;
    EventsObserver& bus = EventsObserver::Instance();
    // The bus handlers hold a plain `this` without an _alive check, so leaving one subscribed
    // would call into a destroyed manager.
    for (const auto& [name, token] : _busTokens) bus.UnsubscribeFromEvent(name, token);
}

void SubscriptionsManager::LoadShowCounts() {
    if (!engine::StoredSettings::HasKey(SUBSCRIPTION_SHOW_COUNT_KEY)) return;
    const nlohmann::json stored = engine::JsonText::Parse(engine::StoredSettings::GetString(SUBSCRIPTION_SHOW_COUNT_KEY, "{}"));
    if (!stored.is_object()) {
        WexoGamesLoger::DebugError("[SubscriptionsManager] The stored show counts are not a map of ids to counts; counting from 0");
        return;
    }
    for (const auto& [id, count] : stored.items()) {
        // Skips a count that is not a whole number and keeps the rest: {"a":3,"b":"x"} loads a as
        // 3, while b starts again from 0.
        if (count.is_number_integer()) _screenShowCount[id] = count.get<int>();
    }
}

void SubscriptionsManager::SaveShowCounts() const {
    // Writes the whole map as one JSON object from id to count, the shape that LoadShowCounts
    // expects.
    engine::StoredSettings::SetString(SUBSCRIPTION_SHOW_COUNT_KEY, nlohmann::json(_screenShowCount).dump());
}

int SubscriptionsManager::IncrementShowCount(const std::string& id) {
    // An id not seen before enters the map at 0, so its first show returns 1. Saving at once keeps
    // the count if the run ends while the offer is open.
    const int count = ++_screenShowCount[id];
    SaveShowCounts();
    return count;
}

void SubscriptionsManager::SetImplementation(std::unique_ptr<ISubscription> implementation) {
    // The swap comes first so that the EnablePremium calls made by TryDisableAds below reach the
    // new implementation and not the placeholder.
    _subscriptionImpl = std::move(implementation);
    for (const SubscriptionData& entry : _subscriptionCatalog.Subscriptions) {
        if (!IsSubscriptionActive(entry.Id)) continue;
        _events.RaiseSubscriptionUpdated(entry.Id, true);
        // An entry that sets neither switch, for example one with just LessAds, is announced but
        // changes no ad availability.
        if (entry.DisableInter || entry.DisableBanner) TryDisableAds(&entry);
    }
    // Set after the announcements, so a FirstSubscription call made from one of their handlers
    // still runs its onClosed at once.
    _isReady = true;
    if (Settings().isEnabled) _closableBannerTask = CreateClosableBannerAsync(_alive, this);
}

// A static coroutine that gets the manager as a plain pointer, so the pointer may be used after a
// wait only when `alive` still locks. From the end of the loop to the end of the function there is
// no further wait, so that last check still holds when _closableBanner is set.
engine::Task<void> SubscriptionsManager::CreateClosableBannerAsync(std::weak_ptr<bool> alive, SubscriptionsManager* manager) {
    try {
        if (manager->IsSubscriptionActive(DISABLE_BANNER_ID) || !manager->IsAvailableToPurchase(DISABLE_BANNER_ID)) co_return;
        for (;;) {
            if (!alive.lock()) co_return;
            const RemoteConfigManager* remote = WexoToolKit::Instance().remoteConfigManager();
            // The switch read below is a remote value, so the task looks again every frame until
            // the configuration reports an update. If that does not happen, it keeps waiting until
            // the manager is gone.
            if (remote && remote->IsConfigUpdated()) break;
            co_await engine::NextFrame();
        }
        if (!RemoteConfigValues::closableBannerEnabled()) co_return;
        const engine::PrefabReference banner = ClosableBannerFactory::GetTemplate();
        if (banner.IsSet()) manager->_closableBanner = engine::Prefab::Instantiate(banner.name);
    } catch (...) {
        // The banner overlay is a nicety: a failure to make it leaves the game as it is.
    }
}

void SubscriptionsManager::FirstSubscription(std::function<void()> onClosed) {
    const int n = RemoteConfigValues::sub_launch_session_n();
    // The launch count is a threshold and not an interval: with n = 3, launches 1 and 2 are not
    // due, while 3, 4 and later ones are. A value of 0 or less turns the start-up offer off.
    const bool due = _isReady && n > 0 && _gameStatistic && _gameStatistic->LaunchCount() >= n;
    if (due) {
        ShowSubscription(APP_STARTUP_PLACEMENT, SUBSCRIPTION_DEFAULT_ID, SUBSCRIPTION_DEFAULT_VIEW_NAME, std::move(onClosed));
    } else if (onClosed) {
        onClosed();
    }
}

bool SubscriptionsManager::IsSubscriptionActive(const std::string& id) const {
    const SubscriptionData* entry = GetSubscriptionData(id);
    if (!entry) return false;
    // Without a purchase facade nothing counts as active, so offers and ads behave as for a player
    // without a subscription.
    const bool active = _purchaseManager && _purchaseManager->SubscriptionIsActive(entry->Sku);
    WexoGamesLoger::DebugLog(fmt::format("[SubscriptionsManager] IsSubscriptionActive {0} is {1}", id, Flag(active)));
    return active;
}

bool SubscriptionsManager::IsAvailableToPurchase(const std::string& id) const {
    const SubscriptionData* entry = GetSubscriptionData(id);
    if (!entry || !_purchaseManager) return false;
    // Ownership is checked apart from availability because a product can be on sale in the store
    // and already belong to the player.
    return _purchaseManager->IsProductAvailable(entry->Sku) && !_purchaseManager->IsProductPurchased(entry->Sku);
}

bool SubscriptionsManager::CanShowSubscription(int level, const std::string& placementId) {
    // The method is static and asks the toolkit's current manager, so a manager that is not yet
    // registered there gets false even if it is ready itself.
    const SubscriptionsManager* manager = WexoToolKit::Instance().subscriptionManager();
    if (!manager || !manager->IsReady() || placementId != BEFORE_LEVEL_PLACEMENT) return false;
    const int n = RemoteConfigValues::sub_show_level_n();
    // With n = 3, levels 3, 6 and 9 pass and level 7 does not. The n <= 0 test must stay ahead of
    // the remainder, which would otherwise divide by zero.
    if (n <= 0 || level <= 0 || level % n != 0) return false;
    // Drops the fraction, and the comparison below is strict: with a cooldown of 60, an elapsed
    // time of 60.9 s becomes 60 and is refused, while 61 s passes.
    const int elapsed = static_cast<int>(std::trunc(engine::Time::unscaledTime() - _lastMainSubscriptionTime));
    return RemoteConfigValues::sub_show_cd() < elapsed;
}

const SubscriptionData* SubscriptionsManager::GetSubscriptionData(const std::string& id) const {
    const auto& entries = _subscriptionCatalog.Subscriptions;
    auto it = std::find_if(entries.begin(), entries.end(), [&](const SubscriptionData& entry) { return entry.Id == id; });
    // The pointer leads into the manager's own catalogue and must not outlive it. If two entries
    // share an id, the first one is used.
    if (it != entries.end()) return &*it;
    WexoGamesLoger::DebugError("Subscription Data with id " + id + " not found");
    return nullptr;
}

std::optional<std::string> SubscriptionsManager::GetSku(const std::string& id) const {
    const auto& entries = _subscriptionCatalog.Subscriptions;
    auto it = std::find_if(entries.begin(), entries.end(), [&](const SubscriptionData& entry) { return entry.Id == id; });
    if (it != entries.end()) return it->Sku;
    WexoGamesLoger::DebugError("Subscription Sku with id " + id + " not found");
    return std::nullopt;
}

const SubscriptionData* SubscriptionsManager::GetSubscriptionDataBySku(const std::string& sku) const {
    const auto& entries = _subscriptionCatalog.Subscriptions;
    auto it = std::find_if(entries.begin(), entries.end(), [&](const SubscriptionData& entry) { return entry.Sku == sku; });
    // A miss is not logged, unlike in the lookups by id: PurchaseRestored may bring the store id
    // of a product that is not a subscription.
    return it == entries.end() ? nullptr : &*it;
}

int SubscriptionsManager::GetScreenShowCount(const std::string& id) const {
    auto it = _screenShowCount.find(id);
    return it == _screenShowCount.end() ? 0 : it->second;
}

std::vector<SubscriptionData> SubscriptionsManager::GetSubscriptionsByLessAds() const { return _subscriptionCatalog.GetSubscriptionsByLessAds(); }

bool SubscriptionsManager::AnyDisableAdsSubscriptionActive() const {
    const auto& entries = _subscriptionCatalog.Subscriptions;
    auto it = std::find_if(entries.begin(), entries.end(), [](const SubscriptionData& entry) { return entry.DisableInter || entry.DisableBanner; });
    return it != entries.end() && IsSubscriptionActive(it->Id);
}

void SubscriptionsManager::TryDisableAds(const SubscriptionData* entry) {
    // Accepts null so that callers can pass the result of a lookup by store id straight in.
    if (!entry) return;
    WexoGamesLoger::DebugLog(fmt::format("[SubscriptionsManager] DisableAds status {0}, DisableBanner: {1}, DisableInter: {2}", entry->Id,
                                         Flag(entry->DisableBanner), Flag(entry->DisableInter)));
    if (entry->DisableBanner) {
        EnablePremium();
        // Availability is only ever switched off in this class; nothing here turns an ad type on
        // again when a subscription ends.
        if (_adManager) _adManager->ChangeAdAvailability(AdTypes::Banner, false);
    }
    if (entry->DisableInter) {
        EnablePremium();
        if (_adManager) _adManager->ChangeAdAvailability(AdTypes::Interstitial, false);
    }
}

void SubscriptionsManager::AutoSubscription(EventPayload*) {
    // Without statistics the level is 0, which CanShowSubscription refuses, so no automatic offer
    // appears.
    const int level = _gameStatistic ? _gameStatistic->SessionLevel() : 0;
    if (!CanShowSubscription(level, BEFORE_LEVEL_PLACEMENT)) {
        WexoGamesLoger::DebugLog(fmt::format("[SubscriptionsManager] Cannot show subscription at level {0}, not enough levels", level));
        return;
    }
    const SubscriptionSettings& settings = Settings();
    // Takes the first pick in list order that can be bought: if the first is active and the second
    // is for sale, the second shows. When none fits, or in another selection mode, the main offer
    // below is requested, and ShowSubscription can still refuse it.
    if (settings.autoShowSelectionMode == AutoShowSelectionMode::FirstAvailable) {
        for (const SubscriptionAutoShowData& pick : settings.autoShowData) {
            if (IsAvailableToPurchase(pick.subscriptionId) && !IsSubscriptionActive(pick.subscriptionId)) {
                ShowSubscription(BEFORE_LEVEL_PLACEMENT, pick.subscriptionId, pick.viewName, nullptr);
                return;
            }
        }
    }
    ShowSubscription(BEFORE_LEVEL_PLACEMENT, SUBSCRIPTION_DEFAULT_ID, SUBSCRIPTION_DEFAULT_VIEW_NAME, nullptr);
}

void SubscriptionsManager::ShowSubscription(const std::string& placement, std::function<void()> onClosed) {
    ShowSubscription(placement, SUBSCRIPTION_DEFAULT_ID, SUBSCRIPTION_DEFAULT_VIEW_NAME, std::move(onClosed));
}

void SubscriptionsManager::ShowSubscription(std::function<void()> onClosed) {
    ShowSubscription(BEFORE_LEVEL_PLACEMENT, SUBSCRIPTION_DEFAULT_ID, SUBSCRIPTION_DEFAULT_VIEW_NAME, std::move(onClosed));
}

void SubscriptionsManager::ShowSubscription(const std::string& placement, const std::string& id, const std::string& viewName,
                                            std::function<void()> onClosed) {
    if (!Settings().isEnabled) {
        RefuseShow(onClosed);
        return;
    }
    if (IsSubscriptionActive(id) || !IsAvailableToPurchase(id)) {
        WexoGamesLoger::DebugLog("[SubscriptionsManager] Subscription with id " + id + " is not available to show");
        RefuseShow(onClosed);
        return;
    }
    const SubscriptionData* entry = GetSubscriptionData(id);
    const SubscriptionViewData* viewData = entry ? entry->FindView(viewName) : nullptr;
    // The template is resolved before queueing and captured by value, so a view without one is
    // refused at once and does not take up a turn in the queue.
    const engine::PrefabReference view = viewData ? viewData->ViewTemplate() : engine::PrefabReference{};
    if (!view.IsSet()) {
        WexoGamesLoger::DebugError("[SubscriptionsManager] No view template for subscription " + id + " and view " + viewName);
        RefuseShow(onClosed);
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    // The command may run much later, when an earlier offer calls its `done`, so it copies its
    // arguments and checks that the manager still exists.
    _subscriptionCommandQueue.TryExecuteCommand([this, alive, placement, id, viewName, view, onClosed](std::function<void()> done) {
        if (alive.lock()) ShowCommand(placement, id, viewName, view, onClosed, std::move(done));
    });
}

void SubscriptionsManager::RefuseShow(const std::function<void()>& onClosed) {
    // A refusal raises neither the shown nor the closed event and leaves the show count as it was.
    // Listeners waiting for offers to end hear of it before the caller's own callback runs.
    _events.RaiseSubscriptionRequestShowEnded();
    if (onClosed) onClosed();
}

void SubscriptionsManager::ShowCommand(const std::string& placement, const std::string& id, const std::string& viewName,
                                       const engine::PrefabReference& view, const std::function<void()>& onClosed, std::function<void()> done) {
    const std::string sku = GetSku(id).value_or("");
    // Reads the count before this show is added. With 2 shows stored, the analytics context holds
    // 2, while the shown event below and the later closed event report 3.
    _currentSubData = SubscriptionAnalyticsData(sku, placement, viewName, GetScreenShowCount(id), id);
    // Must be set before the implementation is called: the placeholder and the dummy close inside
    // ShowSubscription, and setting it afterwards would leave the flag true with no offer open.
    _isSubscriptionShowing = true;
    const int count = IncrementShowCount(id);
    std::weak_ptr<bool> alive = _alive;
    auto windowClosed = [this, alive, onClosed, done, placement, id, viewName] {
        // Runs even if the manager has gone, since the caller may be waiting to continue. As
        // `done` has not run yet, an offer requested in here still queues behind this one, and
        // OnOfferClosed then sees it waiting.
        if (onClosed) onClosed();
        // This offer's closing is handled in full before a waiting offer shows.
        if (alive.lock()) OnOfferClosed(placement, id, viewName);
        if (done) done();
    };
    // Pressing continue starts the purchase but does not close the offer. The view is told to
    // close once the purchase succeeds, after the bought event; a failure has no callback here, so
    // the offer stays in the queue's current turn.
    auto onContinue = [this, alive, placement, id, viewName] {
        if (!alive.lock()) return;
        BuySubscription(
            [this, alive](const std::optional<ProductData>&) {
                if (alive.lock() && _subscriptionImpl) _subscriptionImpl->CloseView();
            },
            nullptr, id, placement, viewName);
    };
    // Raised ahead of the call below so that listeners get shown before closed, even from an
    // implementation that closes at once.
    _events.RaiseSubscriptionShown(placement, id, viewName, sku, count, true);
    // Without an implementation the offer closes here, because otherwise `done` would not run and
    // later offers would stay queued.
    if (_subscriptionImpl) _subscriptionImpl->ShowSubscription(windowClosed, onContinue, view);
    else windowClosed();
}

void SubscriptionsManager::OnOfferClosed(const std::string& placement, const std::string& id, const std::string& viewName) {
    // With another offer waiting, an offer stays on screen: the banner and whatever waits for the
    // offers to end (the consent offer) wait for that one too.
    const bool anotherWaiting = _subscriptionCommandQueue.Count() > 0;
    // Updated before the events so that their handlers read the new state. With one offer waiting,
    // the flag stays true and just the closed event is raised; with none, it becomes false and the
    // show-ended event follows.
    _isSubscriptionShowing = anotherWaiting;
    _events.RaiseSubscriptionClosed(placement, id, viewName, GetSku(id).value_or(""), GetScreenShowCount(id));
    if (!anotherWaiting) _events.RaiseSubscriptionRequestShowEnded();
}

void SubscriptionsManager::BuySubscription(ProductCallback onSuccess, ProductCallback onFailure, const std::string& subscriptionId,
                                           const std::string& placement, const std::string& viewName) {
    if (!IsAvailableToPurchase(subscriptionId)) {
        WexoGamesLoger::DebugLog("[SubscriptionsManager] Subscription with id " + subscriptionId + " is not available to purchase");
        if (onFailure) onFailure(std::nullopt);
        return;
    }
    const std::string sku = GetSku(subscriptionId).value_or("");
    // A purchase from an offer screen keeps the context that ShowCommand stored, with the offer's
    // placement and count. An empty or "button" view name, or no context at all, replaces it with
    // a button context.
    if (!_currentSubData || viewName.empty() || viewName == BUTTON_VIEW_NAME) {
        _currentSubData = SubscriptionAnalyticsData(sku, placement, BUTTON_VIEW_NAME, GetScreenShowCount(subscriptionId), subscriptionId);
    }
    std::weak_ptr<bool> alive = _alive;
    auto succeeded = [this, alive, sku, subscriptionId, placement, viewName, onSuccess](const std::optional<ProductData>& product) {
        if (alive.lock()) {
            // Ads go off before the bought event, so its handlers already find them switched off.
            TryDisableAds(GetSubscriptionDataBySku(sku));
            // If the facade reports success without product details, the event carries a product
            // built from the store id alone.
            _events.RaiseSubscriptionBought(product.value_or(ProductData(sku, ProductType::Subscription)), subscriptionId, placement, viewName,
                                            GetScreenShowCount(subscriptionId));
        }
        if (onSuccess) onSuccess(product);
    };
    // The pointer needs no null test here, as IsAvailableToPurchase has already returned false for
    // a null facade.
    _purchaseManager->BuyProduct(sku, succeeded, std::move(onFailure));
}

void SubscriptionsManager::PurchaseRestored(EventPayload* payload) {
    const std::string sku = payload::GetText(payload, ObservableEventKeys::PurchaseProductId);
    // An event without a store id must not reach the lookup, since catalogue entries may have an
    // empty Sku and one of them would match.
    const SubscriptionData* entry = sku.empty() ? nullptr : GetSubscriptionDataBySku(sku);
    if (!entry) return;
    WexoGamesLoger::DebugLog("[SubscriptionsManager] Restoring subscription with id " + sku);
    _events.RaiseSubscriptionUpdated(entry->Id, true);
    TryDisableAds(entry);
}

void SubscriptionsManager::SendSubscriptionBuyButtonAppeared(const std::string& id, const std::string& placement, bool isButtonOnView) {
    const std::string sku = GetSku(id).value_or("");
    _events.RaiseSubscriptionBuyButtonAppeared(id, placement, sku);
    if (!isButtonOnView) return;
    // Buttons and offer screens share one counter per id: after 4 offer shows, a button on view is
    // reported as show 5. The last argument of the shown event is false here and true in
    // ShowCommand.
    const int count = IncrementShowCount(id);
    _events.RaiseSubscriptionShown(placement, id, SUBSCRIPTION_DEFAULT_VIEW_NAME, sku, count, false);
}

void SubscriptionsManager::CreateSubscriptionData(const std::string& id, const std::string& placement, const std::string& viewName,
                                                  int screenShowCount) {
    _currentSubData = SubscriptionAnalyticsData(id, placement, viewName, screenShowCount, id);
}

void SubscriptionsManager::EnablePremium() {
    // The placeholder just logs this, and the dummy and universal offers do nothing, so with those
    // the real ad switch is the ChangeAdAvailability call in TryDisableAds.
    if (_subscriptionImpl) _subscriptionImpl->EnablePremium();
}

void SubscriptionsManager::DisablePremium() {
    if (_subscriptionImpl) _subscriptionImpl->DisablePremium();
}

SubscriptionViewData* SubscriptionsManager::FindViewData(const std::string& id, const std::string& viewName) {
    for (SubscriptionData& entry : _subscriptionCatalog.Subscriptions) {
        // The first entry with the id decides, even if it has no such view and a later duplicate
        // does. An unknown id gives null without the error that GetSubscriptionData logs.
        if (entry.Id == id) return entry.FindView(viewName);
    }
    return nullptr;
}

} // namespace game
