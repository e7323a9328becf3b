#pragma once

#include "engine/core/Component.h"

namespace game {

// A placeholder runner for trying tutorials out in a scene: it does nothing by itself.
class TutorialDemoRunner : public engine::Component {
protected:
    bool WantsUpdate() const override { return false; }
};

} // namespace game
