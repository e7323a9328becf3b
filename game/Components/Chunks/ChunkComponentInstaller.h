#pragma once

#include "engine/di/Installer.h"

namespace game {

// Binds the chunk grids of the arena's users: IChunkComponent of SnakeController, FoodPiece and
// BaseCollectable, each to a new ChunkComponent per request, so every user lays a grid of its own.
// The container owns the grids it makes.
class ChunkComponentInstaller : public engine::Installer {
public:
    void InstallBindings(engine::DiContainer& container) override;
};

} // namespace game
