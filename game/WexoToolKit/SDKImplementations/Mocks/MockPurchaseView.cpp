/*
 * Shows a purchase confirmation built from UI widgets and reports the answer through one of two
 * stored actions. RegisterPrefab supplies a factory that builds the canvas, fills the view's
 * fields and calls Initialize, which leaves the view hidden. ShowPurchaseDialog then activates the
 * object, and either button runs its action and deactivates it again, so the same view serves one
 * purchase after another.
 */
#include "game/WexoToolKit/SDKImplementations/Mocks/MockPurchaseView.h"

#include "game/Components/UI/ScreenTheme.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/PressOnCancel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace game {

namespace {

constexpr int SORTING_ORDER = 30001;

} // namespace

void MockPurchaseView::Initialize() {
    // Earlier subscriptions go first; otherwise a second Initialize would leave two handlers on a
    // button and one press would run the action twice.
    Unwire();
    if (engine::Button* button = buyButton.Get()) _buyToken = button->Clicked.Subscribe([this] { OnBuyButtonClick(); });
    if (engine::Button* button = closeButton.Get()) _closeToken = button->Clicked.Subscribe([this] { OnCloseButtonClick(); });
    gameObject()->SetActive(false);
}

void MockPurchaseView::OnDestroy() { Unwire(); }

// The handlers capture a plain this, so they must be gone before the view is. A button that no
// longer exists is skipped, and both tokens return to 0.
void MockPurchaseView::Unwire() {
    if (engine::Button* button = buyButton.Get()) button->Clicked.Unsubscribe(_buyToken);
    if (engine::Button* button = closeButton.Get()) button->Clicked.Unsubscribe(_closeToken);
    _buyToken = _closeToken = 0;
}

void MockPurchaseView::ShowPurchaseDialog(const ProductData& product, ProductAction success, ProductAction failure) {
    if (engine::Text* title = titleText.Get()) title->SetText(product.productId);
    currentProduct = product;
    onSuccess = std::move(success);
    onFailure = std::move(failure);
    gameObject()->SetActive(true);
}

void MockPurchaseView::OnBuyButtonClick() {
    // Calling an empty std::function throws, so a missing action is skipped and the dialog just
    // hides.
    if (onSuccess) onSuccess(currentProduct);
    gameObject()->SetActive(false);
}

void MockPurchaseView::OnCloseButtonClick() {
    if (onFailure) onFailure(currentProduct);
    gameObject()->SetActive(false);
}

bool MockPurchaseView::IsShown() const { return gameObject()->activeSelf(); }

void MockPurchaseView::RegisterPrefab() {
    engine::Prefab::Register(PREFAB, [](engine::Transform*) {
        engine::UiBuilder root = engine::UiBuilder::MakeCanvas("MockPurchaseView", ScreenTheme::PORTRAIT_REFERENCE_RESOLUTION, SORTING_ORDER);
        engine::UiBuilder dialog = root.Panel("Dialog", nullptr, ScreenTheme::SANDBOX_SHADE_COLOR).Stretch().RaycastTarget(true);
        engine::UiBuilder title = dialog.Label("Title", "").FontSize(56).At(engine::TextAnchor::MiddleCenter, 0.0f, 200.0f).Size(900.0f, 120.0f);
        engine::UiBuilder buy = dialog.TextButton("Buy", "Buy").Size(360.0f, 120.0f).At(engine::TextAnchor::MiddleCenter, -200.0f, -150.0f);
        // The button centres are 400 apart and each button is 360 wide, which leaves a gap of 40.
        engine::UiBuilder close = dialog.TextButton("Close", "Cancel").Size(360.0f, 120.0f).At(engine::TextAnchor::MiddleCenter, 200.0f, -150.0f);
        MockPurchaseView* view = root.Add<MockPurchaseView>();
        view->titleText = title.Get<engine::Text>();
        view->buyButton = buy.Get<engine::Button>();
        view->closeButton = close.Get<engine::Button>();
        engine::PressOnCancel::Attach(root.object(), view->closeButton.Get());
        // Must follow the field assignments: Initialize silently skips a button that is not set,
        // and that button would then do nothing.
        view->Initialize();
        return root.object();
    });
}

} // namespace game
