#pragma once

#include "engine/core/Component.h"

namespace game {

// A marker: screens and popups leave the tween animation components of an object that carries
// it alone (they neither play nor rewind them). It does nothing by itself.
class DisableAutoPlay : public engine::Component {
protected:
    bool WantsUpdate() const override { return false; }
};

} // namespace game
