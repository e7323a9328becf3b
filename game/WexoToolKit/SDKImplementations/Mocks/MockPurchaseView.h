#pragma once

#include "game/WexoToolKit/Runtime/Core/Purchases/ProductData.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/signals/Signal.h"

#include <functional>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace game {

// The in-memory store's confirmation dialog: buy or close, each reported with the product's record.
class MockPurchaseView : public engine::Component {
public:
    using ProductAction = std::function<void(const ProductData&)>;
    static constexpr const char* PREFAB = "WexoToolKit/MockPurchaseView";

    // Wires the two buttons and hides the view; the template calls it once its fields are set.
    void Initialize();
    void OnDestroy() override;

    // Titles the dialog with the product id, keeps the three and shows the dialog.
    void ShowPurchaseDialog(const ProductData& product, ProductAction success, ProductAction failure);
    // Calls the success action with the record, then hides the dialog.
    void OnBuyButtonClick();
    // Calls the failure action with the record, then hides the dialog.
    void OnCloseButtonClick();
    bool IsShown() const;

    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> titleText;
    ProductAction onSuccess;
    ProductAction onFailure;
    ProductData currentProduct;

    // Builds the default template.
    static void RegisterPrefab();

private:
    void Unwire();

    engine::SubscriptionToken _buyToken = 0;
    engine::SubscriptionToken _closeToken = 0;
};

} // namespace game
