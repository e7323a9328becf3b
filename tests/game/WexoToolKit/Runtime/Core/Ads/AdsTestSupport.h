#pragma once

#include "game/WexoToolKit/ToolkitTestFixture.h"

#include "game/WexoToolKit/Runtime/Core/Ads/IAdImplementations.h"
#include "game/WexoToolKit/Runtime/Core/Ads/NoInternetAds.h"
#include "game/WexoToolKit/Runtime/Core/Consent/IConsent.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/MonetisationManager.h"
#include "game/WexoToolKit/Runtime/Core/PurchaseManager.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/NoInternetPurchases.h"
#include "game/WexoToolKit/Runtime/Core/RemoteConfig/IRemoteConfig.h"
#include "game/WexoToolKit/Runtime/Core/RemoteConfig/IRemoteConfigFactory.h"
#include "game/WexoToolKit/Runtime/Core/RemoteConfig/IRemoteConfigValueGetter.h"
#include "game/WexoToolKit/Runtime/Core/RemoteConfigManager.h"
#include "game/WexoToolKit/Runtime/Core/Subscriptions/SubscriptionImplementations.h"
#include "game/WexoToolKit/Runtime/Core/SubscriptionsManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKitContext.h"
#include "game/support/WexoToolKitTestAccess.h"

#include "engine/core/LocalTime.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game::testing {

// Remote values that a test sets; any other key answers its local default.
struct RemoteValues {
    // Getters hold a pointer to this struct and look the key up at each call, so a value set after
    // the managers are built still reaches the next read that goes through a getter.
    std::map<std::string, int> ints;
    std::map<std::string, bool> bools;
};

// One class answers all four value types, but only ints and bools have a map behind them; float
// and string reads return the fallback whatever the key. With ints holding 5 under a key and a
// fallback of 3 the answer is 5, and without the key it is 3.
class RemoteValuesGetter : public IRemoteConfigValueGetter {
public:
    explicit RemoteValuesGetter(const RemoteValues* values) : _values(values) {}
    int TryGetValue(const std::string& key, int fallback) override {
        auto it = _values->ints.find(key);
        return it == _values->ints.end() ? fallback : it->second;
    }
    float TryGetValue(const std::string&, float fallback) override { return fallback; }
    std::string TryGetValue(const std::string&, const std::string& fallback) override { return fallback; }
    // Presence decides, not the value: a stored false wins over a fallback of true.
    bool TryGetValue(const std::string& key, bool fallback) override {
        auto it = _values->bools.find(key);
        return it == _values->bools.end() ? fallback : it->second;
    }

private:
    const RemoteValues* _values;
};

// Every Create call hands out a new getter over the same values, so it makes no difference which
// kind a caller asks for.
class RemoteValuesFactory : public IRemoteConfigFactory {
public:
    explicit RemoteValuesFactory(const RemoteValues* values) : _values(values) {}
    std::unique_ptr<IRemoteConfigValueGetter> CreateGetIntValue() override { return std::make_unique<RemoteValuesGetter>(_values); }
    std::unique_ptr<IRemoteConfigValueGetter> CreateGetFloatValue() override { return std::make_unique<RemoteValuesGetter>(_values); }
    std::unique_ptr<IRemoteConfigValueGetter> CreateGetStringValue() override { return std::make_unique<RemoteValuesGetter>(_values); }
    std::unique_ptr<IRemoteConfigValueGetter> CreateGetBoolValue() override { return std::make_unique<RemoteValuesGetter>(_values); }
    std::unique_ptr<IRemoteConfigValueGetter> CreateGetDummyValue() override { return std::make_unique<RemoteValuesGetter>(_values); }

private:
    // Borrowed, and passed on to each getter, so the values must outlive the factory and all
    // getters made by it.
    const RemoteValues* _values;
};

// Ready from the first call and with an already completed InitAsync, so start-up has nothing to
// wait for. Its RaiseEventConfigUpdated does nothing; a test that needs the update event raises it
// itself.
class InitializedRemoteConfig : public IRemoteConfig {
public:
    std::string GetConfigVersion() const override { return "test"; }
    void RaiseEventConfigUpdated() override {}
    engine::Task<void> InitAsync() override { return engine::CompletedTask(); }
    bool IsInitialized() const override { return true; }
};

// A consent whose applied state the test sets; agreeing and declining raise their events.
class FakeConsent : public IConsent {
public:
    void ShowWarningPopUp() override { calls.push_back("ShowWarningPopUp"); }
    // The placement follows the method name after one space, so a call with "menu" is recorded as
    // "ShowCustomView menu". Showing a view leaves the applied state as it was.
    void ShowCustomView(const std::string& placement) override { calls.push_back("ShowCustomView " + placement); }
    void ShowDefaultView(const std::string& placement) override { calls.push_back("ShowDefaultView " + placement); }
    bool IsConsentApplyed() override { return applied; }
    void ApplyConsent(const std::string& placement) override {
        // The flag changes before the event goes out, so a listener that asks IsConsentApplyed
        // from inside the event gets the new answer. Declining keeps the same order.
        applied = true;
        OnAgree.Invoke(placement);
    }
    void DeclineConsent(const std::string& placement) override {
        applied = false;
        OnDisagree.Invoke(placement);
    }
    bool applied = false;
    // Show requests in call order; applying and declining are visible through the flag and the
    // events instead.
    std::vector<std::string> calls;
};

