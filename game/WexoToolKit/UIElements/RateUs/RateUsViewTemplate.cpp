/*
 * Builds the prompt's object tree in code and registers that builder as a prefab. BuildRateUsView
 * lays out the dim layer, panel, star row and buttons and hands the parts to RateUsView's private
 * fields; BuildStar does the same for a StarView. PressButton puts a RateUsScaleAnimation between
 * a click and its action: the click only starts the animation, and RateUsView acts when the
 * animation reports its end.
 */
#include "game/WexoToolKit/UIElements/RateUs/RateUsViewTemplate.h"

#include "game/Modules/UIModule/Scripts/Popups/ModalInput.h"

#include "game/Components/UI/ScreenTheme.h"
#include "game/Components/UI/UiSprites.h"
#include "game/WexoToolKit/UIElements/RateUs/RateUsScaleAnimation.h"
#include "game/WexoToolKit/UIElements/RateUs/RateUsView.h"
#include "game/WexoToolKit/UIElements/RateUs/StarView.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PressOnCancel.h"
#include "engine/ui/UiBuilder.h"

#include <string>

namespace game {

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::UiBuilder;

// A trace of the screen behind shows through the panel.
constexpr Color PANEL_COLOR = ScreenTheme::WithAlpha(ScreenTheme::PANEL_COLOR, 0.96f);
constexpr Color EMPTY_STAR_COLOR{0.35f, 0.35f, 0.42f, 1.0f};
constexpr Color FILLED_STAR_COLOR{1.0f, 0.82f, 0.2f, 1.0f};
constexpr float STAR_SIZE = 96.0f;

} // namespace

// A button whose press animation runs before its action.
RateUsScaleAnimation* RateUsViewTemplate::PressButton(const UiBuilder& node) {
    // The node must already carry the Image that becomes the button's target graphic; the callers
    // pass a Panel or Icon node.
    auto* button = node.Add<engine::Button>();
    button->SetTargetGraphic(node.Get<engine::Image>());
    // Sits on the same object as the Button, because RateUsView looks up the OK button through the
    // animation's object.
    auto* animation = node.Add<RateUsScaleAnimation>();
    // Out and back: the button ends at its own size.
    animation->_loops = 2;
    // The subscription's token is not kept, so the handler holds a Ref and does nothing once the
    // animation is gone.
    engine::Ref<RateUsScaleAnimation> press(animation);
    button->Clicked.Subscribe([press] {
        if (RateUsScaleAnimation* a = press.Get()) a->Play();
    });
    return animation;
}

StarView* RateUsViewTemplate::BuildStar(const UiBuilder& row, int index) {
    // This base image takes the clicks and the gold one above it does not, so a star reacts the
    // same however far its fill has grown.
    UiBuilder star = row.Icon("Star" + std::to_string(index + 1), UiSprites::Find("Star"), EMPTY_STAR_COLOR).Width(STAR_SIZE).Height(STAR_SIZE).RaycastTarget(true);
    UiBuilder filled = star.Icon("Filled", UiSprites::Find("Star"), FILLED_STAR_COLOR).Stretch().RaycastTarget(false);
    auto* button = star.Add<engine::Button>();
    button->SetTargetGraphic(star.Get<engine::Image>());
    auto* view = star.Add<StarView>();
    view->_button = button;
    view->_filledStar = filled.Get<engine::Image>();
    // Both fills grow past full size and settle back. The star of 96 peaks at 96 x 1.2 = 115.2 on
    // the way and at 96 x 1.35 = 129.6 as the chosen one, which sets the chosen star apart.
    view->_fillSettings.Scale = {1.2f, 1.2f, 1.2f};
    view->_lastSettings.Scale = {1.35f, 1.35f, 1.35f};
    view->_emptySettings.Scale = engine::Vector3::zero();
    view->Init(index);
    return view;
}

engine::GameObject* RateUsViewTemplate::BuildRateUsView(engine::Transform* parent) {
    UiBuilder root = UiBuilder::MakeCanvas("RateUsView", ScreenTheme::REFERENCE_RESOLUTION, RateUsViewTemplate::SORTING_ORDER, parent);
    // Covers the whole canvas and takes raycasts, so a click beside the panel does not reach the
    // screens below.
    root.Panel("Dim", nullptr, ScreenTheme::POPUP_DIM_COLOR).Stretch().RaycastTarget(true);
    UiBuilder panel = root.Panel("Panel", UiSprites::Find("Panel"), PANEL_COLOR).Size(680.0f, 420.0f);
    panel.Label("Title", "Enjoying Coilfray?").At(TextAnchor::UpperCenter, 0.0f, -30.0f).Size(600.0f, 70.0f).FontSize(46.0f).Align(TextAnchor::MiddleCenter).Bold().Tint(Color::white()).RaycastTarget(false);
    panel.Label("Subtitle", "Tap a star to rate the game").At(TextAnchor::UpperCenter, 0.0f, -100.0f).Size(600.0f, 44.0f).FontSize(28.0f).Align(TextAnchor::MiddleCenter).Tint(Color::white()).RaycastTarget(false);
    // Five stars of 96 take 480 of the 600 width, which leaves 120 for the gaps between them.
    // Changing STAR_COUNT or STAR_SIZE means checking this sum again.
    UiBuilder row = panel.Child("Stars").At(TextAnchor::MiddleCenter, 0.0f, 10.0f).Size(600.0f, STAR_SIZE).HorizontalLayout(12.0f, {}, TextAnchor::MiddleCenter);

    auto* view = root.Add<RateUsView>();
    root.Add<ModalInput>();
    // Only the panel is scaled on opening and closing; the dim layer is its sibling and keeps its
    // full size.
    view->_viewHolder = panel.rect();
    // A star's index must equal its place in _starViews, since RateUsView steps through the vector
    // by index and submits index + 1: the object "Star1" has index 0 and stands for a rating of 1.
    for (int i = 0; i < RateUsViewTemplate::STAR_COUNT; ++i) view->_starViews.emplace_back(BuildStar(row, i));

    UiBuilder ok = panel.Panel("OkButton", UiSprites::Find("Button"), ScreenTheme::PRIMARY_COLOR).At(TextAnchor::LowerCenter, 0.0f, 36.0f).Size(260.0f, 84.0f);
    ok.Label("Label", "OK").Stretch().FontSize(40.0f).Align(TextAnchor::MiddleCenter).Bold().Tint(Color::white()).RaycastTarget(false);
    view->_okButtonAnimation = PressButton(ok);
    UiBuilder close = panel.Icon("CloseButton", UiSprites::Find("Close"), Color::white()).At(TextAnchor::UpperRight, -14.0f, -14.0f).Size(60.0f, 60.0f).RaycastTarget(true);
    view->_closeButtonAnimation = PressButton(close);
    engine::PressOnCancel::Attach(root.object(), close.Get<engine::Button>());
    return root.object();
}

void RateUsViewTemplate::Register() {
    // The toolkit may be registered again in one run (tests restart it); the builder stays the same.
    if (!engine::Prefab::Exists(PREFAB_NAME)) engine::Prefab::Register(PREFAB_NAME, &BuildRateUsView);
}

} // namespace game
