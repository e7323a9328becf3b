#pragma once

#include "game/WexoToolKit/Runtime/Core/Events/EventPayload.h"
#include "game/WexoToolKit/Runtime/Core/Events/SubscriptionEvents.h"
#include "game/WexoToolKit/Runtime/Core/IReadyCheck.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/ProductData.h"
#include "game/WexoToolKit/Runtime/Core/Subscriptions/CommandQueue.h"
#include "game/WexoToolKit/Runtime/Core/Subscriptions/ISubscription.h"
#include "game/WexoToolKit/Runtime/Data/SubscriptionAnalyticsData.h"
#include "game/WexoToolKit/Runtime/Data/SubscriptionCatalog.h"

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/signals/Signal.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class AdManager;
class GameStatistic;
class PurchaseManager;

// The toolkit's one door to subscriptions. A subscription is named by its toolkit id everywhere; only
// the purchase facade is called with the store product id that the catalogue gives for it. Shows one
// offer at a time (a start-up offer and a before-level offer after "Win" and "Fail"), buys through the
// purchase facade, switches ads off for active subscriptions that say so, follows restored purchases,
// counts the shows of each subscription (stored under "SubscriptionShowCount") and makes the closable
// banner. Created in start-up on the placeholder offer; the real one arrives with SetImplementation
// once the store has started, and the manager is ready from then on.
class SubscriptionsManager : public IReadyCheck {
public:
    using ProductCallback = std::function<void(const std::optional<ProductData>&)>;

    static constexpr const char* SUBSCRIPTION_DEFAULT_ID = "subscription_main";
    static constexpr const char* SUBSCRIPTION_DEFAULT_VIEW_NAME = "main";
    static constexpr const char* SUBSCRIPTION_SHOW_COUNT_KEY = "SubscriptionShowCount";
    static constexpr const char* DISABLE_BANNER_ID = "disable_banner";
    static constexpr const char* APP_STARTUP_PLACEMENT = "app_startup";
    static constexpr const char* BEFORE_LEVEL_PLACEMENT = "before_level";
    // The view name of a purchase started outside an offer screen.
    static constexpr const char* BUTTON_VIEW_NAME = "button";
    // The placement of a bought event for a subscription paid in an earlier run that ended first.
    static constexpr const char* UNFINISHED_PURCHASE_PLACEMENT = "unfinished_purchase";

    // Loads the catalogue and the stored show counts and subscribes "Win", "Fail" and
    // "PurchaseRestored" on the bus. None of the collaborators is owned; each may be null.
    SubscriptionsManager(std::unique_ptr<ISubscription> implementation, GameStatistic* gameStatistic, PurchaseManager* purchaseManager,
                         AdManager* adManager);
    ~SubscriptionsManager() override;
    SubscriptionsManager(const SubscriptionsManager&) = delete;
    SubscriptionsManager& operator=(const SubscriptionsManager&) = delete;

    // Installs the real offer implementation, announces the subscriptions found active (switching
    // their ads off), becomes ready and, when subscriptions are enabled, starts making the closable banner.
    void SetImplementation(std::unique_ptr<ISubscription> implementation);
    // The start-up offer; when it is not due `onClosed` runs at once.
    void FirstSubscription(std::function<void()> onClosed);

    // Shows the offer `viewName` of subscription `id`, queued behind an offer on screen. A refused
    // request (subscriptions off, already active, not for sale, no such view) runs the show-ended
    // handlers and `onClosed` at once.
    void ShowSubscription(const std::string& placement, const std::string& id, const std::string& viewName, std::function<void()> onClosed);
    // The main offer of "subscription_main" at the placement.
    void ShowSubscription(const std::string& placement, std::function<void()> onClosed);
    [[deprecated("This method is deprecated. Use other ShowSubscription overload instead.")]] void ShowSubscription(std::function<void()> onClosed);
    // Buys subscription `subscriptionId` through the purchase facade with the catalogue's store id.
    // One that cannot be bought calls `onFailure` with nothing; otherwise the facade calls exactly one
    // of the actions. A success switches the subscription's ads off and raises the bought event first.
    void BuySubscription(ProductCallback onSuccess, ProductCallback onFailure, const std::string& subscriptionId, const std::string& placement,
                         const std::string& viewName);
    // Analytics of a subscription button on one of the game's own screens; a button on view also
    // counts as a show of the subscription.
    void SendSubscriptionBuyButtonAppeared(const std::string& id, const std::string& placement, bool isButtonOnView);
    // Sets the analytics context of the next subscription purchase report.
    void CreateSubscriptionData(const std::string& id, const std::string& placement, const std::string& viewName, int screenShowCount);
    void EnablePremium();
    void DisablePremium();

