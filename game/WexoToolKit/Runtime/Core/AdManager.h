#pragma once

#include "game/WexoToolKit/Runtime/Core/Ads/IAdImplementations.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventPayload.h"
#include "game/WexoToolKit/Runtime/Core/Events/ObservableEnums.h"
#include "game/WexoToolKit/Runtime/Core/IReadyCheck.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

class AdsLimiter;
class AdsLimiterChanger;
class GameStatistic;

// The toolkit's one door to advertising. A request passes, in order, the before-level offer rule
// (interstitials only), the limiter in force and the type's switch; a refused request raises nothing
// and calls nothing back. An accepted one is announced on the bus ("InterstitialRequest",
// "RewardedRequest") with the prefixed placement and handed to the implementation. Created in start-up
// on the placeholders; the real implementation (one object for all three kinds) arrives with
// SetImplementation. Hears "SubscriptionShown" and "SubscriptionHidden" for its lifetime.
class AdManager : public IReadyCheck {
public:
    // Neither the limiter nor the statistics are owned; without a limiter its gates let everything
    // through, without statistics the session level counts as 0.
    AdManager(std::shared_ptr<IInterstial> interstitialSystem, std::shared_ptr<IRewardedAd> rewardedSystem, AdsLimiter* adsLimiter,
              std::shared_ptr<IBannerAd> bannerSystem, GameStatistic* gameStatistic);
    ~AdManager() override;
    AdManager(const AdManager&) = delete;
    AdManager& operator=(const AdManager&) = delete;

    // Installs the real implementations and a new limiter changer; the manager is ready from then on.
    void SetImplementation(std::shared_ptr<IInterstial> interImpl, std::shared_ptr<IRewardedAd> rewardedAdImpl,
                           std::shared_ptr<IBannerAd> bannerAdImpl);
    // Replaces the limiter in force (not owned).
    void SetAdsLimiter(AdsLimiter* adsLimiter) { _adsLimiter = adsLimiter; }
    // Shows an interstitial at the placement (prefixed "ad_interstitial_") when the gates allow.
    void ShowInterstitialAd(const std::string& placementId);
    // Shows a rewarded ad at the placement (prefixed "ad_rewarded_") when the gates allow. The
    // implementation calls `rwCompleted` once when the reward was earned and `rwClosed` once when the
    // ad closed; when no ad can show it may call neither. Grant rewards only in `rwCompleted`.
    void ShowRewardedAd(const std::string& placementId, std::function<void()> rwCompleted, std::function<void()> rwClosed);
    // Shows the banner when the limiter and the banner switch allow; otherwise nothing.
    void ShowBanner();
    // Hides the banner, always.
    void HideBanner();
    // Switches one ad type on or off; the banner is shown (its rules permitting) or hidden at once.
    // Subscription and consent types change nothing.
    void ChangeAdAvailability(AdTypes type, bool isAvaliable);

    // The switch, the implementation's availability and the limiter, in that order; false for
    // subscription and consent types.
    bool IsAdAvailable(AdTypes type, const std::string& placementId);
    // The rewarded implementation's readiness.
    bool IsRewardedVideoReady() const { return _rewardedSystem && _rewardedSystem->IsRewardedVideoReady(); }
    bool IsInterEnabled() const { return _isInterEnabled; }
    // True while banner ads are switched on (they start on; subscriptions switch them off).
    bool IsBannerEnabled() const { return _isBannerEnabled; }
    bool IsRewardedEnabled() const { return _isRewardedEnabled; }
    bool IsReady() const override { return _isReady; }

    AdsLimiter* Limiter() const { return _adsLimiter; }
    IInterstial* Interstitial() const { return _interstitialSystem.get(); }
    IRewardedAd* Rewarded() const { return _rewardedSystem.get(); }
    IBannerAd* Banner() const { return _bannerSystem.get(); }

private:
    void OnSubscriptionShown(EventPayload* payload);
    void OnSubscriptionHidden(EventPayload* payload);
    int SessionLevel() const;
    bool LimiterAllowsInter();
    bool LimiterAllowsRewarded() const;
    bool LimiterAllowsBanner() const;

    bool _isReady = false;
    std::shared_ptr<IInterstial> _interstitialSystem;
    std::shared_ptr<IRewardedAd> _rewardedSystem;
    std::shared_ptr<IBannerAd> _bannerSystem;
    GameStatistic* _gameStatistic = nullptr;
    AdsLimiter* _adsLimiter = nullptr;
    std::unique_ptr<AdsLimiterChanger> _adsLimiterChanger;
    bool _isInterEnabled = true;
    bool _isBannerEnabled = true;
    bool _isRewardedEnabled = true;
    std::uint64_t _subscriptionShownToken = 0;
    std::uint64_t _subscriptionHiddenToken = 0;
};

} // namespace game
