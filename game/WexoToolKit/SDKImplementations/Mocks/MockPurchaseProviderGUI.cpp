/*
 * Asks the player to confirm a purchase in a debug overlay dialog, using one component that
 * outlives scenes. ShowPurchaseDialog stores the record and both actions, then the dialog's
 * buttons lead to Buy or Cancel. Each of those runs its action with the stored record and ends in
 * Close.
 */
#include "game/WexoToolKit/SDKImplementations/Mocks/MockPurchaseProviderGUI.h"

#include "engine/core/GameObject.h"
#include "engine/debug/DebugOverlay.h"

namespace game {

MockPurchaseProviderGUI* MockPurchaseProviderGUI::Instance() {
    // Only Awake sets _instance, so the pointer returned below depends on Awake having run during
    // AddComponent.
    if (!_instance.IsAlive()) engine::GameObject::Create("MockPurchaseProviderGUI")->AddComponent<MockPurchaseProviderGUI>();
    return _instance.Get();
}

void MockPurchaseProviderGUI::Awake() {
    if (_instance.IsAlive() && _instance.Get() != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    _instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void MockPurchaseProviderGUI::OnDestroy() {
    // A duplicate destroyed by Awake fails the first test, so it leaves the real instance's dialog
    // open.
    if (_instance.Get() == this && showDialog) engine::DebugOverlay::CloseDialog();
}

void MockPurchaseProviderGUI::ShowPurchaseDialog(const ProductData& product, ProductAction success, ProductAction failure) {
    productId = product.productId;
    currentProduct = product;
    onSuccess = std::move(success);
    onFailure = std::move(failure);
    showDialog = true;
    backgroundRect = {0.0f, 0.0f, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    // The button handlers may outlive this component, so they hold a Ref and check it before each
    // call.
    engine::Ref<MockPurchaseProviderGUI> self = this;
    engine::DebugOverlay::ShowDialog(engine::DebugDialog{
        "Buy: " + productId, "Do you want to buy product: " + productId,
        {{"Buy", [self] { if (self.IsAlive()) self->Buy(); }}, {"Cancel", [self] { if (self.IsAlive()) self->Cancel(); }}}});
}

void MockPurchaseProviderGUI::Buy() {
    if (onSuccess) onSuccess(currentProduct);
    Close();
}

void MockPurchaseProviderGUI::Cancel() {
    if (onFailure) onFailure(currentProduct);
    Close();
}

void MockPurchaseProviderGUI::Close() {
    showDialog = false;
    engine::DebugOverlay::CloseDialog();
}

} // namespace game
