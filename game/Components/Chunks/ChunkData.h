#pragma once

#include "engine/math/Vector3.h"

#include <vector>

namespace game {

// One cell of a chunk grid: where it lies on the ground plane and the items filed in it.
template <typename T>
struct ChunkData {
    // The cell's middle on the ground (y = 0).
    engine::Vector3 Center;
    // Cell width along x, 0, cell depth along z.
    engine::Vector3 Size;
    // The items filed in this cell, in filing order (not owned).
    std::vector<T*> Items;
};

} // namespace game
