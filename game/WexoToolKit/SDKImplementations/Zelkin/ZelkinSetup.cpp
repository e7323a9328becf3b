/*
 * Builds the partner edition's two subscription overlays in code and registers their builders as
 * prefabs under the names in ZelkinPrefabs. Registration stores only function pointers, so no
 * object is made until a prefab is built. Each builder makes a root, adds the view component to
 * it, lays out the children and then stores the buttons in the component's fields, which is how
 * the view finds what to listen to.
 */
#include "game/WexoToolKit/SDKImplementations/Zelkin/ZelkinSetup.h"

#include "game/Components/UI/ScreenTheme.h"

#include "game/WexoToolKit/SDKImplementations/Zelkin/ClosableBannerZelkin.h"
#include "game/WexoToolKit/SDKImplementations/Zelkin/ZelkinSubscriptionView.h"
#include "game/WexoToolKit/UIElements/Subscriptions/SubscriptionViewsSetup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"

namespace game {

// The partner edition's banner overlay builder: it wires the overlay's fields as its friend.
struct ZelkinSetup {
    static engine::GameObject* BuildClosableBanner(engine::Transform* parent);
};

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::UiBuilder;

// The close button is built visible and usable; the view's Start hides it and brings it back after
// the delay. A button not stored in the view's fields would be drawn but never answer a click.
engine::GameObject* BuildSubscriptionView(engine::Transform* parent) {
    UiBuilder root = SubscriptionViewPrefabs::MakeRoot("ZelkinSubscriptionView", parent);
    auto* view = root.Add<ZelkinSubscriptionView>();
    // Stretched over the whole root and catching raycasts, so that clicks beside the holder do not
    // reach the screens below.
    root.Panel("Dim", nullptr, ScreenTheme::POPUP_DIM_COLOR).Stretch().RaycastTarget(true);
    UiBuilder holder = root.Panel("Holder", nullptr, ScreenTheme::OFFER_PANEL_COLOR).Size(860.0f, 1100.0f);
    holder.Label("Title", "Go Premium").FontSize(72).Bold().Align(TextAnchor::MiddleCenter).At(TextAnchor::UpperCenter, 0.0f, -80.0f).Size(800.0f, 100.0f);
    holder.Label("Perks", "No ads, a premium skin and bonus gems").FontSize(40).Align(TextAnchor::MiddleCenter).Size(760.0f, 200.0f);
    UiBuilder proceed = holder.TextButton("Continue", "Continue", nullptr, ScreenTheme::OFFER_ACCENT_COLOR).At(TextAnchor::LowerCenter, 0.0f, 160.0f).Size(600.0f, 140.0f);
    view->buttonContinue = proceed.Get<engine::Button>();
    UiBuilder close = holder.TextButton("Close", "X", nullptr, ScreenTheme::OFFER_QUIET_COLOR).At(TextAnchor::UpperRight, -30.0f, -30.0f).Size(90.0f, 90.0f);
    view->closeButton = close.Get<engine::Button>();
    return root.object();
}

} // namespace

engine::GameObject* ZelkinSetup::BuildClosableBanner(engine::Transform* parent) {
    UiBuilder root = SubscriptionViewPrefabs::MakeRoot("ClosableBannerZelkin", parent);
    auto* banner = root.Add<ClosableBannerZelkin>();
    // Anchors from (0, 0) to (1, 0) with the pivot at the bottom centre make a strip 170 high
    // along the bottom edge that follows the parent's width.
    UiBuilder content = root.Child("Content").Anchors({0.0f, 0.0f}, {1.0f, 0.0f}).Pivot({0.5f, 0.0f}).Position(0.0f, 0.0f).Height(170.0f);
    banner->_content = content.object();
    UiBuilder close = content.TextButton("CloseBanner", "X", nullptr, ScreenTheme::OFFER_QUIET_COLOR).At(TextAnchor::UpperRight, -10.0f, 60.0f).Size(60.0f, 60.0f);
    banner->_closeButton = close.Get<engine::Button>();
    return root.object();
}

void RegisterZelkinViews() {
    const std::pair<const char*, engine::Prefab::Builder> prefabs[] = {{ZelkinPrefabs::SUBSCRIPTION_VIEW, &BuildSubscriptionView},
                                                                       {ZelkinPrefabs::CLOSABLE_BANNER, &ZelkinSetup::BuildClosableBanner}};
    for (const auto& [name, builder] : prefabs) {
        // A name already registered keeps its builder, so calling this again changes nothing.
        if (!engine::Prefab::Exists(name)) engine::Prefab::Register(name, builder);
    }
}

} // namespace game
