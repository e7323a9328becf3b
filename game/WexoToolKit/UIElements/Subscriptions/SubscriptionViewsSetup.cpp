/*
 * Builds the two built-in offer screens and the closable banner overlay in code and registers each
 * as a prefab. A builder makes a fitted canvas with MakeRoot, adds the view component, creates the
 * visible parts and stores them in the view's fields, so the view finds its parts ready when it
 * starts. Clicks are bound to the view's own methods, which decide what happens. MakeRoot and
 * GrowIn also serve the screens built from downloaded descriptions, which keeps canvas order and
 * opening animation the same.
 */
#include "game/WexoToolKit/UIElements/Subscriptions/SubscriptionViewsSetup.h"

#include "game/Components/UI/ScreenTheme.h"
#include "game/Modules/UIModule/Scripts/Components/OrientationLayout.h"
#include "game/Modules/UIModule/Scripts/Components/SafeArea.h"
#include "game/Modules/UIModule/Scripts/Popups/ModalInput.h"
#include "game/WexoToolKit/UIElements/Subscriptions/ClosableBanner.h"
#include "game/WexoToolKit/UIElements/Subscriptions/PrivacySubscriptionView.h"
#include "game/WexoToolKit/UIElements/Subscriptions/UniversalScaleAnimation.h"
#include "game/WexoToolKit/UIElements/Subscriptions/UniversalSubscriptionView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PressOnCancel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace game {

// The offer screen's and the banner overlay's builders: they wire the views' fields as their friend.
struct SubscriptionViewsSetup {
    static engine::GameObject* BuildUniversalView(engine::Transform* parent);
    static engine::GameObject* BuildClosableBanner(engine::Transform* parent);
};

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::UiBuilder;
using Prefabs = SubscriptionViewPrefabs;

const Color BANNER_AD(0.08f, 0.08f, 0.10f, 0.92f);
// A phone's banner ad (50 points) in the game screens' canvas units.
constexpr float BANNER_AD_HEIGHT = 96.0f;

// The offer's panel, centred in the safe area clear of the banner: `landscape` in a wide window,
// `portrait` in an upright one.
UiBuilder Holder(const UiBuilder& root, const Color& color, const engine::Vector2& landscape, const engine::Vector2& portrait) {
    UiBuilder safe = root.Child("SafeArea").Stretch();
    safe.Add<SafeArea>();
    UiBuilder holder = safe.Panel("Holder", nullptr, color).Size(landscape.x, landscape.y);
    // `portrait` is captured by value because the parameter is a reference to the caller's
    // temporary, which is gone once the caller's statement ends.
    OrientationLayout::On(root.object())->Portrait(holder.rect(), [portrait](UiBuilder& node) { node.Size(portrait.x, portrait.y); });
    return holder;
}

// A button of an offer screen with its label in white at `fontSize`.
UiBuilder OfferButton(const UiBuilder& parent, const std::string& name, const std::string& label, const Color& color, float fontSize) {
    UiBuilder button = parent.TextButton(name, label, nullptr, color);
    // The label ignores the pointer so that a press lands on the button face beneath it.
    button.Find("Label").FontSize(fontSize).Bold().Tint(Color::white()).RaycastTarget(false);
    button.Find("Label").Get<engine::Text>()->SetFit(engine::Text::FitMode::Shrink, ScreenTheme::MIN_FONT_SIZE);
    return button;
}

// A white text of an offer screen, shrunk to fit its box; it lets the pointer through to what is
// under it.
UiBuilder OfferText(const UiBuilder& parent, const std::string& name, const std::string& text, float fontSize, bool bold) {
    UiBuilder label = parent.Label(name, text).FontSize(fontSize).Tint(Color::white()).Align(TextAnchor::MiddleCenter).RaycastTarget(false);
    if (bold) label.Bold();
    label.Get<engine::Text>()->SetFit(engine::Text::FitMode::Shrink, ScreenTheme::MIN_FONT_SIZE);
    return label;
}

} // namespace

