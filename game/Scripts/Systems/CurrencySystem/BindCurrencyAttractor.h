#pragma once

#include "engine/core/Component.h"

namespace game {

class Currency;

// Marks the object that a currency's flying effect is drawn to; it does nothing by itself.
class BindCurrencyAttractor : public engine::Component {
public:
    // The currency whose effect this object attracts; not owned.
    game::Currency* Currency = nullptr;

protected:
    bool WantsUpdate() const override { return false; }
};

} // namespace game
