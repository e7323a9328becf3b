/*
 * Turns game calls and event-bus messages into design events and hands each to a tracker list. The
 * Send calls and the bus handlers collect their values, fill a local event object and pass it to
 * Deliver, which keeps a throwing tracker from stopping the others. Level start and level end are
 * also raised on the bus, before the analytics event is built. Player figures come from the shared
 * GameStatistic at the moment of sending. Bus subscriptions taken in the constructor last until
 * the destructor gives them back.
 */
#include "game/WexoToolKit/Runtime/Core/AnalyticsManager.h"

#include "game/WexoToolKit/Runtime/Core/Analytics/AnalyticsEvents.h"
#include "game/WexoToolKit/Runtime/Core/Analytics/DesignEventKeys.h"
#include "game/WexoToolKit/Runtime/Core/Analytics/ITracker.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsNameCreator.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/Events/ObservableEventKeys.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/ProductType.h"
#include "game/WexoToolKit/Runtime/Core/Statistics/GameStatistic.h"
#include "game/WexoToolKit/Runtime/Core/SubscriptionsManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/log/Log.h"
#include "engine/storage/StoredSettings.h"

#include <exception>

namespace game {

using Keys = DesignEventKeys;
using Bus = ObservableEventKeys;

namespace {

// Event values travel as text, so integers pass through here: 12 becomes "12" and -5 becomes "-5".
std::string Text(int value) { return std::to_string(value); }

// The purchase handlers compare the payload's purchase type with this text, so the sender must
// write the type exactly as EnumName does; another spelling or case counts as an ordinary product.
const std::string SUBSCRIPTION_TYPE = EnumName(ProductType::Subscription);

} // namespace

// `gameStatistics` is used through a plain pointer and not deleted here, so it must be non-null
// and outlive the manager. `getWheelIndex` may be empty. The given trackers are usable at once,
// but only SetTrackers marks the manager ready.
AnalyticsManager::AnalyticsManager(GameStatistic* gameStatistics, AnalyticsTrackersHolder trackers, WheelIndexFunction getWheelIndex)
    : _trackers(std::move(trackers)), _gameStatistics(gameStatistics), _getWheelIndex(std::move(getWheelIndex)) {
    Subscribe(EventsNameCreator::GetName(AdTypes::Interstitial, AdActionsEnum::Shown), &AnalyticsManager::OnInterstitialShown);
    Subscribe(EventsNameCreator::GetName(AdTypes::Interstitial, AdActionsEnum::Hidden), &AnalyticsManager::OnInterstitialHidden);
    Subscribe(EventsNameCreator::GetName(AdTypes::Interstitial, AdActionsEnum::AvailabilityStatus), &AnalyticsManager::OnInterstitialAvailability);
    Subscribe(EventsNameCreator::GetName(AdTypes::Rewarded, AdActionsEnum::Shown), &AnalyticsManager::OnRewardedShown);
    Subscribe(EventsNameCreator::GetName(AdTypes::Rewarded, AdActionsEnum::Hidden), &AnalyticsManager::OnRewardedHidden);
    Subscribe(EventsNameCreator::GetName(AdTypes::Rewarded, AdActionsEnum::AvailabilityStatus), &AnalyticsManager::OnRewardedAvailability);
    Subscribe(EventsNameCreator::GetName(PurchaseActions::PurchaseSuccess), &AnalyticsManager::OnPurchaseSuccess);
    Subscribe(EventsNameCreator::GetName(PurchaseActions::PurchaseFailed), &AnalyticsManager::OnPurchaseFailed);
    Subscribe(EventsNameCreator::GetName(PurchaseActions::PurchaseRestored), &AnalyticsManager::OnPurchaseRestored);
    Subscribe(EventsNameCreator::GetName(PurchaseActions::PurchaseStarted), &AnalyticsManager::OnPurchaseStarted);
    Subscribe(EventsNameCreator::GetName(AdTypes::Subscription, AdActionsEnum::Shown), &AnalyticsManager::OnSubscriptionShown);
    Subscribe(EventsNameCreator::GetName(AdTypes::Subscription, AdActionsEnum::ButtonAppeared), &AnalyticsManager::OnSubscriptionButtonAppeared);
    Subscribe(EventsNameCreator::GetName(AdTypes::Consent, MonetizationActionsEnum::Shown), &AnalyticsManager::OnConsentShown);
    Subscribe(EventsNameCreator::GetName(AdTypes::Consent, MonetizationActionsEnum::Agreed), &AnalyticsManager::OnConsentAgreed);
    Subscribe(EventsNameCreator::GetName(AdTypes::Consent, MonetizationActionsEnum::Declined), &AnalyticsManager::OnConsentDeclined);
    Subscribe(EventsNameCreator::GetName(AdTypes::Consent, MonetizationActionsEnum::Closed), &AnalyticsManager::OnConsentClosed);
    Subscribe(EventsNameCreator::GetName(AnalyticsEventsEnum::UserIdObtained), &AnalyticsManager::OnUserIdObtained);
}

// The bus callbacks hold `this`; without this loop the bus could call into a destroyed manager.
AnalyticsManager::~AnalyticsManager() {
    EventsObserver& bus = EventsObserver::Instance();
    for (const auto& [name, token] : _subscriptions) bus.UnsubscribeFromEvent(name, token);
}

// Joins a bus event to a member function and remembers the name with its token, since the bus
// needs both to unsubscribe. The callback captures `this`, so the manager must stay at one address
// while subscribed.
void AnalyticsManager::Subscribe(const std::string& eventName, void (AnalyticsManager::*handler)(EventPayload*)) {
    _subscriptions.emplace_back(eventName,
                                EventsObserver::Instance().SubscribeToEvent(eventName, [this, handler](EventPayload* p) { (this->*handler)(p); }));
}

// A missing key reads as 0, so a fresh install counts as not sent.
bool AnalyticsManager::IsAbGroupEventSent() const { return engine::StoredSettings::GetInt(IS_AB_GROUP_EVENT_SENT_KEY, 0) == 1; }

void AnalyticsManager::SetIsAbGroupEventSent(bool sent) { engine::StoredSettings::SetInt(IS_AB_GROUP_EVENT_SENT_KEY, sent ? 1 : 0); }

// Replaces the whole holder: a list left empty in the new one loses its former trackers. This may
// run from inside a tracker during Deliver, which works on its own copy.
void AnalyticsManager::SetTrackers(AnalyticsTrackersHolder trackers) {
    _trackers = std::move(trackers);
    _isReady = true;
}

// Trackers are called in list order and all get the same event object by non-const reference, so a
// change made by one is seen by the next. An empty list means the event goes nowhere, without a
// log line.
void AnalyticsManager::Deliver(const AnalyticsTrackersHolder::TrackerList& list, DesignEvent& designEvent) {
    // A copy: a tracker may install new lists while the event is delivered.
    const AnalyticsTrackersHolder::TrackerList trackers = list;
    for (const auto& tracker : trackers) {
        // Null entries are passed over, so a holder may contain gaps.
        if (!tracker) continue;
        try {
            tracker->TrackEvent(designEvent);
        } catch (const std::exception& error) {
            // Caught inside the loop, so the next tracker still gets the event and the game call
            // that led here carries on.
            engine::Log::Error("[AnalyticsManager] A tracker failed on \"{}\" and was skipped: {}", designEvent.EventName(), error.what());
        } catch (...) {
            // Something thrown that is not a std::exception has no message to print, so only the
            // event name is logged.
            engine::Log::Error("[AnalyticsManager] A tracker failed on \"{}\" and was skipped", designEvent.EventName());
        }
    }
}

// For events without a family of their own. The pairs pass through the merge of SetCustomEvent, so
// a repeated key keeps its first value.
void AnalyticsManager::SendDesignEvent(const std::string& eventName, const DesignEventValueList& values) {
    DesignEventBasic basic;
    DesignEventExtended designEvent = basic.SetCustomEvent(eventName, values);
    Deliver(_trackers.DesignEventsTrackers, designEvent);
}

// Sends the config version event unless the stored flag says it has gone out. The flag lives in
// the stored settings, not in the object, so a new manager sees it too.
void AnalyticsManager::SendConfigVersionEvent() {
    if (IsAbGroupEventSent()) return;
    DesignEventBasic basic;
    // The key "ab_id" serves here as the event name. No values are passed, so the event keeps just
    // those it was created with.
    DesignEventExtended designEvent = basic.SetCustomEvent(Keys::RemoteConfigVersion);
    Deliver(_trackers.AbGroupVersionTrackers, designEvent);
    SetIsAbGroupEventSent(true);
}

// Goes to the one tracker given and bypasses the lists, so it works whatever trackers are
// installed.
void AnalyticsManager::SendDesignEvent(DesignEvent& designEvent, ITracker& tracker) {
    try {
        tracker.TrackEvent(designEvent);
    } catch (const std::exception& error) {
        engine::Log::Error("[AnalyticsManager] A tracker failed on \"{}\": {}", designEvent.EventName(), error.what());
    }
}

void AnalyticsManager::SendDesignEvent(DesignEvent& designEvent) { Deliver(_trackers.DesignEventsTrackers, designEvent); }

// Announces the start on the bus first, then reports it to the level-start trackers. The bus
// payload keeps the numbers as integers, while the analytics event carries them as text.
void AnalyticsManager::SendLevelStart(int levelNumber, int cycleNumber, int levelIndex, const std::string& levelType) {
    EventPayload payload{{Bus::LevelNumber, levelNumber},
                         {Bus::LevelCycleNumber, cycleNumber},
                         {Bus::LevelIndex, levelIndex},
                         {Bus::LevelType, levelType}};
    // Raised before the statistics are read below, so a start count or previous level number that
    // a bus handler updates is reported with its new value. Moving it down would report the old
    // ones. The payload is a local, so handlers must not keep the pointer.
    EventsObserver::Instance().RaiseEvent(EventsNameCreator::GetName(GameLoopEnum::Start), &payload);
    DesignEventBasic basic;
    DesignEventExtended designEvent = basic.SetLevelStartEvent(levelNumber, _gameStatistics->LevelStartCount(), levelType, cycleNumber,
                                                               levelIndex, _gameStatistics->PreviousLevelNumber());
    Deliver(_trackers.LevelStartTrackers, designEvent);
}

void AnalyticsManager::SendLevelFailed() { SendLevelEnd(false); }

void AnalyticsManager::SendLevelCompleted() { SendLevelEnd(true); }

// One path for both outcomes. With `won` false the bus gets Fail, the result is the name of Lose
// and the event goes to LevelFailTrackers; the event name is "level_finish" either way.
void AnalyticsManager::SendLevelEnd(bool won) {
    // Unlike the level start, no arguments come in: the level is whatever the statistics hold now,
    // so this must be called while they still describe the level that ended.
    EventPayload payload{{Bus::LevelNumber, _gameStatistics->LevelNumber()},
                         {Bus::LevelCycleNumber, _gameStatistics->LevelCycleNumber()},
                         {Bus::LevelIndex, _gameStatistics->LevelIndex()},
                         {Bus::LevelType, _gameStatistics->CurrentLevelType()}};
    EventsObserver::Instance().RaiseEvent(EventsNameCreator::GetName(won ? GameLoopEnum::Win : GameLoopEnum::Fail), &payload);
    DesignEventBasic basic;
    // The statistics are read again after the bus event, so changes made by its handlers show in
    // this event though not in the payload above.
    DesignEventExtended designEvent = basic.SetLevelFinishEvent(
        _gameStatistics->LevelNumber(), _gameStatistics->LevelStartCount(), _gameStatistics->CurrentLevelType(),
        _gameStatistics->LevelCycleNumber(), _gameStatistics->LevelIndex(), _gameStatistics->TimeSpendOnLevel(),
        EnumName(won ? DesignEventEnums::LevelResult::Win : DesignEventEnums::LevelResult::Lose));
    Deliver(won ? _trackers.LevelCompleteTrackers : _trackers.LevelFailTrackers, designEvent);
}

void AnalyticsManager::SendTutorialStep(const std::string& tutorialName, const std::string& step) {
    DesignEventBasic basic;
    DesignEventExtended designEvent = basic.SetTutorialStepEvent(tutorialName, step);
    Deliver(_trackers.TutorialStepTrackers, designEvent);
}

// Carries no tutorial name: the event is its name plus the values a new event already has.
void AnalyticsManager::SendTutorialCompleted() {
    DesignEventBasic basic;
    DesignEventExtended designEvent = basic.SetCustomEvent("tutorial_complete");
    Deliver(_trackers.TutorialCompleteTrackers, designEvent);
}

// Common body of the three stage events, which differ only in event name and tracker list. `list`
// refers into _trackers and is copied by Deliver before the first tracker runs.
void AnalyticsManager::SendStage(const char* eventName, const AnalyticsTrackersHolder::TrackerList& list, const std::string& stageName,
                                 int stageNumber) {
    DesignEventBasic basic;
    DesignEventExtended designEvent = basic.SetCustomEvent(eventName, DesignEventValueList{{Keys::StageName, stageName}, {Keys::StageNumber, Text(stageNumber)}});
    Deliver(list, designEvent);
}

void AnalyticsManager::SendStageStart(const std::string& stageName, int stageNumber) {
    SendStage("stage_start", _trackers.StageStartTrackers, stageName, stageNumber);
}

void AnalyticsManager::SendStageComplete(const std::string& stageName, int stageNumber) {
    SendStage("stage_complete", _trackers.StageCompleteTrackers, stageName, stageNumber);
}

void AnalyticsManager::SendStageFail(const std::string& stageName, int stageNumber) {
    SendStage("stage_fail", _trackers.StageFailTrackers, stageName, stageNumber);
}

void AnalyticsManager::SendSoftCurrencyTransition(const CurrencyAnalyticsData& data) { SendCurrencyTransition(data, true); }

void AnalyticsManager::SendHardCurrencyTransition(const CurrencyAnalyticsData& data) { SendCurrencyTransition(data, false); }

// `soft` picks the currency type, the event name and the tracker list together, so the three
// cannot disagree.
void AnalyticsManager::SendCurrencyTransition(const CurrencyAnalyticsData& data, bool soft) {
    // Only an exact 0 is dropped; a negative change, such as -50, is sent with its sign.
    if (data.CurrencyChangeValue == 0) {
        WexoGamesLoger::DebugLog(soft ? "Soft currency change value is 0. No need to send currency transition event"
                                      : "Hard currency change value is 0. No need to send currency transition event");
        return;
    }
    // These six pairs are in each transition. A payment adds five and an accrual four, so a
    // transition with both builds a list of 15.
    DesignEventValueList values{{Keys::CurrencyType, EnumName(soft ? CurrencyType::Soft : CurrencyType::Hard)},
                                {Keys::CurrencyName, data.CurrencyName},
                                {Keys::CurrencyChangeValue, Text(data.CurrencyChangeValue)},
                                {Keys::CurrencyInitialAmount, Text(data.CurrencyInitialAmount)},
                                {Keys::CurrencyPlacement, data.Place},
                                {Keys::CurrencyTransitionType, EnumName(data.TransactionType)}};
    // The payment and accrual blocks are independent: either, both or neither may be present, and
    // an absent one adds no keys at all instead of empty values.
    if (data.VirtualCurrencyPayment) {
        const VirtualCurrencyPaymentData& payment = *data.VirtualCurrencyPayment;
        values.emplace_back(Keys::PurchaseProductId, payment.PurchaseId);
        values.emplace_back(Keys::PurchaseType, payment.PurchaseType);
        values.emplace_back(Keys::PurchaseAmount, Text(payment.PurchaseAmount));
        values.emplace_back(Keys::Price, Text(payment.PurchasePrice));
        values.emplace_back(Keys::Currency, payment.PurchaseCurrency);
    }
    if (data.CurrencyAccrual) {
        const CurrencyAccrualData& accrual = *data.CurrencyAccrual;
        values.emplace_back(Keys::AccrualName, accrual.Name);
        values.emplace_back(Keys::AccrualAmount, Text(accrual.Amount));
        values.emplace_back(Keys::AccrualSource, accrual.Source);
        values.emplace_back(Keys::AccrualType, EnumName(accrual.AccrualType));
    }
    DesignEventBasic basic;
    DesignEventExtended designEvent = basic.SetCustomEvent(soft ? "soft_currency_transition" : "hard_currency_transition", values);
    Deliver(soft ? _trackers.SoftCurrencyTrackers : _trackers.HardCurrencyTrackers, designEvent);
}

// Uses its own event type in place of DesignEventBasic. The map is taken by value and moved in, so
// the caller's copy is untouched unless the caller moves it.
void AnalyticsManager::SendCurrentBalance(std::map<std::string, std::string> balance) {
    CurrentBalanceEvent designEvent;
    designEvent.SetValues(std::move(balance));
    Deliver(_trackers.CurrentBalanceTrackers, designEvent);
}

// Like the balance event, but with the new level passed along with the balance.
void AnalyticsManager::SendLevelUp(int level, std::map<std::string, std::string> balance) {
    LevelUpEvent designEvent;
    designEvent.SetValues(level, std::move(balance));
    Deliver(_trackers.LevelUpTrackers, designEvent);
}

// The extra-level counterpart of SendStage. It raises nothing on the bus and reads no statistics,
// so extra levels are described by the arguments alone.
void AnalyticsManager::SendExtraLevel(const char* eventName, const AnalyticsTrackersHolder::TrackerList& list, const std::string& levelName,
                                      int levelNumber) {
    DesignEventBasic basic;
    DesignEventExtended designEvent =
        basic.SetCustomEvent(eventName, DesignEventValueList{{Keys::ExtraLevelName, levelName}, {Keys::ExtraLevelNumber, Text(levelNumber)}});
    Deliver(list, designEvent);
}

void AnalyticsManager::SendExtraLevelStart(const std::string& levelName, int levelNumber) {
    SendExtraLevel("extra_level_start", _trackers.ExtraLevelStartTrackers, levelName, levelNumber);
}

void AnalyticsManager::SendExtraLevelComplete(const std::string& levelName, int levelNumber) {
    SendExtraLevel("extra_level_complete", _trackers.ExtraLevelCompleteTrackers, levelName, levelNumber);
}

void AnalyticsManager::SendExtraLevelFailed(const std::string& levelName, int levelNumber) {
    SendExtraLevel("extra_level_failed", _trackers.ExtraLevelFailTrackers, levelName, levelNumber);
}

// Has its own tracker list, so unlike the other ad events it does not go through
// DesignEventsTrackers, and no connection value is added.
void AnalyticsManager::SendRewardButtonAppear(const std::string& adPlacement) {
    DesignEventBasic basic;
    DesignEventExtended designEvent = basic.SetCustomEvent("reward_button_appear", DesignEventValueList{{Keys::AdPlacement, adPlacement}});
    Deliver(_trackers.RewardButtonAppearTrackers, designEvent);
}

// The lookup function is optional; calling an empty std::function would throw, so 0 is returned
// instead.
int AnalyticsManager::GetWheelIndex(const std::string& subscriptionId, const std::string& viewName) const {
    return _getWheelIndex ? _getWheelIndex(subscriptionId, viewName) : 0;
}

// Appends to the end of the caller's list, so the place of the call decides where these three keys
// stand in the event.
void AnalyticsManager::AddPlayerValues(DesignEventValueList& values) const {
    values.emplace_back(Keys::Playtime, Text(_gameStatistics->TotalPlayTimeSeconds()));
    values.emplace_back(Keys::LevelNumber, Text(_gameStatistics->LevelNumber()));
    values.emplace_back(Keys::LevelStartCount, Text(_gameStatistics->LevelStartCount()));
}

// Appends four values about the current subscription, or none: without a manager or current data
// it logs and returns, and the caller's event still goes out without them.
void AnalyticsManager::AddSubscriptionValues(DesignEventValueList& values) const {
    SubscriptionsManager* subscriptions = WexoToolKit::Instance().subscriptionManager();
    const SubscriptionAnalyticsData* current = subscriptions ? subscriptions->CurrentSubData() : nullptr;
    if (!current) {
        WexoGamesLoger::DebugError("[AnalyticsManager]Something went wrong with subscription data");
        return;
    }
    values.emplace_back(Keys::SubscriptionShowCount, Text(current->ScreenShowCount));
    values.emplace_back(Keys::SubscriptionPlacement, current->Placement);
    values.emplace_back(Keys::SubscriptionViewName, current->ViewName);
    // A missing id is looked up as an empty string, so the pair is written in either case.
    values.emplace_back(Keys::SubscriptionWheelIndex, Text(GetWheelIndex(current->Id.value_or(""), current->ViewName)));
}

// `adType` is supplied by the handler for the ad kind; placement and availability come from the
// bus payload.
void AnalyticsManager::OnAdAvailability(EventPayload* payload, const char* adType) {
    DesignEventBasic basic;
    DesignEventExtended designEvent = basic.SetVideoAdsAvailableEvent(adType, payload::GetText(payload, Bus::AdPlacement),
                                                                      payload::GetBool(payload, Bus::AdAvailabilityStatus));
    // The connection value is added last, right before sending, so it shows the network state at
    // that time. The call returns the same event, which then goes to the general design-event
    // list.
    SendDesignEvent(designEvent.AddConnectionStatus());
}

// Passes true, so the result here is "start"; this handler does not produce "cancel".
void AnalyticsManager::OnAdShown(EventPayload* payload, const char* adType) {
    DesignEventBasic basic;
    DesignEventExtended designEvent = basic.SetVideoAdsStarted(adType, payload::GetText(payload, Bus::AdPlacement), true);
    SendDesignEvent(designEvent.AddConnectionStatus());
}

// The watch result from the payload is sent by its enum name, along with the level the player is
// on when the ad closes.
void AnalyticsManager::OnAdHidden(EventPayload* payload, const char* adType) {
    const AdActionsEnum result = payload::GetEnum(payload, Bus::AdWatchResult, AdActionsEnum::Watched);
    DesignEventBasic basic;
    DesignEventExtended designEvent =
        basic.SetVideoAdsWatched(adType, payload::GetText(payload, Bus::AdPlacement), _gameStatistics->LevelNumber(), EnumName(result));
    SendDesignEvent(designEvent.AddConnectionStatus());
}

// An ordinary product gives five pairs; a subscription adds the four screen values, making nine
// when the current subscription data is present.
void AnalyticsManager::OnPurchaseStarted(EventPayload* payload) {
    const std::string type = payload::GetText(payload, Bus::PurchaseType);
    DesignEventValueList values{{Keys::PurchaseProductId, payload::GetText(payload, Bus::PurchaseProductId)},
                                {Keys::Playtime, Text(_gameStatistics->TotalPlayTimeSeconds())},
                                {Keys::LevelNumber, Text(_gameStatistics->LevelNumber())},
                                {Keys::LevelStartCount, Text(_gameStatistics->LevelStartCount())},
                                {Keys::PurchaseType, type}};
    // Runs after the type was added, so the subscription values stand at the end of the list.
    if (type == SUBSCRIPTION_TYPE) AddSubscriptionValues(values);
    DesignEventBasic basic;
    DesignEventExtended designEvent = basic.SetPurchaseStart(values);
    Deliver(_trackers.PurchaseStartTrackers, designEvent);
}

// Builds eleven pairs for an ordinary product: seven about the purchase, three about the player
// and the status code. A subscription gets four more on success with current data or on forced
// fulfillment, making 15.
void AnalyticsManager::OnPurchaseSuccess(EventPayload* payload) {
    const std::string productId = payload::GetText(payload, Bus::PurchaseProductId);
    const std::string type = payload::GetText(payload, Bus::PurchaseType);
    const ToolkitStatusCodes status = payload::GetEnum(payload, Bus::WexoStatusCode, ToolkitStatusCodes::Success);
    // GetText writes decimals with "." whatever the locale.
    DesignEventValueList values{{Keys::PurchaseProductId, productId},
                                {Keys::Currency, payload::GetText(payload, Bus::PurchaseCurrencyCode)},
                                {Keys::Price, payload::GetText(payload, Bus::PurchasePrice)},
                                {Keys::PurchaseType, type},
                                {Keys::PurchaseReceipt, payload::GetText(payload, Bus::PurchaseReceipt)},
                                {Keys::PurchaseTransactionID, payload::GetText(payload, Bus::PurchaseTransactionID)},
                                {Keys::PurchasePlacement, productId}};
    AddPlayerValues(values);
    // Written for each product type, so trackers can tell a forced fulfillment from a normal
    // success.
    values.emplace_back(Keys::WexoStatusCode, EnumName(status));
    if (type == SUBSCRIPTION_TYPE) {
        SubscriptionsManager* subscriptions = WexoToolKit::Instance().subscriptionManager();
        // The manager pointer is tested before CurrentSubData is called on it. Checking the data
        // here as well sends the case without it to the error branch below, which logs the status
        // code.
        if (status == ToolkitStatusCodes::Success && subscriptions && subscriptions->CurrentSubData()) {
            AddSubscriptionValues(values);
        } else if (status == ToolkitStatusCodes::PurchaseForceFulfillment) {
            values.emplace_back(Keys::SubscriptionShowCount, "0");
            values.emplace_back(Keys::SubscriptionPlacement, "unknown");
            values.emplace_back(Keys::SubscriptionViewName, "unknown");
            values.emplace_back(Keys::SubscriptionWheelIndex, "0");
        } else {
            // Only logs: the payment is still reported, without the four subscription values.
            WexoGamesLoger::DebugError("[AnalyticsManager]Something went wrong with subscription data. Status code: " + EnumName(status));
        }
    }
    DesignEventBasic basic;
    // The product and event arguments stay as raw std::any objects beside the text values, for
    // trackers that need more than text. The payload and key are tested first because `at` throws
    // on a missing key; an absent object is passed as an empty std::any.
    PaymentSuccessEvent designEvent(basic.SetPaymentSuccess(values), payload && payload->count(Bus::PurchaseProduct) ? payload->at(Bus::PurchaseProduct) : std::any(),
                                    payload && payload->count(Bus::PurchaseEventArgs) ? payload->at(Bus::PurchaseEventArgs) : std::any());
    Deliver(_trackers.PurchaseSuccessTrackers, designEvent);
}

// The product id fills both the id and the placement, as it does for a successful purchase.
void AnalyticsManager::OnPurchaseFailed(EventPayload* payload) {
    const std::string productId = payload::GetText(payload, Bus::PurchaseProductId);
    DesignEventBasic basic;
    DesignEventExtended designEvent =
        basic.SetCustomEvent("purchase_failed", DesignEventValueList{{Keys::PurchaseProductId, productId}, {Keys::PurchasePlacement, productId}});
    Deliver(_trackers.PurchaseFailTrackers, designEvent);
}

// Reports only product id and type; no player or subscription values are added for a restore.
void AnalyticsManager::OnPurchaseRestored(EventPayload* payload) {
    DesignEventBasic basic;
    DesignEventExtended designEvent = basic.SetCustomEvent(
        "purchase_restored", DesignEventValueList{{Keys::PurchaseProductId, payload::GetText(payload, Bus::PurchaseProductId)},
                                                  {Keys::PurchaseType, payload::GetText(payload, Bus::PurchaseType)}});
    Deliver(_trackers.PurchaseRestoredTrackers, designEvent);
}

// Takes the screen's details from the payload, not from the subscription manager as the purchase
// events do. The id and view name serve only to look up the wheel index.
void AnalyticsManager::OnSubscriptionShown(EventPayload* payload) {
    const std::string subscriptionId = payload::GetText(payload, Bus::SubscriptionId);
    const std::string viewName = payload::GetText(payload, Bus::SubscriptionViewName);
    DesignEventValueList values{{Keys::PurchaseProductId, payload::GetText(payload, Bus::PurchaseProductId)},
                                {Keys::PurchaseType, payload::GetText(payload, Bus::PurchaseType)},
                                {Keys::Playtime, Text(_gameStatistics->TotalPlayTimeSeconds())},
                                {Keys::LevelNumber, Text(_gameStatistics->LevelNumber())},
                                {Keys::SubscriptionShowCount, Text(payload::GetInt(payload, Bus::SubscriptionShowCount))},
                                {Keys::SubscriptionPlacement, payload::GetText(payload, Bus::SubscriptionPlacement)},
                                {Keys::LevelStartCount, Text(_gameStatistics->LevelStartCount())},
                                {Keys::SubscriptionWheelIndex, Text(GetWheelIndex(subscriptionId, viewName))}};
    DesignEventBasic basic;
    DesignEventExtended designEvent = basic.SetCustomEvent("subscription_shown", values);
    Deliver(_trackers.SubscriptionShowTrackers, designEvent);
}

// Goes to the general design-event list, while the shown event above has a list of its own.
void AnalyticsManager::OnSubscriptionButtonAppeared(EventPayload* payload) {
    DesignEventBasic basic;
    DesignEventExtended designEvent = basic.SetCustomEvent(
        "subscription_buy_button_appeared", DesignEventValueList{{Keys::PurchaseProductId, payload::GetText(payload, Bus::PurchaseProductId)},
                                                                 {Keys::PurchaseType, payload::GetText(payload, Bus::PurchaseType)},
                                                                 {Keys::SubscriptionPlacement, payload::GetText(payload, Bus::SubscriptionPlacement)}});
    SendDesignEvent(designEvent);
}

// Common body of the consent events. `typeFirst` changes only the order of the first two keys,
// since pairs are kept in list order; the names and values are the same either way.
void AnalyticsManager::OnConsent(EventPayload* payload, const char* eventName, bool typeFirst) {
    const std::string type = payload::GetText(payload, Bus::ConsentType);
    const std::string placement = payload::GetText(payload, Bus::ConsentPlacement);
    DesignEventValueList values;
    if (typeFirst) {
        values = {{Keys::ConsentType, type}, {Keys::ConsentPlacement, placement}};
    } else {
        values = {{Keys::ConsentPlacement, placement}, {Keys::ConsentType, type}};
    }
    // Comes after both branches, so playtime, level number and start count follow the two consent
    // keys whichever order was chosen.
    AddPlayerValues(values);
    DesignEventBasic basic;
    DesignEventExtended designEvent = basic.SetCustomEvent(eventName, values);
    SendDesignEvent(designEvent);
}

// Passes the id and platform on as the payload gives them, to the user-info list only, so trackers
// of the general list do not receive the user id through this event.
void AnalyticsManager::OnUserIdObtained(EventPayload* payload) {
    DesignEventBasic basic;
    DesignEventExtended designEvent = basic.SetCustomEvent(
        "user_info", DesignEventValueList{{Keys::UserId, payload::GetText(payload, Bus::UserId)}, {Keys::Platform, payload::GetText(payload, Bus::Platform)}});
    Deliver(_trackers.UserInfoTrackers, designEvent);
}

} // namespace game