// The texts are fixed and there is no carousel, so one centred arrangement serves both
// orientations; only the panel changes, from 680 x 520 to 640 x 640.
engine::GameObject* SubscriptionViewsSetup::BuildUniversalView(engine::Transform* parent) {
    UiBuilder root = Prefabs::MakeRoot("UniversalSubscriptionView", parent);
    auto* view = root.Add<UniversalSubscriptionView>();
    root.Add<ModalInput>();
    view->_canvasGroup = root.Add<engine::CanvasGroup>();
    // Covers the canvas and takes the pointer, so presses beside the panel do not reach what lies
    // under the offer.
    root.Panel("Dim", nullptr, ScreenTheme::POPUP_DIM_COLOR).Stretch().RaycastTarget(true);
    UiBuilder holder = Holder(root, ScreenTheme::OFFER_PANEL_COLOR, {680.0f, 520.0f}, {640.0f, 640.0f});
    Prefabs::GrowIn(holder, 0.0f);
    view->_holderTransform = holder.rect();
    OfferText(holder, "Title", "Go Premium", 52.0f, true).At(TextAnchor::UpperCenter, 0.0f, -24.0f).Size(440.0f, 80.0f);
    OfferText(holder, "Perks", "No ads, a premium skin and bonus gems", 30.0f, false).At(TextAnchor::UpperCenter, 0.0f, -120.0f).Size(600.0f, 110.0f);
    // Placed 148 above the panel's lower edge to stay clear of the quieter button below, which
    // reaches up to 28 + 72 = 100.
    UiBuilder subscribe = OfferButton(holder, "Subscribe", "Subscribe", ScreenTheme::OFFER_ACCENT_COLOR, 42).At(TextAnchor::LowerCenter, 0.0f, 148.0f).Size(420.0f, 100.0f);
    view->_subscribe = subscribe.Get<engine::Button>();
    Prefabs::OnClick(subscribe, view, &UniversalSubscriptionView::OnSubscribeClicked);
    UiBuilder noThanks = OfferButton(holder, "NoThanks", "No, thanks", ScreenTheme::OFFER_QUIET_COLOR, 28).At(TextAnchor::LowerCenter, 0.0f, 28.0f).Size(280.0f, 72.0f);
    // The delay holds this button back for a second after the offer opens; the subscribe button
    // has no such delay.
    Prefabs::GrowIn(noThanks, 1.0f);
    view->_noThanks = noThanks.Get<engine::Button>();
    Prefabs::OnClick(noThanks, view, &UniversalSubscriptionView::OnNoThanksClicked);
    UiBuilder close = OfferButton(holder, "Close", "X", ScreenTheme::OFFER_QUIET_COLOR, 36).At(TextAnchor::UpperRight, -16.0f, -16.0f).Size(64.0f, 64.0f);
    view->_close = close.Get<engine::Button>();
    // Needs `_close` from the line above, as the cancel input is tied to that button.
    engine::PressOnCancel::Attach(root.object(), view->_close.Get());
    Prefabs::OnClick(close, view, &UniversalSubscriptionView::OnCloseClicked);
    return root.object();
}

namespace {

// A free function is enough here, because the fields of this view are public; the other two
// builders reach into private ones and so belong to the befriended struct.
engine::GameObject* BuildPrivacyView(engine::Transform* parent) {
    UiBuilder root = Prefabs::MakeRoot("PrivacySubscriptionView", parent);
    auto* view = root.Add<PrivacySubscriptionView>();
    root.Add<ModalInput>();
    root.Panel("Dim", nullptr, ScreenTheme::POPUP_DIM_COLOR).Stretch().RaycastTarget(true);
    UiBuilder holder = Holder(root, ScreenTheme::OFFER_PANEL_COLOR, {680.0f, 520.0f}, {640.0f, 640.0f});
    // The view's Start sets the panel to zero scale and does not raise it again; this animation is
    // what brings it to full size.
    Prefabs::GrowIn(holder, 0.0f);
    view->holderTransform = holder.rect();
    OfferText(holder, "Title", "Premium", 52.0f, true).At(TextAnchor::UpperCenter, 0.0f, -24.0f).Size(440.0f, 80.0f);
    // Created empty, as the price comes from the store at run time. The view's Start fills it
    // through `priceText`, and it stays blank when no product is found.
    UiBuilder price = OfferText(holder, "Price", "", 36.0f, false).At(TextAnchor::UpperCenter, 0.0f, -120.0f).Size(600.0f, 64.0f);
    view->priceText = price.Get<engine::Text>();
    UiBuilder buy = OfferButton(holder, "Buy", "Subscribe", ScreenTheme::OFFER_ACCENT_COLOR, 42).At(TextAnchor::LowerCenter, 0.0f, 116.0f).Size(420.0f, 100.0f);
    Prefabs::OnClick(buy, view, &PrivacySubscriptionView::OnClickBuyButton);
    // The two link buttons share one row. Each takes 30 + 270 = 300 from its side, which leaves a
    // gap of 80 in the 680 panel and 40 in the 640 one.
    UiBuilder privacy = OfferButton(holder, "Privacy", "Privacy policy", ScreenTheme::OFFER_QUIET_COLOR, 26).At(TextAnchor::LowerLeft, 30.0f, 24.0f).Size(270.0f, 64.0f);
    Prefabs::OnClick(privacy, view, &PrivacySubscriptionView::OnClickPrivacyButton);
    UiBuilder terms = OfferButton(holder, "Terms", "Terms of service", ScreenTheme::OFFER_QUIET_COLOR, 26).At(TextAnchor::LowerRight, -30.0f, 24.0f).Size(270.0f, 64.0f);
    Prefabs::OnClick(terms, view, &PrivacySubscriptionView::OnClickTermsOfServiceButton);
    UiBuilder close = OfferButton(holder, "Close", "X", ScreenTheme::OFFER_QUIET_COLOR, 36).At(TextAnchor::UpperRight, -16.0f, -16.0f).Size(64.0f, 64.0f);
    // No GrowIn for this button: the view's Start shrinks it and grows it again after
    // `closeDelay`, and a second scale animation would compete with that.
    view->closeButton = close.Get<engine::Button>();
    Prefabs::OnClick(close, view, &PrivacySubscriptionView::OnClickCloseButton);
    return root.object();
}

} // namespace

