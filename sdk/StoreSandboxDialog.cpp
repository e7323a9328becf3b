#include "sdk/StoreSandboxDialog.h"

#include "sdk/Sandbox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PressOnCancel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace sdk {

namespace {

struct Dialog {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Button> buy;
    engine::Ref<engine::Button> cancel;
    engine::Ref<engine::Text> product;
    engine::Ref<engine::Text> price;
    std::function<void(bool)> answer;
    // What the keyboard had selected before the dialog took it; it gets it back at the close.
    engine::Ref<engine::GameObject> selectedBefore;
};

Dialog& Current() {
    static Dialog dialog;
    return dialog;
}

const engine::Color PANEL(0.97f, 0.97f, 0.98f, 1.0f);
const engine::Color INK(0.12f, 0.13f, 0.16f, 1.0f);
const engine::Color BUY(0.10f, 0.45f, 0.85f, 1.0f);
const engine::Color CANCEL(0.80f, 0.82f, 0.86f, 1.0f);

// A button of the dialog, its label as large as the price line's neighbours so that it reads at
// the window's size.
engine::UiBuilder DialogButton(engine::UiBuilder& sheet, const std::string& name, const std::string& label, const engine::Color& face,
                               const engine::Color& ink) {
    engine::UiBuilder button = sheet.TextButton(name, label, nullptr, face).Size(390.0f, 130.0f);
    button.Find("Label").FontSize(48).Bold().Tint(ink);
    return button;
}

engine::GameObject* Build(Dialog& dialog, const std::string& productName, const std::string& price) {
    engine::UiBuilder root = engine::UiBuilder::MakeCanvas("StoreSandboxDialog", {1080.0f, 1920.0f}, StoreSandboxDialog::SORTING_ORDER);
    root.Panel("Backdrop", nullptr, engine::Color(0.0f, 0.0f, 0.0f, 0.55f)).Stretch().RaycastTarget(true);
    root.Panel("Sheet", nullptr, PANEL).At(engine::TextAnchor::MiddleCenter).Size(900.0f, 620.0f).With([&](engine::UiBuilder& sheet) {
        sheet.Label("Store", "Sandbox store: no money is taken").FontSize(34).Align(engine::TextAnchor::MiddleCenter).Tint(INK)
            .At(engine::TextAnchor::UpperCenter, 0.0f, -40.0f).Size(840.0f, 60.0f);
        dialog.product = sheet.Label("Product", productName).FontSize(52).Bold().Align(engine::TextAnchor::MiddleCenter).Tint(INK)
            .At(engine::TextAnchor::UpperCenter, 0.0f, -150.0f).Size(840.0f, 90.0f).Get<engine::Text>();
        dialog.price = sheet.Label("Price", price).FontSize(64).Bold().Align(engine::TextAnchor::MiddleCenter).Tint(INK)
            .At(engine::TextAnchor::UpperCenter, 0.0f, -260.0f).Size(840.0f, 100.0f).Get<engine::Text>();
        dialog.cancel = DialogButton(sheet, "Cancel", "Cancel", CANCEL, INK).At(engine::TextAnchor::LowerLeft, 40.0f, 40.0f)
            .OnClick([] { StoreSandboxDialog::Cancel(); })
            .Get<engine::Button>();
        dialog.buy = DialogButton(sheet, "Buy", "Buy " + price, BUY, engine::Color::white()).At(engine::TextAnchor::LowerRight, -40.0f, 40.0f)
            .OnClick([] { StoreSandboxDialog::Confirm(); })
            .Get<engine::Button>();
    });
    engine::PressOnCancel::Attach(root.object(), dialog.cancel.Get());
    engine::GameObject::DontDestroyOnLoad(root.object());
    return root.object();
}

} // namespace

void StoreSandboxDialog::Open(const std::string& productName, const std::string& price, std::function<void(bool)> answer) {
    if (IsOpen()) Cancel();
    Dialog& dialog = Current();
    dialog.answer = std::move(answer);
    dialog.root = Build(dialog, productName, price);
    // The keyboard and the remote answer the dialog too: Enter buys, Escape cancels.
    if (engine::EventSystem* events = engine::EventSystem::current(); events && !events->alreadySelecting()) {
        dialog.selectedBefore = engine::Ref<engine::GameObject>(events->currentSelectedGameObject());
        if (engine::Button* buy = dialog.buy.Get()) events->SetSelectedGameObject(buy->gameObject());
    }
    engine::Log::Info("[StoreSandboxDialog] Asking the player to buy {} for {} ({} store)", productName, price, SANDBOX_LABEL);
}

void StoreSandboxDialog::Close() {
    Dialog& dialog = Current();
    engine::GameObject* root = dialog.root.Get();
    engine::EventSystem* events = engine::EventSystem::current();
    if (root && events && !events->alreadySelecting()) {
        engine::GameObject* selected = events->currentSelectedGameObject();
        engine::GameObject* before = dialog.selectedBefore.Get();
        if (!selected || selected->transform()->IsChildOf(root->transform())) {
            events->SetSelectedGameObject(before && before->activeInHierarchy() ? before : nullptr);
        }
    }
    if (root) engine::GameObject::Destroy(root);
    dialog.root = nullptr;
    dialog.selectedBefore = nullptr;
    dialog.answer = nullptr;
}

bool StoreSandboxDialog::IsOpen() { return Current().root.IsAlive(); }

engine::Button* StoreSandboxDialog::BuyButton() { return IsOpen() ? Current().buy.Get() : nullptr; }

engine::Button* StoreSandboxDialog::CancelButton() { return IsOpen() ? Current().cancel.Get() : nullptr; }

engine::Text* StoreSandboxDialog::ProductLabel() { return IsOpen() ? Current().product.Get() : nullptr; }

engine::Text* StoreSandboxDialog::PriceLabel() { return IsOpen() ? Current().price.Get() : nullptr; }

void StoreSandboxDialog::Answer(bool confirmed) {
    Dialog& dialog = Current();
    std::function<void(bool)> answer = std::move(dialog.answer);
    Close();
    engine::Log::Info("[StoreSandboxDialog] The player chose {}", confirmed ? "Buy" : "Cancel");
    if (answer) answer(confirmed);
}

} // namespace sdk
