#pragma once

#include "game/Components/Chunks/IChunkComponent.h"

#include "engine/core/Random.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace game {

// The chunk grid: equal cells laid column by column over the arena, an item list per cell and
// one list of every item. Filing, moving and the queries into caller lists allocate nothing once
// the lists have grown to their load, so spawners may use them every frame.
template <typename T>
class ChunkComponent : public IChunkComponent<T> {
public:
    using Chunk = ChunkData<T>;

    // A grid with no cells and no items.
    ChunkComponent() = default;

    const engine::Vector2& LocationSize() const override { return _locationSize; }
    const engine::Vector2& ChunkSize() const override { return _chunkSize; }
    const engine::Vector2& ChunksAmount() const override { return _chunksAmount; }
    std::vector<Chunk>& Chunks() override { return chunks; }
    const std::vector<Chunk>& Chunks() const override { return chunks; }
    const std::vector<T*>& AllItems() const override {
        if (_allItemsStale) {
            // Filled again from the cells after removals, which would each cost a search of the
            // whole list; capacity is kept.
            allItems.clear();
            for (const Chunk& chunk : chunks) allItems.insert(allItems.end(), chunk.Items.begin(), chunk.Items.end());
            _allItemsStale = false;
        }
        return allItems;
    }
    // Columns (along x) and rows per column (along z) laid.
    int ColumnCount() const { return _columns; }
    int RowCount() const { return _rows; }

    void InitializeWithSize(const engine::Vector2& locationSize, const engine::Vector2& chunkSize) override {
        _locationSize = locationSize;
        _chunkSize = chunkSize;
        if (!(chunkSize.x > 0.0f) || !(chunkSize.y > 0.0f)) {
            engine::Log::Error("[ChunkComponent] Chunk size ({0}, {1}) is not above zero; no chunks are laid", chunkSize.x, chunkSize.y);
            _chunksAmount = {};
            Clear();
            return;
        }
        _chunksAmount = {locationSize.x / chunkSize.x, locationSize.y / chunkSize.y};
        LayChunks();
    }

    void InitializeWithAmount(const engine::Vector2& locationSize, const engine::Vector2& chunksAmount) override {
        _locationSize = locationSize;
        _chunksAmount = chunksAmount;
        if (!(chunksAmount.x > 0.0f) || !(chunksAmount.y > 0.0f)) {
            engine::Log::Error("[ChunkComponent] Chunks amount ({0}, {1}) is not above zero; no chunks are laid", chunksAmount.x, chunksAmount.y);
            _chunkSize = {};
            Clear();
            return;
        }
        _chunkSize = {locationSize.x / chunksAmount.x, locationSize.y / chunksAmount.y};
        LayChunks();
    }

    engine::Vector3 GetRandomPositionInChunk(const Chunk& chunk) const override {
        // Drawn over the part of the cell inside the arena: the same spread as drawing over the
        // whole cell until a point falls inside, without the unbounded retries for a cell that
        // barely reaches in.
        const float x = RandomWithin(chunk.Center.x, chunk.Size.x, _locationSize.x);
        const float z = RandomWithin(chunk.Center.z, chunk.Size.z, _locationSize.y);
        return {x, 0.0f, z};
    }

