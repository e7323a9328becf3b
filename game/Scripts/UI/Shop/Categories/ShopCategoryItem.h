#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/signals/Signal.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace game {

// A tab of the shop's category or sub-category row: its title, a selected and an unselected look
// and a badge while something in it can be bought now. A click is reported with the tab.
class ShopCategoryItem : public engine::Component {
public:
    engine::Signal<ShopCategoryItem*> OnClicked;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> selected;
    engine::Ref<engine::GameObject> unselected;
    engine::Ref<engine::GameObject> purchaseNotifier;
    engine::Ref<engine::Text> title;

    void SetTitle(const std::string& text);
    void SetPurchaseNotifier(bool shown);
    void SetSelected(bool isSelected);
    // Shows the selected look.
    bool IsSelected() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::SubscriptionToken _clickToken = 0;
};

} // namespace game