    // Whether the store reports the subscription's catalogue product active; false for an unknown id.
    bool IsSubscriptionActive(const std::string& id) const;
    // The store sells the subscription's product now and it is not owned yet; false for an unknown id.
    bool IsAvailableToPurchase(const std::string& id) const;
    // Whether the before-level offer is due at `level`: only for the placement "before_level", only
    // while the toolkit's manager is ready, on every "sub_show_level_n"-th level once more than
    // "sub_show_cd" whole seconds have passed since the local midnight of the day the manager was made.
    static bool CanShowSubscription(int level, const std::string& placementId);
    // The catalogue entry of `id`, or null (reported to the toolkit logger).
    const SubscriptionData* GetSubscriptionData(const std::string& id) const;
    // The store product id of `id`, or nothing (reported to the toolkit logger).
    std::optional<std::string> GetSku(const std::string& id) const;
    // The first catalogue entry sold as `sku`, or null.
    const SubscriptionData* GetSubscriptionDataBySku(const std::string& sku) const;
    // How often the subscription's offer was shown on this installation (0 when never).
    int GetScreenShowCount(const std::string& id) const;
    // The catalogue entries whose LessAds is set, in catalogue order.
    std::vector<SubscriptionData> GetSubscriptionsByLessAds() const;
    // The first catalogue entry that switches ads off is active.
    bool AnyDisableAdsSubscriptionActive() const;
    bool AnySubscriptionActive() const { return AnyDisableAdsSubscriptionActive(); }

    // The analytics context of the last offer shown or purchase started, or null.
    const SubscriptionAnalyticsData* CurrentSubData() const { return _currentSubData ? &*_currentSubData : nullptr; }
    void SetCurrentSubData(std::optional<SubscriptionAnalyticsData> data) { _currentSubData = std::move(data); }
    bool IsReady() const override { return _isReady; }
    // True from the moment an offer is handed to the implementation until its closing is handled.
    bool IsSubscriptionShowing() const { return _isSubscriptionShowing; }
    ISubscription* Implementation() const { return _subscriptionImpl.get(); }
    const SubscriptionCatalog& Catalog() const { return _subscriptionCatalog; }
    // The first view `viewName` of catalogue entry `id`, to set its downloaded screen; null when none.
    SubscriptionViewData* FindViewData(const std::string& id, const std::string& viewName);
    // The closable-banner task started by SetImplementation, when one was.
    const std::optional<engine::Task<void>>& ClosableBannerTask() const { return _closableBannerTask; }
    // The closable banner overlay made in this run, while it exists.
    engine::GameObject* ClosableBanner() const { return _closableBanner.Get(); }

private:
    SubscriptionEvents _events;

public:
    // The typed events (see SubscriptionEvents).
    engine::Signal<const SubscriptionShownEventArgs&>& OnSubscriptionShown = _events.OnSubscriptionShown;
    engine::Signal<const SubscriptionClosedEventArgs&>& OnSubscriptionClosed = _events.OnSubscriptionClosed;
    engine::Signal<const SubscriptionBoughtEventArgs&>& OnSubscriptionBought = _events.OnSubscriptionBought;
    engine::Signal<const SubscriptionUpdatedEventArgs&>& OnSubscriptionUpdated = _events.OnSubscriptionUpdated;
    // An offer request ended: the offer closed, or it was refused.
    engine::Signal<>& OnSubscriptionRequestShowEnded = _events.OnSubscriptionRequestShowEnded;

private:
    friend struct SubscriptionsManagerTestAccess;

    void LoadShowCounts();
    void RegisterUnfinishedGrants();
    void SaveShowCounts() const;
    int IncrementShowCount(const std::string& id);
    void AutoSubscription(EventPayload* payload);
    void PurchaseRestored(EventPayload* payload);
    void TryDisableAds(const SubscriptionData* entry);
    void RefuseShow(const std::function<void()>& onClosed);
    void ShowCommand(const std::string& placement, const std::string& id, const std::string& viewName, const engine::PrefabReference& view,
                     const std::function<void()>& onClosed, std::function<void()> done);
    void OnOfferClosed(const std::string& placement, const std::string& id, const std::string& viewName);
    static engine::Task<void> CreateClosableBannerAsync(std::weak_ptr<bool> alive, SubscriptionsManager* manager);

    std::optional<SubscriptionAnalyticsData> _currentSubData;
    bool _isReady = false;
    bool _isSubscriptionShowing = false;
    std::unique_ptr<ISubscription> _subscriptionImpl;
    GameStatistic* _gameStatistic = nullptr;
    PurchaseManager* _purchaseManager = nullptr;
    AdManager* _adManager = nullptr;
    // Unscaled time at the local midnight of the day the last manager was made.
    static inline double _lastMainSubscriptionTime = 0.0;
    std::map<std::string, int> _screenShowCount;
    SubscriptionCatalog _subscriptionCatalog;
    CommandQueue _subscriptionCommandQueue;
    std::vector<std::pair<std::string, std::uint64_t>> _busTokens;
    std::optional<engine::Task<void>> _closableBannerTask;
    engine::Ref<engine::GameObject> _closableBanner;
    // Offer callbacks and the banner task may outlive the manager; they check this first.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace game
