#pragma once

#include "engine/core/Component.h"

#include <cstddef>

namespace game {

class SnakeSkinConfig;

// Sits on a model a snake skin made: the skin and which of its model references the model was
// made from, so that the skin can keep the model as a spare for that reference when it is
// released. Added once, when the model is first made.
class SnakeSkinModelOrigin : public engine::Component {
public:
    const SnakeSkinConfig* skin = nullptr;
    // The index of the reference among the skin's spare lists.
    std::size_t spareList = 0;
    // Kept as a spare now (released and not shown again yet).
    bool isSpare = false;

protected:
    bool WantsUpdate() const override { return false; }
};

} // namespace game
