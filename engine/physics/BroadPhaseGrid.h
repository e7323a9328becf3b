#pragma once

#include "engine/math/Bounds.h"
#include "engine/physics/WorldShape.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace engine {

// A uniform grid over the ground plane (x, z) for finding shapes near a box or along a ray.
// Cells are hashed into a table of buckets, so the grid needs no fixed extent; shapes that cover
// too many cells (the ground, long walls) go to an "oversized" list that every query visits.
//
// Shapes are kept in numbered slots and placed one at a time: a shape that moves within the
// cells it already covers costs nothing to update, and a still shape is never touched again, so
// a step only pays for what moved. The bucket table follows the number of placed cells, growing
// and shrinking with it. Once warm (or after Reserve) nothing allocates.
class BroadPhaseGrid {
public:
    static constexpr float DEFAULT_CELL_SIZE = 4.0f;
    // A shape covering more cells than this is kept in the oversized list.
    static constexpr int MAX_CELLS_PER_SHAPE = 64;
    // Cells per shape that Reserve makes room for (a shape smaller than a cell covers up to 4).
    static constexpr std::size_t RESERVED_CELLS_PER_SHAPE = 4;
    // The table never has fewer buckets than this.
    static constexpr std::uint32_t MIN_BUCKETS = 64;

    // Cell edge in world units; a size that is not above zero is ignored. Every shape is placed
    // again at the next Build; until then the old size stays (see NeedsRebuild).
    void SetCellSize(float size);
    float cellSize() const { return _cellSize; }
    // True after the cell size changed: the owner calls Build with every shape.
    bool NeedsRebuild() const { return _cellSize != _placedCellSize; }

    // Makes room for `shapes` shapes of a few cells each, so that holding up to that many
    // allocates nothing.
    void Reserve(std::size_t shapes);

    // Forgets every shape and places these anew; slot i holds shapes[i].
    void Build(std::span<const WorldShape> shapes);
    // Adds an empty slot at the end (index size() - 1); it covers nothing until Update.
    void Add();
    // Places the shape of slot `index` by its bounds. A shape whose bounds stay within the cells it
    // covers keeps them: four scalings and eight comparisons, no cell is worked out.
    void Update(std::uint32_t index, const Bounds& bounds) {
        const Quotients q = QuotientsOf(bounds);
        const Slot& slot = _slots[index];
        if (slot.placed && slot.oversizedAt == NONE && slot.Holds(q)) return;
        Move(index, q);
    }
    // Empties slot `index` and moves the last slot into it (as a swap-and-pop list does).
    void Remove(std::uint32_t index);
    std::size_t size() const { return _slots.size(); }
    // Buckets in the table now.
    std::size_t BucketCount() const { return _heads.size(); }

    // Calls visit(index) once for every shape whose cells meet the box (a superset of the shapes
    // whose bounds meet it), oversized shapes included.
    template <typename Visit>
    void ForEachNear(const Bounds& box, Visit&& visit) {
        const std::uint32_t stamp = NextStamp();
        for (std::uint32_t index : _oversized) VisitOnce(index, stamp, visit);
        const CellRange range = RangeOf(box);
        if (range.CellCount() > MAX_CELLS_PER_SHAPE * 4) {
            for (std::uint32_t index = 0; index < _slots.size(); ++index) {
                if (_slots[index].placed) VisitOnce(index, stamp, visit);
            }
            return;
        }
        for (int ix = range.x0; ix <= range.x1; ++ix) {
            for (int iz = range.z0; iz <= range.z1; ++iz) VisitCell(ix, iz, stamp, visit);
        }
    }

