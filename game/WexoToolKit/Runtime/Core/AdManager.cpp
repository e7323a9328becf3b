#include "game/WexoToolKit/Runtime/Core/AdManager.h"

namespace game {

AdManager::AdManager(std::shared_ptr<IInterstial> interstitial, std::shared_ptr<IRewardedAd> rewarded, AdsLimiter* limiter,
                     std::shared_ptr<IBannerAd> banner, GameStatistic* gameStatistic)
    : _interstitial(std::move(interstitial)), _rewarded(std::move(rewarded)), _banner(std::move(banner)), _limiter(limiter),
      _gameStatistic(gameStatistic) {}

void AdManager::SetImplementation(std::shared_ptr<IInterstial> interstitial, std::shared_ptr<IRewardedAd> rewarded,
                                  std::shared_ptr<IBannerAd> banner) {
    _interstitial = std::move(interstitial);
    _rewarded = std::move(rewarded);
    _banner = std::move(banner);
    _isReady = true;
}

void AdManager::ShowBanner() {
    if (_banner) _banner->ShowBanner();
}

void AdManager::ShowInterstitialAd(const std::string& placementId) {
    const std::string placement = "ad_interstitial_" + placementId;
    _requested.push_back(placement);
    if (_interstitial) _interstitial->ShowInterstitial(placement);
}

void AdManager::ShowRewardedAd(const std::string& placementId, std::function<void()> completed, std::function<void()> closed) {
    const std::string placement = "ad_rewarded_" + placementId;
    _requested.push_back(placement);
    if (!_rewarded || !_rewarded->IsRewardedVideoReady()) return;
    _rewarded->ShowRewarded(placement, std::move(completed), std::move(closed));
}

bool AdManager::IsBannerEnabled() const { return _banner && _banner->IsBannerVisible(); }

} // namespace game
