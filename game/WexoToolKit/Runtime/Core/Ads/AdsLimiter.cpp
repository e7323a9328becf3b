/*
 * Decides whether ads may show, from level starts, ad closings, the unscaled clock, remote values
 * and stored overrides. Bus handlers record the level, the time of the last closed ad and its
 * type; CanShowInter later reads them through the first-interstitial gate and the cool-down. Two
 * separate time marks are kept, one for the cool-down and one for adding up played time. Overrides
 * are written to storage when set and read back by the constructor, so they survive a restart. The
 * subscription variant differs only in its cool-down object.
 */
#include "game/WexoToolKit/Runtime/Core/Ads/AdsLimiter.h"

#include "game/WexoToolKit/Runtime/Core/AdManager.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsNameCreator.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/Events/ObservableEventKeys.h"
#include "game/WexoToolKit/Runtime/Core/RemoteConfig/RemoteConfigValues.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/assets/JsonText.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/storage/StoredSettings.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace game {

namespace {

// A missing field or a non-integer value such as "30" or 30.0 gives -1, the mark for "not
// overridden".
int ReadField(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : -1;
}

} // namespace

AdsLimiter::AdsLimiter() {
    _lastAdIsInter = true;
    _canShowBanner = true;
    _canShowInter = true;
    InitValues();
    InitEvents();
    LoadOverrideSettings();
    // During this constructor, virtual calls resolve to AdsLimiter's own versions, so a subclass's
    // CreateCooldowns is not reached from here.
    CreateCooldowns();
}

AdsLimiter::~AdsLimiter() { UnsubscribeEvents(); }

void AdsLimiter::InitValues() {
    // Backdating makes the cool-down almost over at creation. With a cool-down of 30 and a clock
    // at 100, the mark is 70 and 30 seconds count as passed; since IsInterOffCD needs more than
    // 30, the first interstitial can pass at 101.
    _lastAdTime = Now() - RemoteConfigValues::inters_cd();
    _startUpTime = Now();
}

void AdsLimiter::InitEvents() {
    EventsObserver& bus = EventsObserver::Instance();
    _interHiddenSubscription = bus.SubscribeToEvent(EventsNameCreator::GetName(AdTypes::Interstitial, AdActionsEnum::Hidden),
                                                    [this](EventPayload* payload) { OnInterHiden(payload); });
    _rewardedHiddenSubscription = bus.SubscribeToEvent(EventsNameCreator::GetName(AdTypes::Rewarded, AdActionsEnum::Hidden),
                                                       [this](EventPayload* payload) { OnRewardedHiden(payload); });
    _startSubscription =
        bus.SubscribeToEvent(EventsNameCreator::GetName(GameLoopEnum::Start), [this](EventPayload* payload) { OnLevelStarted(payload); });
}

void AdsLimiter::UnsubscribeEvents() {
    EventsObserver& bus = EventsObserver::Instance();
    // Each name must match the one used in InitEvents, because the token is given back under that
    // name.
    bus.UnsubscribeFromEvent(EventsNameCreator::GetName(AdTypes::Interstitial, AdActionsEnum::Hidden), _interHiddenSubscription);
    bus.UnsubscribeFromEvent(EventsNameCreator::GetName(AdTypes::Rewarded, AdActionsEnum::Hidden), _rewardedHiddenSubscription);
    bus.UnsubscribeFromEvent(EventsNameCreator::GetName(GameLoopEnum::Start), _startSubscription);
    _interHiddenSubscription = _rewardedHiddenSubscription = _startSubscription = 0;
}

void AdsLimiter::LoadOverrideSettings() {
    if (engine::StoredSettings::HasKey(INTER_OVERRIDE_KEY)) {
        const std::string text = engine::StoredSettings::GetString(INTER_OVERRIDE_KEY, "{}");
        const nlohmann::json parsed = engine::JsonText::Parse(text);
        if (parsed.is_object()) {
            _interOverrideSettings = {ReadField(parsed, "minLevel"), ReadField(parsed, "minPlayedTime"), ReadField(parsed, "inters_cd"),
                                      ReadField(parsed, "inters_cd_rv")};
            // An object without usable fields still counts as an override, but with all four
            // fields at -1 the remote values go on applying.
            _isInterOverride = true;
        } else {
            engine::Log::Warning("[AdsLimiter] The stored \"{}\" is not a JSON object; no interstitial override is in force", INTER_OVERRIDE_KEY);
        }
    }
    // Only a stored 1 suppresses the banner; another number leaves it allowed.
    if (engine::StoredSettings::HasKey(BANNER_OVERRIDE_KEY)) _isBannerOverride = engine::StoredSettings::GetInt(BANNER_OVERRIDE_KEY) == 1;
}

void AdsLimiter::CreateCooldowns() { _interstitialAdCooldown = std::make_unique<InterstitialAdCooldown>(); }

void AdsLimiter::OnInterHiden(EventPayload*) {
    // This flag selects which cool-down IsInterOffCD applies: true for the interstitial one, false
    // for the one after a rewarded ad.
    _lastAdIsInter = true;
    _lastAdTime = Now();
}

void AdsLimiter::OnRewardedHiden(EventPayload*) {
    _lastAdIsInter = false;
    _lastAdTime = Now();
}

void AdsLimiter::OnLevelStarted(EventPayload* payload) { _curLevel = payload::GetInt(payload, ObservableEventKeys::LevelNumber, 0); }

