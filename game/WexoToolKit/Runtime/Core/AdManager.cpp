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

} // namespace game
