#pragma once

#include "game/WexoToolKit/Runtime/Core/Ads/InterstitialAdCooldown.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventPayload.h"

#include <cstdint>
#include <memory>
#include <string>

namespace game {

// Decides whether an interstitial, a rewarded ad or the banner may show now. An interstitial needs
// the first-interstitial gate (the level reached, or the total time played) and the cool-down since
// the last ad closed; the numbers are remote values, which a stored override can replace. Hears
// "InterstitialHidden", "RewardedHidden" and "Start" on the toolkit's bus from construction until it
// is destroyed, also after another limiter has replaced it. Times are the engine's unscaled clock.
class AdsLimiter {
public:
    // The stored interstitial override; -1 in a field lets the remote value apply.
    struct InterOverrideSettings {
        int minLevel = -1;
        int minPlayedTime = -1;
        int inters_cd = -1;
        int inters_cd_rv = -1;
    };

    static constexpr const char* PLAYED_TIME_KEY = "playedTime";
    static constexpr const char* INTER_OVERRIDE_KEY = "interOverrideSettings";
    static constexpr const char* BANNER_OVERRIDE_KEY = "bannerOverrideSettings";

    // Counts the last ad as an interstitial closed "inters_cd" seconds ago, subscribes to the bus and
    // loads the stored overrides (a stored override text that does not parse is logged and ignored).
    AdsLimiter();
    virtual ~AdsLimiter();
    AdsLimiter(const AdsLimiter&) = delete;
    AdsLimiter& operator=(const AdsLimiter&) = delete;

    // The first-interstitial gate, then the cool-down, then this limiter's own switch, stopping at the
    // first refusal; the gate's played-time mode brings "playedTime" up to date.
    virtual bool CanShowInter();
    // Always true.
    virtual bool CanShowRW() const { return true; }
    // False under the stored banner override or this limiter's own switch.
    virtual bool CanShowBanner() const { return !_isBannerOverride && _canShowBanner; }

    // Stores an override by level and cool-downs ({minLevel, -1, inters_cd, inters_cd_rv}).
    void OverrideInterSettingsLevels(int minLevel, int inters_cd, int inters_cd_rv);
    // Stores an override by played seconds and cool-downs ({-1, minPlayedTime, inters_cd, inters_cd_rv}).
    void OverrideInterSettingsPlayedTime(int minPlayedTime, int inters_cd, int inters_cd_rv);
    // Suppresses the banner from now on and in later runs, and hides it through the toolkit's ad manager.
    void OverrideBannerSettings();
    // Lifts the banner override and asks the toolkit's ad manager to show the banner (its rules permitting).
    void ResetBannerOverride();
    // Drops the interstitial override.
    void ResetInterOverride();

    // Whole seconds played over all runs: adds the seconds since the last read, stores and answers them.
    int PlayedTime();
    // The level number of the last "Start" heard (0 before any).
    int CurrentLevel() const { return _curLevel; }
    bool IsInterOverride() const { return _isInterOverride; }
    bool IsBannerOverride() const { return _isBannerOverride; }
    const InterOverrideSettings& interOverrideSettings() const { return _interOverrideSettings; }
    // The cool-down object in force.
    const IInterstitialAdCooldown* Cooldown() const { return _interstitialAdCooldown.get(); }

protected:
    virtual void CreateCooldowns();
    virtual bool IsFirstInterAvaliable();
    virtual bool IsInterOffCD() const;
    virtual void OnInterHiden(EventPayload* payload);
    virtual void OnRewardedHiden(EventPayload* payload);
    virtual void OnLevelStarted(EventPayload* payload);
    virtual void InitValues();
    virtual void InitEvents();
    virtual void UnsubscribeEvents();

    static double Now();
    // Whole seconds from `since` to now, truncated toward zero.
    static int SecondsSince(double since);

    double _startUpTime = 0.0;
    int _curLevel = 0;
    bool _lastAdIsInter = true;
    double _lastAdTime = 0.0;
    bool _canShowBanner = true;
    bool _canShowInter = true;
    bool _isInterOverride = false;
    bool _isBannerOverride = false;
    std::unique_ptr<IInterstitialAdCooldown> _interstitialAdCooldown;
    InterOverrideSettings _interOverrideSettings;

private:
    void LoadOverrideSettings();
    void StoreInterOverride();

    std::uint64_t _interHiddenSubscription = 0;
    std::uint64_t _rewardedHiddenSubscription = 0;
    std::uint64_t _startSubscription = 0;
};

// The limiter under an active less-ads subscription: the same rules on the longer cool-down.
class AdsLimiterUnderSubscription : public AdsLimiter {
public:
    AdsLimiterUnderSubscription();

protected:
    void CreateCooldowns() override;
    bool IsInterOffCD() const override { return AdsLimiter::IsInterOffCD(); }
};

// The limiter of the run in which a less-ads subscription was bought: never an interstitial.
class AdsLimiterUnderSubscriptionInBoughtSession : public AdsLimiter {
public:
    AdsLimiterUnderSubscriptionInBoughtSession() { _canShowInter = false; }
};

} // namespace game
