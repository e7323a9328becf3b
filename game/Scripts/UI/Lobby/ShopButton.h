#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/signals/Signal.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class Currency;
class ShopData;

// The lobby's button to the skin shop drives only its badge: shown while some item of some
// category can be bought now, checked again at every change of the listed currencies.
class ShopButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> notifier;
    ShopData* shopData = nullptr;
    std::vector<Currency*> currencies;

    // Shows or hides the badge directly.
    void SetNotifier(bool value);

protected:
    // Follows the currencies in list order and sets the badge.
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void OnCurrencyValueChanged();

    std::vector<std::pair<Currency*, engine::SubscriptionToken>> _tokens;
};

} // namespace game
