#pragma once

#include <functional>
#include <string>

namespace game {

// Interstitial ads behind the ad manager.
class IInterstial {
public:
    virtual ~IInterstial() = default;
    virtual void ShowInterstitial(const std::string& placement) = 0;
    virtual bool IsInterAvailable(const std::string& placement) = 0;
};

// Rewarded ads behind the ad manager; a reward is granted only in the completed action.
class IRewardedAd {
public:
    virtual ~IRewardedAd() = default;
    virtual bool IsRewardedVideoReady() = 0;
    virtual void ShowRewarded(const std::string& placement, std::function<void()> completed, std::function<void()> closed) = 0;
    virtual bool IsRewardedAvailable(const std::string& placement) = 0;
};

// The banner behind the ad manager.
class IBannerAd {
public:
    virtual ~IBannerAd() = default;
    virtual bool IsBannerVisible() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool IsBannerAvailable(const std::string& placement) = 0;
};

} // namespace game
