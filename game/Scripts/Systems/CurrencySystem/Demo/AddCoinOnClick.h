#pragma once

#include "game/Scripts/Helpers/FxManager/FxEnum.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace game {

class Currency;

// Demo: each click adds _numberOfCoins to the currency, the effect flying from this object to
// Target (from Target to this object when the number is negative), and reports it with an empty
// place. The interface's pointer events call OnClick.
class AddCoinOnClick : public engine::Component {
public:
    // Not owned.
    game::Currency* Currency = nullptr;
    FxEnum CurrencyFX = FxEnum::None;
    engine::Ref<engine::Transform> Target;

    // The object was clicked; nothing without a currency.
    void OnClick();

protected:
    bool WantsUpdate() const override { return false; }

private:
    friend struct AddCoinOnClickTestAccess;

    int _numberOfCoins = 5;
};

} // namespace game
