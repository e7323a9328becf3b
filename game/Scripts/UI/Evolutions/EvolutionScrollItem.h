#pragma once

#include "game/Components/Selector/Core/BaseScrollItem.h"

#include "engine/core/Object.h"
#include "engine/di/DiContainer.h"
#include "engine/math/Vector3.h"
#include "engine/signals/Signal.h"

#include <string>

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
} // namespace engine

namespace game {

class EventPassThrough;
class EvolutionProduct;

// One evolution of the lobby's carousel: its icon, its price and the one button that fits its
// state (get while not bought, equip while bought and off, the equipped marker while on, which
// unequips it). Drags pass through the buttons to the carousel. While its evolution is on loan
// from the buy-evolution tutorial, its equip button is the tutorial target "EvolutionEquipButton".
class EvolutionScrollItem : public BaseScrollItem {
public:
    ENGINE_INJECT_CONSTRUCT(BaseScrollItem)

    static constexpr const char* LENT_EQUIP_TARGET = "EvolutionEquipButton";

    engine::Ref<EventPassThrough> getButton;
    engine::Ref<EventPassThrough> equippedButton;
    engine::Ref<EventPassThrough> equipButton;
    engine::Ref<engine::Text> priceText;
    // The evolution's name on the card.
    engine::Ref<engine::Text> titleText;
    std::string priceFormat = "{0}";

    void Initialize(EvolutionProduct* evolution, float scrollValue);
    // The buttons and the tutorial target follow the evolution's state.
    void UpdateButtons();
    void SetupPriceText();
    // Reports the get button's appearance for the evolution's product at "selector".
    void SendAnalytics();
    void OnGetButtonClick();
    void OnEquipButtonClick();
    void OnEquippedButtonClick();

    EvolutionProduct* EvolutionConfig() const { return _evolution; }
    const engine::Vector2& OriginalSize() const { return _originalSize; }
    engine::RectTransform* ItemRect() const override { return _rectTransform.Get(); }
    engine::CanvasGroup* ItemCanvasGroup() const override { return _canvasGroup.Get(); }

protected:
    void OnDestroy() override { Unbind(); }

private:
    friend class ShopScreenSetup;

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::RectTransform> _rectTransform;

    void Construct(engine::DiContainer* container) { _container = container; }
    void Unbind();
    void MarkLentEquipButton();

    engine::DiContainer* _container = nullptr;
    EvolutionProduct* _evolution = nullptr;
    engine::Vector2 _originalSize;
    engine::SubscriptionToken _getToken = 0;
    engine::SubscriptionToken _equipToken = 0;
    engine::SubscriptionToken _equippedToken = 0;
};

} // namespace game
