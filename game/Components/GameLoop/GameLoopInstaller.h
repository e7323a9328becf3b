#pragma once

#include "engine/di/MonoInstaller.h"

namespace game {

class GameLoopBase;

// Binds GameLoopBase to the scene's level loop (the instance, not owned).
class GameLoopInstaller : public engine::MonoInstaller {
public:
    GameLoopBase* gameLoop = nullptr;

    // Nothing is bound (logged) without a loop.
    void InstallBindings(engine::DiContainer& container) override;
};

} // namespace game
