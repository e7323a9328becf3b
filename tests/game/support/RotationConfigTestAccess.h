#pragma once

#include "game/Components/Selector/Implementations/Coilfray/Scripts/Modifiers/Configs/RotationConfig.h"

namespace game {

// What tests set on a rotation effect that its asset's load never gives it.
struct RotationConfigTestAccess {
    static void SetRotationAxisIndex(RotationConfig& config, int value) { config._rotationAxisIndex = value; }
};

} // namespace game
