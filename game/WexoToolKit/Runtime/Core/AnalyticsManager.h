#pragma once

#include "game/WexoToolKit/Runtime/Core/Analytics/AnalyticsTrackersHolder.h"
#include "game/WexoToolKit/Runtime/Core/Analytics/CurrencyAnalyticsData.h"
#include "game/WexoToolKit/Runtime/Core/Analytics/DesignEvent.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventPayload.h"
#include "game/WexoToolKit/Runtime/Core/IReadyCheck.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace game {

class GameStatistic;

// The one door to analytics: each report becomes one design event (its values begin with "ab_id") that
// goes to every tracker of its family's list, in list order. Listens on the bus for ad, purchase,
// subscription, consent and user events. A tracker that throws is logged and skipped; the others still
// hear the event and the caller never sees the exception.
class AnalyticsManager : public IReadyCheck {
public:
    using WheelIndexFunction = std::function<int(const std::string& subscriptionId, const std::string& viewName)>;

    static constexpr const char* IS_AB_GROUP_EVENT_SENT_KEY = "IsAbGroupEventSent";

    // Subscribes the seventeen bus handlers.
    AnalyticsManager(GameStatistic* gameStatistics, AnalyticsTrackersHolder trackers, WheelIndexFunction getWheelIndex);
    ~AnalyticsManager();
    AnalyticsManager(const AnalyticsManager&) = delete;
    AnalyticsManager& operator=(const AnalyticsManager&) = delete;

    // False until SetTrackers.
    bool IsReady() const override { return _isReady; }
    // The stored flag "IsAbGroupEventSent" (1 = sent).
    bool IsAbGroupEventSent() const;
    void SetIsAbGroupEventSent(bool sent);

    // Replaces the tracker lists as a whole; ready from then on.
    void SetTrackers(AnalyticsTrackersHolder trackers);
    const AnalyticsTrackersHolder& Trackers() const { return _trackers; }

    // A custom event to the design-event trackers (kept for the offer screens' log events).
    void SendDesignEvent(const std::string& eventName, const DesignEventValueList& values);
    // The one-time configuration-version event "ab_id", once per install.
    void SendConfigVersionEvent();
    // A prepared event to one tracker only.
    void SendDesignEvent(DesignEvent& designEvent, ITracker& tracker);
    // A prepared event to the design-event trackers.
    void SendDesignEvent(DesignEvent& designEvent);
    // Raises "Start" on the bus (the statistics count the level first), then sends "level_start".
    void SendLevelStart(int levelNumber, int cycleNumber, int levelIndex, const std::string& levelType);
    // Raises "Fail", then sends "level_finish" with result "Lose".
    void SendLevelFailed();
    // Raises "Win", then sends "level_finish" with result "Win".
    void SendLevelCompleted();
    void SendTutorialStep(const std::string& tutorialName, const std::string& step);
    void SendTutorialCompleted();
    void SendStageStart(const std::string& stageName, int stageNumber);
    void SendStageComplete(const std::string& stageName, int stageNumber);
    void SendStageFail(const std::string& stageName, int stageNumber);
    // A change of 0 sends nothing.
    void SendSoftCurrencyTransition(const CurrencyAnalyticsData& data);
    void SendHardCurrencyTransition(const CurrencyAnalyticsData& data);
    void SendCurrentBalance(std::map<std::string, std::string> balance);
    void SendLevelUp(int level, std::map<std::string, std::string> balance);
    void SendExtraLevelStart(const std::string& levelName, int levelNumber);
    void SendExtraLevelComplete(const std::string& levelName, int levelNumber);
    void SendExtraLevelFailed(const std::string& levelName, int levelNumber);
    void SendRewardButtonAppear(const std::string& adPlacement);
    // The offer screens' wheel-index lookup.
    int GetWheelIndex(const std::string& subscriptionId, const std::string& viewName) const;

private:
    void Deliver(const AnalyticsTrackersHolder::TrackerList& list, DesignEvent& designEvent);
    void Subscribe(const std::string& eventName, void (AnalyticsManager::*handler)(EventPayload*));
    void SendLevelEnd(bool won);
    void SendCurrencyTransition(const CurrencyAnalyticsData& data, bool soft);
    void SendStage(const char* eventName, const AnalyticsTrackersHolder::TrackerList& list, const std::string& stageName, int stageNumber);
    void SendExtraLevel(const char* eventName, const AnalyticsTrackersHolder::TrackerList& list, const std::string& levelName,
                        int levelNumber);
    void AddSubscriptionValues(DesignEventValueList& values) const;
    void AddPlayerValues(DesignEventValueList& values) const;

    void OnAdAvailability(EventPayload* payload, const char* adType);
    void OnAdShown(EventPayload* payload, const char* adType);
    void OnAdHidden(EventPayload* payload, const char* adType);
    void OnInterstitialShown(EventPayload* payload) { OnAdShown(payload, "Interstitial"); }
    void OnInterstitialHidden(EventPayload* payload) { OnAdHidden(payload, "Interstitial"); }
    void OnInterstitialAvailability(EventPayload* payload) { OnAdAvailability(payload, "Interstitial"); }
    void OnRewardedShown(EventPayload* payload) { OnAdShown(payload, "Rewarded"); }
    void OnRewardedHidden(EventPayload* payload) { OnAdHidden(payload, "Rewarded"); }
    void OnRewardedAvailability(EventPayload* payload) { OnAdAvailability(payload, "Rewarded"); }
    void OnPurchaseSuccess(EventPayload* payload);
    void OnPurchaseFailed(EventPayload* payload);
    void OnPurchaseRestored(EventPayload* payload);
    void OnPurchaseStarted(EventPayload* payload);
    void OnSubscriptionShown(EventPayload* payload);
    void OnSubscriptionButtonAppeared(EventPayload* payload);
    void OnConsent(EventPayload* payload, const char* eventName, bool typeFirst);
    void OnConsentShown(EventPayload* payload) { OnConsent(payload, "consent_shown", true); }
    void OnConsentAgreed(EventPayload* payload) { OnConsent(payload, "consent_agreed", false); }
    void OnConsentDeclined(EventPayload* payload) { OnConsent(payload, "consent_declined", false); }
    void OnConsentClosed(EventPayload* payload) { OnConsent(payload, "consent_closed", false); }
    void OnUserIdObtained(EventPayload* payload);

    bool _isReady = false;
    AnalyticsTrackersHolder _trackers;
    GameStatistic* _gameStatistics = nullptr;
    WheelIndexFunction _getWheelIndex;
    std::vector<std::pair<std::string, std::uint64_t>> _subscriptions;
};

} // namespace game
