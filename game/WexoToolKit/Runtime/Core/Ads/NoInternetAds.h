#pragma once

#include "game/WexoToolKit/Runtime/Core/Ads/IAdImplementations.h"

namespace game {

// Start-up placeholders of the three ad kinds: nothing is shown, nothing is available, no callback
// ever runs. Each call is noted to the toolkit logger.
class NoInternetInterstitial : public IInterstial {
public:
    void ShowInterstitial(const std::string& placement) override;
    bool IsInterAvailable(const std::string& placement) override;
};

class NoInternetRewarded : public IRewardedAd {
public:
    bool IsRewardedVideoReady() override { return false; }
    // Neither action is ever called, so a reward offered during start-up is never granted.
    void ShowRewarded(const std::string& placement, std::function<void()> completed, std::function<void()> closed) override;
    bool IsRewardedAvailable(const std::string& placement) override;
};

class NoInternetBanner : public IBannerAd {
public:
    bool IsBannerVisible() override { return false; }
    void ShowBanner() override;
    void HideBanner() override;
    bool IsBannerAvailable(const std::string& placement) override;
};

// The ads installed when ads are switched off in the settings: everything is available, and a show
// reports at once as watched.
class DummyAdsImplementation : public IInterstial, public IRewardedAd, public IBannerAd {
public:
    bool IsRewardedVideoReady() override { return true; }
    bool IsInterAvailable(const std::string&) override { return true; }
    bool IsRewardedAvailable(const std::string&) override { return true; }
    bool IsBannerAvailable(const std::string&) override { return true; }
    bool IsBannerVisible() override { return _bannerVisible; }
    void ShowBanner() override { _bannerVisible = true; }
    void HideBanner() override { _bannerVisible = false; }
    // Raises "InterstitialShown", "InterstitialHidden" and "InterstitialAvailabilityStatus" with one payload.
    void ShowInterstitial(const std::string& placement) override;
    // Calls `closed`, then `completed`, then raises the three rewarded events with one payload.
    void ShowRewarded(const std::string& placement, std::function<void()> completed, std::function<void()> closed) override;

private:
    bool _bannerVisible = false;
};

} // namespace game
