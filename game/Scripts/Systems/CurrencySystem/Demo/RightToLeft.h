#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace game {

// Demo: slides its object left and right, turning round 4 units away from where it was made.
class RightToLeft : public engine::Component {
public:
    static constexpr float TURN_DISTANCE = 4.0f;

    // Units per second of scaled time.
    float speed = 1.0f;
    engine::Vector3 direction = engine::Vector3(-1, 0, 0);

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Vector3 _cachedPosition;
};

} // namespace game
