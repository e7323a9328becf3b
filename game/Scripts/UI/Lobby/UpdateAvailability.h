#pragma once

#include "engine/core/Component.h"

namespace engine {
class IntVariable;
}

namespace game {

// A lobby element that unlocks late: each time it is enabled it is scaled to nothing while fewer
// than minRoundCounter levels were played, and to its initial (uniform) scale otherwise.
class UpdateAvailability : public engine::Component {
public:
    // Levels played, won or lost.
    engine::IntVariable* rawRoundCounter = nullptr;
    int minRoundCounter = 0;

protected:
    // Takes the initial scale (its x component).
    void Awake() override;
    void OnEnable() override;
    bool WantsUpdate() const override { return false; }

private:
    float _initialScale = 1.0f;
};

} // namespace game
