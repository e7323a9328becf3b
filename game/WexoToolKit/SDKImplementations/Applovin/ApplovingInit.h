#pragma once

#include "game/WexoToolKit/Runtime/Core/Ads/IAdImplementations.h"
#include "game/WexoToolKit/Runtime/Core/ISDKInit.h"

namespace game {

// The ad-mediation start-up. No mediation client is connected in this edition yet: it completes at once.
class ApplovingInit : public ISDKInit {
public:
    engine::Task<void> InitializeAsync() override { return engine::CompletedTask(); }
    // "[SDKes] Applovin Initilize" to the engine log.
    void DebugInitilize() override;
    const char* TypeName() const override { return "ApplovingInit"; }
};

// The ad-mediation ads, one object for interstitials, rewarded ads and the banner. Until the mediation
// client is connected no ad loads: nothing is available and a show request does nothing.
class ApplovingAds : public IInterstial, public IRewardedAd, public IBannerAd {
public:
    void ShowInterstitial(const std::string&) override {}
    bool IsInterAvailable(const std::string&) override { return false; }
    bool IsRewardedVideoReady() override { return false; }
    void ShowRewarded(const std::string&, std::function<void()>, std::function<void()>) override {}
    bool IsRewardedAvailable(const std::string&) override { return false; }
    bool IsBannerVisible() override { return false; }
    // Remembers the request; the banner shows once an ad can load.
    void ShowBanner() override { _bannerRequested = true; }
    void HideBanner() override { _bannerRequested = false; }
    bool IsBannerAvailable(const std::string&) override { return false; }
    bool BannerRequested() const { return _bannerRequested; }

private:
    bool _bannerRequested = false;
};

} // namespace game