    // Walks the cells the ray crosses from its origin, nearest first, calling visit(index) once
    // per shape met; visit returns the distance of the best hit so far, and the walk stops at
    // cells that begin beyond it (or beyond maxDistance).
    template <typename Visit>
    void ForEachAlongRay(const Vector3& origin, const Vector3& direction, float maxDistance, Visit&& visit) {
        const std::uint32_t stamp = NextStamp();
        float limit = maxDistance;
        for (std::uint32_t index : _oversized) limit = VisitOnce(index, stamp, visit, limit);
        if (!_hasExtent) return;
        float tStart = 0.0f;
        float tEnd = limit;
        if (!ClipToExtent(origin, direction, tStart, tEnd)) return;
        const Vector3 start = origin + direction * tStart;
        int ix = CellCoordinate(start.x);
        int iz = CellCoordinate(start.z);
        const int stepX = direction.x > 0.0f ? 1 : -1;
        const int stepZ = direction.z > 0.0f ? 1 : -1;
        const float inf = std::numeric_limits<float>::infinity();
        const float deltaX = std::fabs(direction.x) > 1e-9f ? _cellSize / std::fabs(direction.x) : inf;
        const float deltaZ = std::fabs(direction.z) > 1e-9f ? _cellSize / std::fabs(direction.z) : inf;
        float nextX = deltaX == inf ? inf : tStart + (BoundaryAhead(ix, stepX) - start.x) / direction.x;
        float nextZ = deltaZ == inf ? inf : tStart + (BoundaryAhead(iz, stepZ) - start.z) / direction.z;
        float cellEnter = tStart;
        for (int guard = 0; guard < MAX_RAY_CELLS; ++guard) {
            if (cellEnter > limit || cellEnter > tEnd) return;
            for (std::uint32_t e = _heads[Bucket(ix, iz)]; e != NONE; e = _entries[e].next) {
                const Entry& entry = _entries[e];
                if (entry.ix == ix && entry.iz == iz) limit = VisitOnce(entry.shape, stamp, visit, limit);
            }
            if (nextX < nextZ) {
                cellEnter = nextX;
                nextX += deltaX;
                ix += stepX;
            } else {
                if (nextZ == inf) return;
                cellEnter = nextZ;
                nextZ += deltaZ;
                iz += stepZ;
            }
        }
    }

private:
    static constexpr int MAX_RAY_CELLS = 1 << 16;
    static constexpr float BOUNDS_PADDING = 1e-3f;
    static constexpr float MAX_CELL_COORDINATE = 1e6f;
    static constexpr std::uint32_t NONE = 0xFFFFFFFFu;

    // A box's padded edges in cell units: their floors are its cell range.
    struct Quotients {
        float x0, z0, x1, z1;
    };

    struct CellRange {
        int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
        long long CellCount() const { return static_cast<long long>(x1 - x0 + 1) * (z1 - z0 + 1); }
        bool operator==(const CellRange& other) const = default;
    };

    // One (cell, shape) pair: a link in its bucket's list and in its shape's list.
    struct Entry {
        std::uint32_t shape = NONE;
        int ix = 0;
        int iz = 0;
        std::uint32_t next = NONE;
        std::uint32_t previous = NONE;
        std::uint32_t nextOfShape = NONE;
    };

    struct Slot {
        CellRange range;
        // The range's coordinates as floats (exact: they are clamped to MAX_CELL_COORDINATE).
        float x0 = 0.0f, z0 = 0.0f, x1 = -1.0f, z1 = -1.0f;
        std::uint32_t firstEntry = NONE;
        // Position in _oversized, or NONE.
        std::uint32_t oversizedAt = NONE;
        bool placed = false;

        // True when the quotients' floors are this range. A quotient in [c, c + 1) with c within
        // the clamp has floor c whatever the clamp does, so this never keeps cells it should leave.
        bool Holds(const Quotients& q) const {
            return q.x0 >= x0 && q.x0 < x0 + 1.0f && q.z0 >= z0 && q.z0 < z0 + 1.0f && q.x1 >= x1 && q.x1 < x1 + 1.0f &&
                   q.z1 >= z1 && q.z1 < z1 + 1.0f;
        }
    };

