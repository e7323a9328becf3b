#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/signals/Signal.h"

namespace engine {
class GameObject;
}

namespace game {

class Currency;
struct CurrencyData;
class ShopData;

// The lobby's shop button: it holds the shop data and follows its currency, and as yet shows
// nothing more (the marker is left as the editor placed it).
class ShopButtonView : public engine::Component {
public:
    // Keeps the shop data (not owned).
    void Init(ShopData* data) { _data = data; }
    // Does nothing.
    void Refresh() {}
    ShopData* data() const { return _data; }

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void OnCurrencyChanged(const CurrencyData&) {}

    engine::Ref<engine::GameObject> _marker;
    // Not owned.
    game::Currency* _currency = nullptr;

    ShopData* _data = nullptr;
    game::Currency* _subscribed = nullptr;
    engine::SubscriptionToken _token = 0;
};

} // namespace game