    Chunk* GetEmptiestChunk(float percentOfChunksToConsider) override {
        GetChunksWithLessItems(percentOfChunksToConsider, _scratch);
        if (_scratch.empty()) return nullptr;
        return _scratch[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_scratch.size())))];
    }

    std::vector<Chunk*> GetChunksWithLessItems(float percentOfChunksToConsider) override {
        std::vector<Chunk*> result;
        GetChunksWithLessItems(percentOfChunksToConsider, result);
        return result;
    }

    void GetChunksWithLessItems(float percentOfChunksToConsider, std::vector<Chunk*>& result) override {
        result.clear();
        if (chunks.empty()) return;
        const float share = static_cast<float>(chunks.size()) * percentOfChunksToConsider;
        std::size_t count = share >= 1.0f ? static_cast<std::size_t>(share) : 1;
        count = std::min(count, chunks.size());
        for (Chunk& chunk : chunks) result.push_back(&chunk);
        // Fewest items first; the cell's place in the grid breaks ties, as a stable sort would.
        const Chunk* first = chunks.data();
        std::partial_sort(result.begin(), result.begin() + static_cast<std::ptrdiff_t>(count), result.end(),
                          [first](const Chunk* a, const Chunk* b) {
                              if (a->Items.size() != b->Items.size()) return a->Items.size() < b->Items.size();
                              return a - first < b - first;
                          });
        result.resize(count);
    }

    std::vector<Chunk*> GetEmptyChunks() override {
        std::vector<Chunk*> result;
        GetEmptyChunks(result);
        return result;
    }

    void GetEmptyChunks(std::vector<Chunk*>& result) override {
        result.clear();
        for (Chunk& chunk : chunks) {
            if (chunk.Items.empty()) result.push_back(&chunk);
        }
    }

    void AddItemToChunk(Chunk* chunk, T* item) override {
        if (!chunk || !item) return;
        chunk->Items.push_back(item);
        if (!_allItemsStale) allItems.push_back(item);
    }

    bool RemoveItemFromChunk(T* item, Chunk*& chunk) override {
        chunk = GetChunkWithItem(item);
        if (!chunk) return false;
        Erase(chunk->Items, item);
        _allItemsStale = true;
        return true;
    }

    bool RemoveItemFromChunk(T* item, const engine::Vector3& filedAt, Chunk*& chunk) override {
        Chunk* likely = GetChunkByPosition(filedAt);
        if (!likely || std::find(likely->Items.begin(), likely->Items.end(), item) == likely->Items.end()) return RemoveItemFromChunk(item, chunk);
        chunk = likely;
        Erase(chunk->Items, item);
        _allItemsStale = true;
        return true;
    }

    // The first cell (grid order) holding the item, or null.
    Chunk* GetChunkWithItem(const T* item) {
        if (!item) return nullptr;
        for (Chunk& chunk : chunks) {
            if (std::find(chunk.Items.begin(), chunk.Items.end(), item) != chunk.Items.end()) return &chunk;
        }
        return nullptr;
    }

    Chunk* GetChunkByPosition(const engine::Vector3& position) override {
        if (chunks.empty()) return nullptr;
        const int column = CellIndex(position.x, _locationSize.x, _chunkSize.x, _columns);
        const int row = CellIndex(position.z, _locationSize.y, _chunkSize.y, _rows);
        const std::size_t index = static_cast<std::size_t>(column) * static_cast<std::size_t>(_rows) + static_cast<std::size_t>(row);
        return index < chunks.size() ? &chunks[index] : nullptr;
    }

    // Public as the grid's records: the cells and every filed item (read it through AllItems: after
    // a removal it is filled again from the cells, in grid order, when next read).
    std::vector<Chunk> chunks;
    mutable std::vector<T*> allItems;

private:
    void Clear() {
        chunks.clear();
        allItems.clear();
        _allItemsStale = false;
        _columns = 0;
        _rows = 0;
    }

    void LayChunks() {
        Clear();
        for (int i = 0; static_cast<float>(i) < _chunksAmount.x; ++i) {
            int rows = 0;
            for (int j = 0; static_cast<float>(j) < _chunksAmount.y; ++j, ++rows) {
                Chunk chunk;
                chunk.Center = {(static_cast<float>(i) + 0.5f) * _chunkSize.x - _locationSize.x / 2.0f, 0.0f,
                                (static_cast<float>(j) + 0.5f) * _chunkSize.y - _locationSize.y / 2.0f};
                chunk.Size = {_chunkSize.x, 0.0f, _chunkSize.y};
                chunks.push_back(std::move(chunk));
            }
            _rows = rows;
            ++_columns;
        }
    }

    // The cell along one axis: clamped to the cells laid, so the partial last column or row is
    // reachable and points beyond the arena land in the border cell.
    static int CellIndex(float coordinate, float length, float cell, int count) {
        float index = std::floor((coordinate + length / 2.0f) / cell);
        if (!(index >= 0.0f)) index = 0.0f; // also NaN
        const float last = static_cast<float>(count - 1);
        if (index > last) index = last;
        return static_cast<int>(index);
    }

    static float RandomWithin(float center, float size, float length) {
        const float half = length / 2.0f;
        const float low = std::max(center - size / 2.0f, -half);
        const float high = std::min(center + size / 2.0f, half);
        if (low > high) return std::clamp(center, -half, half);
        return engine::Random::Range(low, high);
    }

    static void Erase(std::vector<T*>& items, const T* item) {
        const auto found = std::find(items.begin(), items.end(), item);
        if (found != items.end()) items.erase(found);
    }

    engine::Vector2 _locationSize;
    engine::Vector2 _chunkSize;
    engine::Vector2 _chunksAmount;
    int _columns = 0;
    int _rows = 0;
    std::vector<Chunk*> _scratch;
    mutable bool _allItemsStale = false;
};

} // namespace game
