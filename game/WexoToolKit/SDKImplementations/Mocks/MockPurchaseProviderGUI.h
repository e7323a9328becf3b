#pragma once

#include "game/WexoToolKit/Runtime/Core/Purchases/ProductData.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Screen.h"

#include <functional>
#include <string>

namespace game {

// The in-memory store's other confirmation dialog, drawn by the debug overlay over the whole screen:
// "Do you want to buy product: {id}" with Buy and Cancel. One per run; nothing opens it in this edition.
class MockPurchaseProviderGUI : public engine::Component {
public:
    using ProductAction = std::function<void(const ProductData&)>;

    // The one dialog, made with its own object (kept across scene loads) on first use.
    static MockPurchaseProviderGUI* Instance();

    // The first one becomes the instance and survives scene loads; a second destroys its own object.
    void Awake() override;
    void OnDestroy() override;

    void ShowPurchaseDialog(const ProductData& product, ProductAction success, ProductAction failure);
    // Calls the success action with the record and closes the dialog.
    void Buy();
    // Calls the failure action with the record and closes the dialog.
    void Cancel();

    ProductAction onSuccess;
    ProductAction onFailure;
    ProductData currentProduct;
    bool showDialog = false;
    engine::ScreenPixelRect windowRect{0.0f, 0.0f, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    std::string productId;
    engine::ScreenPixelRect backgroundRect;

private:
    void Close();

    static inline engine::Ref<MockPurchaseProviderGUI> _instance;
};

} // namespace game