// The overlay fills the room that the game's screens keep free for the banner at the bottom of the
// window, on a canvas scaled as theirs: the sandbox's stand-in for the ad along the bottom, and the
// close button just above its right end.
engine::GameObject* SubscriptionViewsSetup::BuildClosableBanner(engine::Transform* parent) {
    UiBuilder root = Prefabs::MakeRoot("ClosableBanner", parent);
    auto* banner = root.Add<ClosableBanner>();
    const float room = SafeArea::AdsBannerWindowHeight;
    // Both strips span the window's width exactly (a new object's size would widen them).
    UiBuilder content = root.Child("Content").Anchors({0.0f, 0.0f}, {1.0f, 0.0f}).Pivot({0.5f, 0.0f}).Position(0.0f, 0.0f);
    // The anchors already span the full width, so a size delta of 0 across adds nothing to it.
    // Upwards both anchors lie at 0, so `room` is the whole height.
    content.rect()->SetSizeDelta({0.0f, room});
    // The ad and the close button are both children of this object, so the banner can handle them
    // together through one field.
    banner->_content = content.object();
    UiBuilder ad = content.Panel("SandboxAd", nullptr, BANNER_AD).Anchors({0.0f, 0.0f}, {1.0f, 0.0f}).Pivot({0.5f, 0.0f}).Position(0.0f, 0.0f);
    ad.rect()->SetSizeDelta({0.0f, BANNER_AD_HEIGHT});
    ad.Label("Label", "Sandbox banner ad").Stretch().FontSize(32).Tint(Color::white()).Align(TextAnchor::MiddleCenter);
    // The button starts at 96 + 4 = 100, just over the ad strip, and ends at 152. It is a child of
    // the content and not of the ad, so it does not cover the ad.
    UiBuilder close = OfferButton(content, "CloseBanner", "X", ScreenTheme::OFFER_QUIET_COLOR, 30).At(TextAnchor::LowerRight, -8.0f, BANNER_AD_HEIGHT + 4.0f).Size(52.0f, 52.0f);
    banner->_closeButton = close.Get<engine::Button>();
    return root.object();
}

UiBuilder SubscriptionViewPrefabs::MakeRoot(const char* name, engine::Transform* parent) {
    UiBuilder root = OrientationLayout::FittedCanvas(name, SubscriptionViewPrefabs::SORTING_ORDER);
    // A null parent leaves the canvas at the top level. The false argument keeps the root's local
    // placement instead of preserving its world position.
    if (parent) root.object()->transform()->SetParent(parent, false);
    return root;
}

// Scales a node up to 1 in 0.35 s once `delay` has passed, so a delay of 1 ends at 1.35 s. The
// OutBack curve overshoots the full size slightly before it settles.
void SubscriptionViewPrefabs::GrowIn(UiBuilder& node, float delay) {
    UniversalScaleAnimation* grow = node.Add<UniversalScaleAnimation>();
    grow->_playOnEnable = true;
    grow->_scale = 1.0f;
    grow->_duration = 0.35f;
    grow->_delay = delay;
    grow->_ease = engine::Ease::OutBack;
}

void RegisterSubscriptionViews() {
    const std::pair<const char*, engine::Prefab::Builder> prefabs[] = {{SubscriptionViewPrefabs::UNIVERSAL_VIEW, &SubscriptionViewsSetup::BuildUniversalView},
                                                                       {SubscriptionViewPrefabs::PRIVACY_VIEW, &BuildPrivacyView},
                                                                       {SubscriptionViewPrefabs::CLOSABLE_BANNER, &SubscriptionViewsSetup::BuildClosableBanner}};
    // The toolkit may be registered again in one process (a new run in tests); the builders stay the same.
    for (const auto& [name, builder] : prefabs) {
        // A name that is already taken is skipped, so calling this again changes nothing and does
        // not replace a builder registered earlier under that name.
        if (!engine::Prefab::Exists(name)) engine::Prefab::Register(name, builder);
    }
}

} // namespace game
