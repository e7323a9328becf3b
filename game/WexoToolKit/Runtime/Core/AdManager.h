#pragma once

#include "game/WexoToolKit/Runtime/Core/Ads/IAdImplementations.h"
#include "game/WexoToolKit/Runtime/Core/IReadyCheck.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

class AdsLimiter;
class GameStatistic;

// Ads by placement. Created in start-up on the placeholders; the real implementation (one object for
// all three kinds) arrives with SetImplementation.
class AdManager : public IReadyCheck {
public:
    AdManager(std::shared_ptr<IInterstial> interstitial, std::shared_ptr<IRewardedAd> rewarded, AdsLimiter* limiter,
              std::shared_ptr<IBannerAd> banner, GameStatistic* gameStatistic);

    // Installs the real implementations; the manager is ready from then on.
    void SetImplementation(std::shared_ptr<IInterstial> interstitial, std::shared_ptr<IRewardedAd> rewarded, std::shared_ptr<IBannerAd> banner);
    // Replaces the limiter in force (not owned).
    void SetLimiter(AdsLimiter* limiter) { _limiter = limiter; }
    // Asks the banner implementation to show the banner.
    void ShowBanner();
    // Shows an interstitial for the placement (prefixed "ad_interstitial_") through the implementation.
    void ShowInterstitialAd(const std::string& placementId);
    // Shows a rewarded ad for the placement (prefixed "ad_rewarded_") when one is ready; the
    // completed callback grants, the closed one runs when the ad is closed. Without a ready ad
    // neither runs.
    void ShowRewardedAd(const std::string& placementId, std::function<void()> completed, std::function<void()> closed);
    // True while banner ads are switched on (the banner implementation reports it shown).
    bool IsBannerEnabled() const;
    // Placements asked for so far, prefixed (newest last).
    const std::vector<std::string>& requestedPlacements() const { return _requested; }

    bool IsReady() const override { return _isReady; }
    AdsLimiter* Limiter() const { return _limiter; }
    IInterstial* Interstitial() const { return _interstitial.get(); }
    IRewardedAd* Rewarded() const { return _rewarded.get(); }
    IBannerAd* Banner() const { return _banner.get(); }

private:
    std::shared_ptr<IInterstial> _interstitial;
    std::shared_ptr<IRewardedAd> _rewarded;
    std::shared_ptr<IBannerAd> _banner;
    AdsLimiter* _limiter = nullptr;
    GameStatistic* _gameStatistic = nullptr;
    bool _isReady = false;
    std::vector<std::string> _requested;
};

} // namespace game
