#pragma once

#include "game/Scripts/UI/Shop/ShopManageButtonType.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/Signal.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace game {

class ItemData;
class ShopManageButton;
class SubCategory;

// The prefab of the manage button of one type.
struct ShopManageButtonsViewData {
    ShopManageButtonType manageType = ShopManageButtonType::Unknown;
    std::string button;
};

// An object shown for the items of one sub-category.
struct ShopItemLabelData {
    const SubCategory* subCategory = nullptr;
    engine::Ref<engine::GameObject> label;
};

// The selected item's one manage button, its name and its sub-category label. The button's type
// follows the item's state and rule; a click reports that type.
class ShopManageButtonsView : public engine::Component {
public:
    ENGINE_INJECT_CONSTRUCT(engine::Component)

    engine::Signal<ShopManageButtonType> OnClicked;
    std::vector<ShopManageButtonsViewData> buttons;
    std::vector<ShopItemLabelData> labels;
    engine::Ref<engine::Text> skinNameText;
    engine::Ref<engine::Transform> container;

    // The type of button the item needs now.
    static ShopManageButtonType ButtonTypeFor(const ItemData& item);

    // Rebuilds the button for the item (a type without a template is logged and leaves it empty).
    void Initialize(ItemData* item);
    // Removes the current button.
    void Clear();
    // The first entry of that type, or null.
    const ShopManageButtonsViewData* GetButton(ShopManageButtonType type) const;
    // Shows the labels of the sub-category, hides the others.
    void SetLabel(const SubCategory* subCategory);

    ShopManageButton* CurrentButton() const { return _currentButton.Get(); }
    ShopManageButtonType CurrentType() const { return _currentType; }

protected:
    void OnDestroy() override { Clear(); }
    bool WantsUpdate() const override { return false; }

private:
    void Construct(engine::DiContainer* container) { _container = container; }
    void OnButtonClicked() { OnClicked.Invoke(_currentType); }

    engine::DiContainer* _container = nullptr;
    engine::Ref<ShopManageButton> _currentButton;
    ShopManageButtonType _currentType = ShopManageButtonType::Unknown;
    engine::SubscriptionToken _buttonToken = 0;
};

} // namespace game
