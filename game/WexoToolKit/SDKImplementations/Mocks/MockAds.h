#pragma once

#include "game/WexoToolKit/Runtime/Core/Ads/IAdImplementations.h"
#include "game/WexoToolKit/Runtime/Core/Events/ObservableEnums.h"
#include "game/WexoToolKit/SDKImplementations/Mocks/MockAdsView.h"

#include "engine/core/Object.h"

#include <functional>
#include <string>

namespace game {

// Placeholder ads on screen, one object for interstitials, rewarded ads and the banner: every ad is
// ready, a show puts up the mock view and raises the same bus events as the real ads, and the tester
// closes the view by hand.
class MockAds : public IInterstial, public IRewardedAd, public IBannerAd {
public:
    bool IsRewardedVideoReady() override { return true; }
    bool IsBannerAvailable(const std::string&) override { return true; }
    bool IsInterAvailable(const std::string&) override { return true; }
    bool IsRewardedAvailable(const std::string&) override { return true; }

    bool IsBannerVisible() override { return _isBannerVisible; }
    // Shows the banner view and raises "BannerShown".
    void ShowBanner() override;
    // Hides the banner view and raises "BannerHidden".
    void HideBanner() override;
    // Shows the interstitial view; when an ad is available raises "InterstitialShown" and raises
    // "InterstitialHidden" when the view is closed.
    void ShowInterstitial(const std::string& placement) override;
    // Shows the rewarded view; when an ad is available the view's reward runs `completed` and its
    // closing raises "RewardedHidden" and then runs `closed`; when none is, `closed` runs at once.
    void ShowRewarded(const std::string& placement, std::function<void()> completed, std::function<void()> closed) override;

    // Banner, interstitial and rewarded ads are available while the network is reachable.
    bool IsAdAvaliable(AdTypes type, const std::string& placement) const;
    // The view, made on first use; null when its template cannot be made.
    MockAdsView* AdsView();

private:
    static void RaiseAvailability(AdTypes type, const std::string& placement, bool available);

    bool _isBannerVisible = false;
    engine::Ref<MockAdsView> _adsView;
};

} // namespace game
