#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/signals/Signal.h"

#include <functional>

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace game {

// The on-screen stand-in of an ad: an interstitial, a rewarded ad and a banner that the tester closes
// by hand. Each show replaces the callbacks; they are not cleared after use.
class MockAdsView : public engine::Component {
public:
    static constexpr const char* PREFAB = "WexoToolKit/MockAdsView";

    // Wires the three buttons and hides the three views; the template calls it once its fields are set.
    void Initialize();
    void OnDestroy() override;

    // Calls OnRewardedCompleted, then OnRewardedClosed (each when set), then hides the rewarded view.
    void GetReward();
    // Calls OnRewardedClosed when set, then hides the rewarded view.
    void CloseRewarded();
    // Calls OnInterstitialClosed when set, then hides the interstitial view.
    void CloseInterstitial();

    void SetBannerView(bool visible);
    void SetInterstitialView(bool visible);
    void SetRewardedView(bool visible);

    std::function<void()> OnInterstitialClosed;
    std::function<void()> OnRewardedClosed;
    std::function<void()> OnRewardedCompleted;

    engine::Ref<engine::GameObject> interstitialView;
    engine::Ref<engine::GameObject> rewardedView;
    engine::Ref<engine::GameObject> bannerView;
    engine::Ref<engine::Button> closeInterstitialButton;
    engine::Ref<engine::Button> closeRewardedButton;
    engine::Ref<engine::Button> getRewardButton;

    // Builds the default template (a canvas with the three views and their buttons).
    static void RegisterPrefab();

private:
    static void Show(const engine::Ref<engine::GameObject>& view, bool visible);
    void Unwire();

    engine::SubscriptionToken _closeInterToken = 0;
    engine::SubscriptionToken _closeRewardedToken = 0;
    engine::SubscriptionToken _getRewardToken = 0;
};

} // namespace game
