/*
 * Shows and hides three mock ad panels and passes button presses on to callbacks set from outside.
 * RegisterPrefab builds the canvas, fills the references and calls Initialize, which subscribes
 * the buttons and hides the panels. A press runs its callbacks first and then hides its panel. The
 * subscriptions last until OnDestroy or the next Initialize.
 */
#include "game/WexoToolKit/SDKImplementations/Mocks/MockAdsView.h"

#include "game/Components/UI/ScreenTheme.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"

namespace game {

namespace {

constexpr int SORTING_ORDER = 30000;

engine::Button* ButtonOf(engine::UiBuilder node) { return node.Get<engine::Button>(); }

} // namespace

void MockAdsView::Initialize() {
    // Drops earlier subscriptions first, so that a repeated call does not make one press run its
    // handler twice.
    Unwire();
    // A template without this button is accepted; the press is then simply never wired. The same
    // holds for the other two.
    if (engine::Button* button = closeInterstitialButton.Get()) _closeInterToken = button->Clicked.Subscribe([this] { CloseInterstitial(); });
    if (engine::Button* button = closeRewardedButton.Get()) _closeRewardedToken = button->Clicked.Subscribe([this] { CloseRewarded(); });
    if (engine::Button* button = getRewardButton.Get()) _getRewardToken = button->Clicked.Subscribe([this] { GetReward(); });
    SetInterstitialView(false);
    SetRewardedView(false);
    SetBannerView(false);
}

// The subscribed handlers capture this component, so they must be removed before it goes away.
void MockAdsView::OnDestroy() { Unwire(); }

void MockAdsView::Unwire() {
    if (engine::Button* button = closeInterstitialButton.Get()) button->Clicked.Unsubscribe(_closeInterToken);
    if (engine::Button* button = closeRewardedButton.Get()) button->Clicked.Unsubscribe(_closeRewardedToken);
    if (engine::Button* button = getRewardButton.Get()) button->Clicked.Unsubscribe(_getRewardToken);
    // Zero marks a token as holding no subscription, as in the field initialisers.
    _closeInterToken = _closeRewardedToken = _getRewardToken = 0;
}

void MockAdsView::GetReward() {
    // The reward comes before the close, so a caller that continues its flow on closing already
    // has the reward granted.
    if (OnRewardedCompleted) OnRewardedCompleted();
    if (OnRewardedClosed) OnRewardedClosed();
    SetRewardedView(false);
}

void MockAdsView::CloseRewarded() {
    // OnRewardedCompleted is left out here: closing without pressing the reward button earns
    // nothing.
    if (OnRewardedClosed) OnRewardedClosed();
    SetRewardedView(false);
}

void MockAdsView::CloseInterstitial() {
    if (OnInterstitialClosed) OnInterstitialClosed();
    SetInterstitialView(false);
}

void MockAdsView::SetBannerView(bool visible) { Show(bannerView, visible); }

void MockAdsView::SetInterstitialView(bool visible) { Show(interstitialView, visible); }

void MockAdsView::SetRewardedView(bool visible) { Show(rewardedView, visible); }

void MockAdsView::Show(const engine::Ref<engine::GameObject>& view, bool visible) {
    // A panel the template does not supply is skipped, so the callers need no check of their own.
    if (engine::GameObject* object = view.Get()) object->SetActive(visible);
}

void MockAdsView::RegisterPrefab() {
    // The transform argument is ignored, as the template makes its own root canvas.
    engine::Prefab::Register(PREFAB, [](engine::Transform*) {
        engine::UiBuilder root = engine::UiBuilder::MakeCanvas("MockAdsView", ScreenTheme::PORTRAIT_REFERENCE_RESOLUTION, SORTING_ORDER);
        const engine::Color& shade = ScreenTheme::SANDBOX_SHADE_COLOR;
        engine::UiBuilder inter = root.Panel("Interstitial", nullptr, shade).Stretch().RaycastTarget(true);
        inter.Label("Title", "Mock interstitial ad").FontSize(56).At(engine::TextAnchor::MiddleCenter, 0.0f, 200.0f).Size(900.0f, 120.0f);
        engine::UiBuilder closeInter = inter.TextButton("Close", "Close").Size(360.0f, 120.0f).At(engine::TextAnchor::MiddleCenter, 0.0f, -200.0f);
        engine::UiBuilder rewarded = root.Panel("Rewarded", nullptr, shade).Stretch().RaycastTarget(true);
        rewarded.Label("Title", "Mock rewarded ad").FontSize(56).At(engine::TextAnchor::MiddleCenter, 0.0f, 200.0f).Size(900.0f, 120.0f);
        engine::UiBuilder reward = rewarded.TextButton("GetReward", "Get reward").Size(360.0f, 120.0f).At(engine::TextAnchor::MiddleCenter, 0.0f, -100.0f);
        // The two buttons are 120 high with centres at -100 and -260, that is 160 apart, which
        // leaves a gap of 40 between them.
        engine::UiBuilder closeRewarded = rewarded.TextButton("Close", "Close").Size(360.0f, 120.0f).At(engine::TextAnchor::MiddleCenter, 0.0f, -260.0f);
        // The anchors span the full width at a single height and the pivot lies on the same edge,
        // so the banner is a strip 150 high along that edge instead of covering the screen.
        engine::UiBuilder banner = root.Panel("Banner", nullptr, shade).Anchors({0.0f, 0.0f}, {1.0f, 0.0f}).Pivot({0.5f, 0.0f}).Height(150.0f);
        banner.Label("Title", "Mock banner").FontSize(40).Stretch();

        MockAdsView* view = root.Add<MockAdsView>();
        // The references must be filled before Initialize, which skips empty ones: a button set
        // later would stay unwired and a panel set later would not be hidden.
        view->interstitialView = inter.object();
        view->rewardedView = rewarded.object();
        view->bannerView = banner.object();
        view->closeInterstitialButton = ButtonOf(closeInter);
        view->closeRewardedButton = ButtonOf(closeRewarded);
        view->getRewardButton = ButtonOf(reward);
        view->Initialize();
        return root.object();
    });
}

} // namespace game
