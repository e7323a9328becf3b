#pragma once

#include "game/WexoToolKit/Runtime/Core/Ads/IAdImplementations.h"
#include "game/WexoToolKit/Runtime/Core/Events/ObservableEnums.h"

#include <functional>
#include <string>

namespace game {

// The partner wrapper SDK's ads, one object for all three kinds. The wrapper is not connected in
// this edition: no ad is ever available, nothing shows and the rewarded callbacks are never called.
class OmniShimAds : public IInterstial, public IRewardedAd, public IBannerAd {
public:
    OmniShimAds();

    void ShowInterstitial(const std::string&) override {}
    bool IsInterAvailable(const std::string& placement) override { return IsAdAvaliable(AdTypes::Interstitial, placement); }

    bool IsRewardedVideoReady() override { return IsAdAvaliable(AdTypes::Rewarded, _rewardPlacementId); }
    void ShowRewarded(const std::string&, std::function<void()>, std::function<void()>) override {}
    bool IsRewardedAvailable(const std::string& placement) override { return IsAdAvaliable(AdTypes::Rewarded, placement); }

    bool IsBannerVisible() override { return _isBannerVisible; }
    void ShowBanner() override;
    void HideBanner() override;
    bool IsBannerAvailable(const std::string&) override { return false; }

    // Notes the answer to the toolkit logger; always false in this edition.
    bool IsAdAvaliable(AdTypes type, const std::string& placement);

private:
    bool _isBannerVisible = false;
    std::function<void()> _rwGrantReward;
    std::function<void()> _rwClosed;
    std::string _rewardPlacementId;
    std::string _interPlacementId;
};

} // namespace game
