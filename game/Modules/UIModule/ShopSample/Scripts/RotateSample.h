#pragma once

#include "engine/core/Component.h"

namespace game {

// Turns its object about its local y axis at 20 degrees per second of frame time.
class RotateSample : public engine::Component {
public:
    static constexpr float DEGREES_PER_SECOND = 20.0f;

protected:
    void Update() override;
};

} // namespace game
