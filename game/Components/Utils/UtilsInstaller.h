#pragma once

#include "engine/di/MonoInstaller.h"

namespace game {

// Binds the carousel item effect pipeline in a scene: the processor factory (one shared
// ContainerAbstractFactory), the modifier (a new ScrollItemModifier for every component that asks
// for ScrollItemObjectModifier) and one processor class per kind (a new processor per config):
// Alpha, AnchoredPosition, Size, Rotation.
class UtilsInstaller : public engine::MonoInstaller {
public:
    void InstallBindings(engine::DiContainer& container) override;
};

} // namespace game
