#pragma once

#include "engine/core/Component.h"

namespace game {

// A scene component that does nothing; scenes carry it where the editor put one.
class SceneInstaller : public engine::Component {
protected:
    bool WantsUpdate() const override { return false; }
};

} // namespace game