int AdsLimiter::PlayedTime() {
    int played = engine::StoredSettings::GetInt(PLAYED_TIME_KEY, 0);
    played += SecondsSince(_startUpTime);
    // Moving the mark keeps the same seconds from being added twice. With 100 stored and the mark
    // at 10, a read at 15 stores 105 and moves the mark to 15, so a read at 18 adds only 3.
    _startUpTime = Now();
    engine::StoredSettings::SetInt(PLAYED_TIME_KEY, played);
    return played;
}

bool AdsLimiter::IsFirstInterAvaliable() {
    const bool levelOverride = _isInterOverride && _interOverrideSettings.minLevel != -1;
    const bool timeOverride = _isInterOverride && _interOverrideSettings.minPlayedTime != -1;
    const int minLevel = levelOverride ? _interOverrideSettings.minLevel : RemoteConfigValues::inters_level();
    // A played-time override forces this mode even when the remote configuration asks for levels.
    // The limit is inclusive: with a minimum of 60, 59 played seconds refuse and 60 pass.
    if (timeOverride || !RemoteConfigValues::inters_uselvls()) {
        const int minSeconds = timeOverride ? _interOverrideSettings.minPlayedTime : RemoteConfigValues::inters_seconds();
        return PlayedTime() >= minSeconds;
    }
    return _curLevel >= minLevel;
}

bool AdsLimiter::IsInterOffCD() const {
    // The stored override wins, then the cool-down object, then the plain remote value. The wait
    // after a rewarded ad does not consult the cool-down object, so a subscription's own cool-down
    // affects only the wait after an interstitial.
    const int cd = _isInterOverride && _interOverrideSettings.inters_cd != -1 ? _interOverrideSettings.inters_cd
                   : _interstitialAdCooldown                                  ? _interstitialAdCooldown->Value()
                                                                              : RemoteConfigValues::inters_cd();
    const int cdRv = _isInterOverride && _interOverrideSettings.inters_cd_rv != -1 ? _interOverrideSettings.inters_cd_rv
                                                                                   : RemoteConfigValues::inters_cd_rv();
    // The comparison is strict and uses whole seconds: with a cool-down of 30, 30.9 seconds count
    // as 30 and refuse, while 31 pass.
    return (_lastAdIsInter ? cd : cdRv) < SecondsSince(_lastAdTime);
}

// The switch is read last, so the played time can still be updated in a limiter that never allows
// an interstitial.
bool AdsLimiter::CanShowInter() { return IsFirstInterAvaliable() && IsInterOffCD() && _canShowInter; }

void AdsLimiter::OverrideInterSettingsLevels(int minLevel, int inters_cd, int inters_cd_rv) {
    _isInterOverride = true;
    // The values follow the field order of InterOverrideSettings. The -1 for played time keeps
    // this override from forcing the played-time mode.
    _interOverrideSettings = {minLevel, -1, inters_cd, inters_cd_rv};
    StoreInterOverride();
}

void AdsLimiter::OverrideInterSettingsPlayedTime(int minPlayedTime, int inters_cd, int inters_cd_rv) {
    _isInterOverride = true;
    _interOverrideSettings = {-1, minPlayedTime, inters_cd, inters_cd_rv};
    StoreInterOverride();
}

void AdsLimiter::StoreInterOverride() {
    nlohmann::ordered_json object;
    // These keys must stay equal to those read in LoadOverrideSettings; a renamed key would read
    // back as -1 and silently drop that part of the override.
    object["minLevel"] = _interOverrideSettings.minLevel;
    object["minPlayedTime"] = _interOverrideSettings.minPlayedTime;
    object["inters_cd"] = _interOverrideSettings.inters_cd;
    object["inters_cd_rv"] = _interOverrideSettings.inters_cd_rv;
    engine::StoredSettings::SetString(INTER_OVERRIDE_KEY, object.dump());
}

void AdsLimiter::ResetInterOverride() {
    _isInterOverride = false;
    _interOverrideSettings = {};
    // The key is removed instead of emptied, because LoadOverrideSettings decides by its presence.
    engine::StoredSettings::DeleteKey(INTER_OVERRIDE_KEY);
}

void AdsLimiter::OverrideBannerSettings() {
    _isBannerOverride = true;
    engine::StoredSettings::SetInt(BANNER_OVERRIDE_KEY, 1);
    if (AdManager* ads = WexoToolKit::Instance().adManager()) ads->HideBanner();
}

void AdsLimiter::ResetBannerOverride() {
    // Cleared before the banner is requested, because ShowBanner asks the limiter in force and
    // would be refused while the flag is set.
    _isBannerOverride = false;
    engine::StoredSettings::DeleteKey(BANNER_OVERRIDE_KEY);
    if (AdManager* ads = WexoToolKit::Instance().adManager()) ads->ShowBanner();
}

double AdsLimiter::Now() { return engine::Time::unscaledTime(); }

int AdsLimiter::SecondsSince(double since) { return static_cast<int>(std::trunc(Now() - since)); }

// The base constructor has already made the ordinary cool-down object; this call, now reaching the
// override below, replaces it with the subscription one.
AdsLimiterUnderSubscription::AdsLimiterUnderSubscription() { CreateCooldowns(); }

void AdsLimiterUnderSubscription::CreateCooldowns() { _interstitialAdCooldown = std::make_unique<InterstitialAdCooldownUnderSubscription>(); }

} // namespace game