    // The value in cell units: a product when the cell size is a power of two (then it is exact,
    // the quotient to the last bit), a division otherwise.
    float InCells(float value) const { return _exactInverse ? value * _inverseCellSize : value / _cellSize; }
    Quotients QuotientsOf(const Bounds& box) const {
        const Vector3 low = box.min();
        const Vector3 high = box.max();
        return {InCells(low.x - BOUNDS_PADDING), InCells(low.z - BOUNDS_PADDING), InCells(high.x + BOUNDS_PADDING),
                InCells(high.z + BOUNDS_PADDING)};
    }
    static int FloorOf(float quotient);
    int CellCoordinate(float value) const { return FloorOf(InCells(value)); }
    static CellRange RangeOf(const Quotients& q) { return {FloorOf(q.x0), FloorOf(q.z0), FloorOf(q.x1), FloorOf(q.z1)}; }
    CellRange RangeOf(const Bounds& box) const { return RangeOf(QuotientsOf(box)); }
    // Places slot `index` anew when its quotients left its cells.
    void Move(std::uint32_t index, const Quotients& q);
    std::uint32_t Bucket(int ix, int iz) const;
    float BoundaryAhead(int cell, int step) const { return static_cast<float>(step > 0 ? cell + 1 : cell) * _cellSize; }
    bool ClipToExtent(const Vector3& origin, const Vector3& direction, float& tStart, float& tEnd) const;
    std::uint32_t NextStamp();

    void Place(std::uint32_t index, const CellRange& range, bool oversized);
    void Unplace(std::uint32_t index);
    void Link(std::uint32_t e);
    void Unlink(std::uint32_t e);
    std::uint32_t NewEntry();
    void GrowExtent(const Bounds& box);
    // The ground box of a range of cells.
    Bounds CellBox(const CellRange& range) const;
    // Keeps the table between two and eight buckets per placed cell (and at least MIN_BUCKETS).
    void FitTable();
    void Rehash(std::uint32_t buckets);

    template <typename Visit>
    void VisitCell(int ix, int iz, std::uint32_t stamp, Visit& visit) {
        for (std::uint32_t e = _heads[Bucket(ix, iz)]; e != NONE; e = _entries[e].next) {
            const Entry& entry = _entries[e];
            if (entry.ix == ix && entry.iz == iz) VisitOnce(entry.shape, stamp, visit);
        }
    }
    template <typename Visit>
    void VisitOnce(std::uint32_t index, std::uint32_t stamp, Visit& visit) {
        if (_stamps[index] == stamp) return;
        _stamps[index] = stamp;
        visit(index);
    }
    template <typename Visit>
    float VisitOnce(std::uint32_t index, std::uint32_t stamp, Visit& visit, float limit) {
        if (_stamps[index] == stamp) return limit;
        _stamps[index] = stamp;
        const float best = visit(index);
        return best < limit ? best : limit;
    }

    float _cellSize = DEFAULT_CELL_SIZE;
    float _inverseCellSize = 1.0f / DEFAULT_CELL_SIZE;
    bool _exactInverse = true;
    // The size the placed shapes were placed with.
    float _placedCellSize = DEFAULT_CELL_SIZE;
    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _stamps;
    std::vector<std::uint32_t> _oversized;
    std::vector<Entry> _entries;
    std::uint32_t _freeEntry = NONE;
    std::size_t _liveEntries = 0;
    std::vector<std::uint32_t> _heads = std::vector<std::uint32_t>(MIN_BUCKETS, NONE);
    std::uint32_t _bucketMask = MIN_BUCKETS - 1;
    std::uint32_t _stamp = 0;
    // The cells of every shape placed since the last Build or empty grid: it may be larger than
    // what is placed now, which only makes a ray walk a few more empty cells.
    bool _hasExtent = false;
    float _extentMinX = 0.0f, _extentMaxX = 0.0f, _extentMinZ = 0.0f, _extentMaxZ = 0.0f;
};

} // namespace engine