// Interstitial, rewarded and banner stand-ins that keep every request; the test ends rewarded ads.
class RecordingAds : public IInterstial, public IRewardedAd, public IBannerAd {
public:
    // One pending rewarded ad. Neither callback runs by itself: the test calls completed, closed
    // or both, in the order it wants to play out.
    struct RewardedRequest {
        std::string placement;
        std::function<void()> completed;
        std::function<void()> closed;
    };
    // Recorded even while available is false, so an entry here shows that the caller really asked,
    // not that an ad could be shown.
    void ShowInterstitial(const std::string& placement) override { interstitials.push_back(placement); }
    bool IsInterAvailable(const std::string&) override { return available; }
    bool IsRewardedVideoReady() override { return available; }
    void ShowRewarded(const std::string& placement, std::function<void()> completed, std::function<void()> closed) override {
        rewarded.push_back({placement, std::move(completed), std::move(closed)});
    }
    bool IsRewardedAvailable(const std::string&) override { return available; }
    bool IsBannerVisible() override { return bannerVisible; }
    void ShowBanner() override { bannerVisible = true; }
    void HideBanner() override { bannerVisible = false; }
    bool IsBannerAvailable(const std::string&) override { return available; }

    // A single switch for all three ad kinds; the availability checks ignore the placement.
    bool available = true;
    bool bannerVisible = false;
    std::vector<std::string> interstitials;
    std::vector<RewardedRequest> rewarded;
};

// A toolkit context with the managers the ads and the consent lean on, built in start-up order on
// test stand-ins: statistics, remote values the test sets, limiter, ad manager, purchases from the
// stored per-product flags, subscriptions and the consent manager on a FakeConsent. The local time
// of day is fixed at noon.
class AdsTest : public ToolkitTest {
protected:
    static constexpr float SECOND = 1.0f;

    void SetUp() override {
        ToolkitTest::SetUp();
        // 12 * 3600 = 43200 seconds after midnight, set before the context is built so that the
        // managers already see noon while they are constructed.
        engine::LocalTime::SetOverride(12 * 3600.0);
        BuildContext();
    }

    void TearDown() override {
        // The override is global, so it has to be lifted or later tests would stay at noon.
        engine::LocalTime::SetOverride(std::nullopt);
        ToolkitTest::TearDown();
    }

    // The order matters, because later managers take plain pointers to earlier ones. A second call
    // builds everything anew and repoints context, limiter, ads and consent, while remote and
    // recorded keep their contents.
    void BuildContext() {
        auto owned = std::make_unique<WexoToolKitContext>();
        // Taken before the move on the next line, which leaves owned empty. The context is
        // installed first and filled afterwards.
        context = owned.get();
        WexoToolKitTestAccess::SetContext(Toolkit(), std::move(owned));
        context->GameStatistic = std::make_unique<GameStatistic>();
        // The factory gets the address of the fixture's remote, so tests change values there
        // without touching the manager.
        context->remoteConfigManager = std::make_unique<RemoteConfigManager>(std::make_unique<InitializedRemoteConfig>(),
                                                                             std::make_unique<InitializedRemoteConfig>(),
                                                                             std::make_unique<RemoteValuesFactory>(&remote));
        limiter = context->AdoptLimiter(std::make_unique<AdsLimiter>());
        ads = std::make_shared<RecordingAds>();
        // The same RecordingAds fills the three ad roles, which is why one object collects every
        // kind of request.
        context->adManager = std::make_unique<AdManager>(ads, ads, limiter, ads, context->GameStatistic.get());
        context->PurchaseManager = std::make_unique<PurchaseManager>(std::make_shared<NoInternetPurchaseProvider>(), nullptr);
        // Needs the statistics, the purchase manager and the ad manager to exist already, since it
        // receives the raw pointer of each.
        context->subscriptionManager = std::make_unique<SubscriptionsManager>(std::make_unique<NoInternetSubscription>(), context->GameStatistic.get(),
                                                                              context->PurchaseManager.get(), context->adManager.get());
        auto consentOwned = std::make_unique<FakeConsent>();
        consent = consentOwned.get();
        context->MonetizationManager = std::make_unique<MonetisationManager>(nullptr, context->GameStatistic.get());
        // Ownership passes to the manager here; the consent pointer saved above is the test's only
        // way to the fake.
        context->MonetizationManager->SetImplementation(std::move(consentOwned));
    }

    AdManager& Ads() { return *context->adManager; }

    // Raises "Start" with the level number, as the analytics level start does.
    static void StartLevel(int levelNumber) {
        EventsObserver::Instance().RaiseEvent("Start", EventPayload{{"level_number", levelNumber}});
    }
    // Starts levels until the session level is `level`.
    void ReachSessionLevel(int level) {
        while (context->GameStatistic->SessionLevel() < level) StartLevel(context->GameStatistic->SessionLevel() + 1);
    }
    // Listeners get the address of this call's own copy. They may change it without affecting the
    // caller, but the pointer is dead once the call returns.
    static void Raise(const std::string& name, EventPayload payload = {}) { EventsObserver::Instance().RaiseEvent(name, &payload); }

    // Records the payload of every raise of `name`.
    std::vector<EventPayload>& Record(const std::string& name) {
        // References to map elements stay valid while other names are added, so both the listener
        // and the caller can keep this one.
        auto& list = recorded[name];
        // A raise without a payload is stored as an empty one, so the list size still counts the
        // raises. Call Record once per name, since another call subscribes a second listener that
        // pushes into the same list.
        EventsObserver::Instance().SubscribeToEvent(name, [&list](EventPayload* p) { list.push_back(p ? *p : EventPayload{}); });
        return list;
    }

    RemoteValues remote;
    WexoToolKitContext* context = nullptr;
    AdsLimiter* limiter = nullptr;
    std::shared_ptr<RecordingAds> ads;
    FakeConsent* consent = nullptr;
    std::map<std::string, std::vector<EventPayload>> recorded;
};

} // namespace game::testing
