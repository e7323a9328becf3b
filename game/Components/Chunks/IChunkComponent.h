#pragma once

#include "game/Components/Chunks/ChunkData.h"

#include "engine/math/Vector3.h"

#include <vector>

namespace game {

// A grid of equal cells over the arena (a rectangle centred on the origin, x across, z forward)
// with the items that its owner files per cell. Every user owns a grid of its own.
template <typename T>
class IChunkComponent {
public:
    using Chunk = ChunkData<T>;

    virtual ~IChunkComponent() = default;

    // The arena's width (x) and depth (y, along z) the grid was laid over.
    virtual const engine::Vector2& LocationSize() const = 0;
    // One cell's width and depth.
    virtual const engine::Vector2& ChunkSize() const = 0;
    // Cells per axis as real numbers (a fraction adds a last column or row reaching past the edge).
    virtual const engine::Vector2& ChunksAmount() const = 0;
    // The cells, column by column (x), each column's rows along z; valid until the grid is laid again.
    virtual std::vector<Chunk>& Chunks() = 0;
    virtual const std::vector<Chunk>& Chunks() const = 0;
    // Every filed item: in filing order until an item is taken out, then in grid order.
    virtual const std::vector<T*>& AllItems() const = 0;

    // Lays the cells of `chunkSize` over the arena (emptying the grid); a size that is not above
    // zero on either axis is logged and lays no cell.
    virtual void InitializeWithSize(const engine::Vector2& locationSize, const engine::Vector2& chunkSize) = 0;
    // Lays `chunksAmount` cells per axis over the arena (emptying the grid); an amount that is
    // not above zero is logged and lays no cell.
    virtual void InitializeWithAmount(const engine::Vector2& locationSize, const engine::Vector2& chunksAmount) = 0;

    // A random ground point of the cell that lies inside the arena (y = 0).
    virtual engine::Vector3 GetRandomPositionInChunk(const Chunk& chunk) const = 0;
    // A random cell among the emptiest share `percentOfChunksToConsider` (at least one); null
    // without cells.
    virtual Chunk* GetEmptiestChunk(float percentOfChunksToConsider) = 0;
    // The emptiest share of the cells (at least one), fewest items first, equal counts in grid
    // order, as a new list.
    virtual std::vector<Chunk*> GetChunksWithLessItems(float percentOfChunksToConsider) = 0;
    // The same into `result` (cleared first; allocates nothing once it is large enough).
    virtual void GetChunksWithLessItems(float percentOfChunksToConsider, std::vector<Chunk*>& result) = 0;
    // The cells holding no item, in grid order.
    virtual std::vector<Chunk*> GetEmptyChunks() = 0;
    // The same into `result` (cleared first).
    virtual void GetEmptyChunks(std::vector<Chunk*>& result) = 0;
    // Files the item in the cell and in AllItems; a null cell or item is ignored.
    virtual void AddItemToChunk(Chunk* chunk, T* item) = 0;
    // Takes the item out of the first cell (grid order) holding it and out of AllItems; false
    // (and a null cell) when no cell holds it.
    virtual bool RemoveItemFromChunk(T* item, Chunk*& chunk) = 0;
    // The same, looking first in the cell that holds `filedAt` (a point of the cell the item was
    // filed in), so that only a wrong hint searches every cell.
    virtual bool RemoveItemFromChunk(T* item, const engine::Vector3& filedAt, Chunk*& chunk) = 0;
    // The cell containing the ground position; positions outside the arena give the nearest
    // border cell; null only when the grid has no cells.
    virtual Chunk* GetChunkByPosition(const engine::Vector3& position) = 0;
};

} // namespace game
