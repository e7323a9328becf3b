#pragma once

#include "game/WexoToolKit/Runtime/Core/Ads/IAdImplementations.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventPayload.h"
#include "game/WexoToolKit/Runtime/Core/Events/ObservableEnums.h"

#include "engine/signals/Signal.h"

#include <cstdint>
#include <functional>
#include <string>

namespace game {

// The ad-mediation ads, one object for interstitials, rewarded ads and the banner. Shows ads by unit
// and placement, reloads a unit after its ad closed or failed to display, and connects a rewarded
// ad's outcome to the caller's two actions: `rwCompleted` on the SDK's reward, `rwClosed` when
// "RewardedHidden" arrives. At most one rewarded ad is pending; a second show replaces its actions.
class ApplovingAds : public IInterstial, public IRewardedAd, public IBannerAd {
public:
    // Reads the interstitial and rewarded units from the key store and subscribes the reloads.
    ApplovingAds();
    ~ApplovingAds() override;
    ApplovingAds(const ApplovingAds&) = delete;
    ApplovingAds& operator=(const ApplovingAds&) = delete;

    // The SDK has started and the unit has an ad loaded.
    bool IsInterstitialReady() const;
    bool IsRewardedVideoReady() override;
    // The SDK has started.
    bool IsBannerReady() const;
    // Rewarded or interstitial readiness; false for other types.
    bool IsAdAvaliable(AdTypes type);

    // Raises "InterstitialAvailabilityStatus", then shows the interstitial when one is ready.
    void ShowInterstitial(const std::string& placementId) override;
    // The placement is not consulted.
    bool IsInterAvailable(const std::string& placementId) override;
    // Raises "RewardedAvailabilityStatus"; when no ad is ready neither action is ever called.
    void ShowRewarded(const std::string& placementId, std::function<void()> rwCompleted, std::function<void()> rwClosed) override;
    bool IsRewardedAvailable(const std::string& placementId) override;

    bool IsBannerVisible() override { return _isBannerVisible; }
    // Shows the banner unit and raises "BannerShown".
    void ShowBanner() override;
    // Hides the banner unit and raises "BannerHidden".
    void HideBanner() override;
    // Whether the banner is visible; the placement is not consulted.
    bool IsBannerAvailable(const std::string& placementId) override;

private:
    void InterFailed(EventPayload* payload);
    void RewardFailed(EventPayload* payload);
    void InterHidden(EventPayload* payload);
    void RewardHidden(EventPayload* payload);
    void OnRewardClosed(EventPayload* payload);
    void OnAdReward();
    void StopWaitingForReward();

    bool _isBannerVisible = false;
    std::function<void()> _rwRewarded;
    std::function<void()> _rwClosed;
    std::string _interstitialKey;
    std::string _rewardedKey;
    std::uint64_t _interFailedToken = 0;
    std::uint64_t _rewardFailedToken = 0;
    std::uint64_t _interHiddenToken = 0;
    std::uint64_t _rewardHiddenToken = 0;
    std::uint64_t _rewardClosedToken = 0;
    engine::SubscriptionToken _rewardToken = 0;
    int _rewardSandboxGeneration = -1;
};

} // namespace game
