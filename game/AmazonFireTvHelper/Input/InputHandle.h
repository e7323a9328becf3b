#pragma once

#include "engine/core/Component.h"

namespace game {

// A marker component for objects that take input; it has no behaviour.
class InputHandle : public engine::Component {
protected:
    bool WantsUpdate() const override { return false; }
};

} // namespace game
