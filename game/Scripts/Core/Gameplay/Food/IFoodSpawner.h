#pragma once

#include "engine/math/Vector3.h"

#include <span>
#include <vector>

namespace game {

class FoodGridData;
class FoodPieceConfig;
class FoodPiece;
class SnakeController;

// Where food comes from.
class IFoodSpawner {
public:
    virtual ~IFoodSpawner() = default;
    // Fills the arena at level start.
    virtual void PrespawnFood() = 0;
    // One piece on request (snakes shed them when bitten or hit); null when none can be made.
    // The ignored snakes may not eat it (the snake that spilled it).
    virtual FoodPiece* SpawnFood(const engine::Vector3& position, bool passivePiece, bool addToChunk, FoodPieceConfig* config,
                                 float score, float scale, std::span<SnakeController* const> ignoredSnakes) = 0;
    // Every piece out in the arena, or null when the spawner keeps no list.
    virtual const std::vector<FoodPiece*>* GetAllFood() const = 0;
    // The filed pieces' positions and drawn states by grid cell, or null when the spawner keeps none.
    virtual FoodGridData* GridData() { return nullptr; }
};

// The lobby's food spawner: the lobby has no food.
class DummyFoodSpawner final : public IFoodSpawner {
public:
    void PrespawnFood() override {}
    FoodPiece* SpawnFood(const engine::Vector3&, bool, bool, FoodPieceConfig*, float, float, std::span<SnakeController* const>) override {
        return nullptr;
    }
    const std::vector<FoodPiece*>* GetAllFood() const override { return nullptr; }
};

} // namespace game
