#pragma once

#include "engine/core/Component.h"

namespace game {

// Marks an object whose animation components screens and popups leave alone.
class DisableAutoPlay : public engine::Component {
protected:
    bool WantsUpdate() const override { return false; }
};

} // namespace game
