#pragma once

#include "engine/core/Component.h"
#include "engine/di/Installer.h"

namespace engine {

// An installer that scene builders put on an object; DiContainer::InstallFrom(root) runs every one
// in a tree. Its fields may be set by the builder before installing (prefabs, tuning assets).
class MonoInstaller : public Component, public Installer {
protected:
    bool WantsUpdate() const override { return false; }
};

} // namespace engine
