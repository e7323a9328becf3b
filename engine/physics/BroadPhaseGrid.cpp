/*
 * Sorts shapes into square cells on the x-z plane, held in a hash table of linked entries. Move
 * turns a shape's position into a cell range and, only when that range changed, calls Unplace and
 * then Place. Each entry sits in two lists, its bucket's and its shape's, while shapes that cover
 * too many cells go to the oversized list instead. Shapes are known by their index, so Remove
 * renumbers the last one, and FitTable keeps the bucket count in step with the live entries.
 */
#include "engine/physics/BroadPhaseGrid.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

void BroadPhaseGrid::SetCellSize(float size) {
    // Written as a negated test so that NaN, which fails every comparison, is refused too.
    if (!(size > 0.0f) || !std::isfinite(size)) {
        Log::Error("[BroadPhaseGrid] Cell size {} is not above zero; the size stays {}", size, _cellSize);
        return;
    }
    _cellSize = size;
    // A power of two (mantissa one half) whose inverse is a normal float: scaling by the inverse
    // gives the quotient exactly.
    int exponent = 0;
    // frexp splits 8 into 0.5 and exponent 4, so its inverse 0.125 is exact; 3 splits into 0.75
    // and 2 and is not a power of two.
    const bool powerOfTwo = std::frexp(size, &exponent) == 0.5f;
    _exactInverse = powerOfTwo && exponent > -120 && exponent < 120;
    _inverseCellSize = _exactInverse ? 1.0f / size : 0.0f;
}

// The floor by truncation, without a library call: every moved shape asks for four of them. The
// bounds of the clamp are whole numbers, so clamping before the floor gives what clamping after it
// would, and the clamped quotient fits an int exactly.
int BroadPhaseGrid::FloorOf(float quotient) {
    if (std::isnan(quotient)) return 0;
    const float clamped = std::clamp(quotient, -MAX_CELL_COORDINATE, MAX_CELL_COORDINATE);
    const int truncated = static_cast<int>(clamped);
    // Truncation goes towards zero, so -2.5 becomes -2, which is above it, and is lowered to -3;
    // -2.0 stays -2.
    return static_cast<float>(truncated) > clamped ? truncated - 1 : truncated;
}

std::uint32_t BroadPhaseGrid::Bucket(int ix, int iz) const {
    // The casts let negative coordinates wrap in a defined way. Different cells can share a
    // bucket, which is why entries also store their ix and iz.
    const auto hx = static_cast<std::uint32_t>(ix) * 73856093u;
    const auto hz = static_cast<std::uint32_t>(iz) * 19349663u;
    return (hx ^ hz) & _bucketMask;
}

std::uint32_t BroadPhaseGrid::NextStamp() {
    // When the counter wraps to 0, old marks could equal new stamps, so all are cleared. It then
    // restarts at 1, since 0 is the mark Add gives a new shape.
    if (++_stamp == 0) {
        std::fill(_stamps.begin(), _stamps.end(), 0u);
        _stamp = 1;
    }
    return _stamp;
}

void BroadPhaseGrid::Reserve(std::size_t shapes) {
    const std::size_t entries = shapes * RESERVED_CELLS_PER_SHAPE;
    std::size_t buckets = MIN_BUCKETS;
    while (buckets < entries * 2) buckets *= 2;
    _slots.reserve(shapes);
    _stamps.reserve(shapes);
    _oversized.reserve(shapes);
    _entries.reserve(entries);
    _heads.reserve(buckets);
}

void BroadPhaseGrid::Build(std::span<const WorldShape> shapes) {
    _slots.clear();
    _stamps.clear();
    _oversized.clear();
    _entries.clear();
    _freeEntry = NONE;
    _liveEntries = 0;
    // The entries are gone, so each bucket must be emptied as well, or its head would point past
    // the end of _entries.
    std::fill(_heads.begin(), _heads.end(), NONE);
    _placedCellSize = _cellSize;
    _hasExtent = false;
    for (std::uint32_t index = 0; index < shapes.size(); ++index) {
        Add();
        Update(index, shapes[index].bounds);
    }
    // Place does not reach FitTable for oversized shapes, nor run at all for an empty list, so the
    // table is fitted once more here.
    FitTable();
}

void BroadPhaseGrid::Add() {
    _slots.emplace_back();
    _stamps.push_back(0u);
}

void BroadPhaseGrid::Move(std::uint32_t index, const Quotients& q) {
    CellRange range = RangeOf(q);
    const bool oversized = range.CellCount() > MAX_CELLS_PER_SHAPE;
    // Oversized shapes share one empty range, so such a shape can move without being placed again
    // for as long as it stays oversized.
    if (oversized) range = CellRange{};
    const Slot& slot = _slots[index];
    // Still within the same cells: nothing to move.
    if (!slot.placed || slot.range != range || (slot.oversizedAt != NONE) != oversized) {
        Unplace(index);
        Place(index, range, oversized);
    }
}

// Fills the gap with the last shape: removing 1 of 5 turns shape 4 into shape 1. Whoever keeps
// data by the same indexes must move it likewise.
void BroadPhaseGrid::Remove(std::uint32_t index) {
    Unplace(index);
    const auto last = static_cast<std::uint32_t>(_slots.size() - 1);
    if (index != last) {
        Slot& moved = _slots[last];
        // Entries and the oversized list name shapes by index, so both are renamed along with the
        // slot.
        for (std::uint32_t e = moved.firstEntry; e != NONE; e = _entries[e].nextOfShape) _entries[e].shape = index;
        if (moved.oversizedAt != NONE) _oversized[moved.oversizedAt] = index;
        _slots[index] = moved;
        _stamps[index] = _stamps[last];
    }
    _slots.pop_back();
    _stamps.pop_back();
}

void BroadPhaseGrid::Place(std::uint32_t index, const CellRange& range, bool oversized) {
    Slot& slot = _slots[index];
    slot.placed = true;
    slot.range = range;
    slot.x0 = static_cast<float>(range.x0);
    slot.z0 = static_cast<float>(range.z0);
    slot.x1 = static_cast<float>(range.x1);
    slot.z1 = static_cast<float>(range.z1);
    // An oversized shape gets no entries and does not widen the extent, so it can be found only
    // through _oversized.
    if (oversized) {
        slot.oversizedAt = static_cast<std::uint32_t>(_oversized.size());
        _oversized.push_back(index);
        return;
    }
    for (int ix = range.x0; ix <= range.x1; ++ix) {
        for (int iz = range.z0; iz <= range.z1; ++iz) {
            const std::uint32_t e = NewEntry();
            // NewEntry may grow _entries and move its contents, so the reference is taken only
            // after that call.
            Entry& entry = _entries[e];
            entry.shape = index;
            entry.ix = ix;
            entry.iz = iz;
            entry.nextOfShape = _slots[index].firstEntry;
            _slots[index].firstEntry = e;
            // Link picks the bucket from ix and iz, so they must be set before it.
            Link(e);
            ++_liveEntries;
        }
    }
    // The cells hold the shape, so a shape that moves within them leaves the extent as it is.
    GrowExtent(CellBox(range));
    FitTable();
}

Bounds BroadPhaseGrid::CellBox(const CellRange& range) const {
    const Vector3 low{static_cast<float>(range.x0) * _cellSize, 0.0f, static_cast<float>(range.z0) * _cellSize};
    const Vector3 high{static_cast<float>(range.x1 + 1) * _cellSize, 0.0f, static_cast<float>(range.z1 + 1) * _cellSize};
    return Bounds{(low + high) * 0.5f, (high - low) * 0.5f};
}

void BroadPhaseGrid::Unplace(std::uint32_t index) {
    Slot& slot = _slots[index];
    if (!slot.placed) return;
    if (slot.oversizedAt != NONE) {
        const std::uint32_t moved = _oversized.back();
        _oversized[slot.oversizedAt] = moved;
        // When the shape is itself the last in the list, this writes to its own slot, so
        // oversizedAt is reset to NONE only afterwards.
        _slots[moved].oversizedAt = slot.oversizedAt;
        _oversized.pop_back();
        slot.oversizedAt = NONE;
    }
    for (std::uint32_t e = slot.firstEntry; e != NONE;) {
        // Read before nextOfShape is reused to chain the entry into the free list.
        const std::uint32_t next = _entries[e].nextOfShape;
        Unlink(e);
        _entries[e].shape = NONE;
        _entries[e].nextOfShape = _freeEntry;
        _freeEntry = e;
        --_liveEntries;
        e = next;
    }
    slot.firstEntry = NONE;
    slot.placed = false;
    slot.range = CellRange{};
    if (_liveEntries == 0) _hasExtent = false;
    // Comes after the slot is marked as not placed, so that a Rehash passes over it.
    FitTable();
}

std::uint32_t BroadPhaseGrid::NewEntry() {
    if (_freeEntry == NONE) {
        _entries.emplace_back();
        return static_cast<std::uint32_t>(_entries.size() - 1);
    }
    // Freed entries are reused last in, first out, and reset so that no old link survives.
    const std::uint32_t e = _freeEntry;
    _freeEntry = _entries[e].nextOfShape;
    _entries[e] = Entry{};
    return e;
}

void BroadPhaseGrid::Link(std::uint32_t e) {
    Entry& entry = _entries[e];
    std::uint32_t& head = _heads[Bucket(entry.ix, entry.iz)];
    entry.previous = NONE;
    entry.next = head;
    if (head != NONE) _entries[head].previous = e;
    head = e;
}

// The entry's cell and the bucket mask must be the same as when it was linked; otherwise the wrong
// bucket's head would be changed.
void BroadPhaseGrid::Unlink(std::uint32_t e) {
    Entry& entry = _entries[e];
    if (entry.previous != NONE) {
        _entries[entry.previous].next = entry.next;
    } else {
        _heads[Bucket(entry.ix, entry.iz)] = entry.next;
    }
    if (entry.next != NONE) _entries[entry.next].previous = entry.previous;
    entry.next = NONE;
    entry.previous = NONE;
}

void BroadPhaseGrid::GrowExtent(const Bounds& box) {
    if (!_hasExtent) {
        _extentMinX = box.min().x;
        _extentMaxX = box.max().x;
        _extentMinZ = box.min().z;
        _extentMaxZ = box.max().z;
        _hasExtent = true;
        return;
    }
    _extentMinX = std::min(_extentMinX, box.min().x);
    _extentMaxX = std::max(_extentMaxX, box.max().x);
    _extentMinZ = std::min(_extentMinZ, box.min().z);
    _extentMaxZ = std::max(_extentMaxZ, box.max().z);
}

// With 1024 buckets, 513 entries are crowded (1026 > 1024) and 127 are sparse (1016 < 1024) if the
// table is above its minimum. The gap between the two limits keeps small changes from rebuilding
// the table over and over.
void BroadPhaseGrid::FitTable() {
    const std::size_t buckets = _heads.size();
    const bool crowded = _liveEntries * 2 > buckets;
    const bool sparse = buckets > MIN_BUCKETS && _liveEntries * 8 < buckets;
    if (!crowded && !sparse) return;
    std::uint32_t fitted = MIN_BUCKETS;
    while (fitted < _liveEntries * 4) fitted *= 2;
    Rehash(fitted);
}

// Every placed entry goes into the new table; the extent shrinks to the cells still covered.
void BroadPhaseGrid::Rehash(std::uint32_t buckets) {
    _heads.assign(buckets, NONE);
    // The mask selects buckets correctly only when their count is a power of two.
    _bucketMask = buckets - 1;
    _hasExtent = false;
    for (const Slot& slot : _slots) {
        if (!slot.placed || slot.oversizedAt != NONE) continue;
        // Link overwrites both bucket links, so those left from the old table need no clearing.
        for (std::uint32_t e = slot.firstEntry; e != NONE; e = _entries[e].nextOfShape) Link(e);
        GrowExtent(CellBox(slot.range));
    }
}

// Narrows tStart and tEnd to the part of the ray over the extent in x and z; height plays no part.
// Both may already have changed when it returns false.
bool BroadPhaseGrid::ClipToExtent(const Vector3& origin, const Vector3& direction, float& tStart, float& tEnd) const {
    const float minX = _extentMinX - BOUNDS_PADDING, maxX = _extentMaxX + BOUNDS_PADDING;
    const float minZ = _extentMinZ - BOUNDS_PADDING, maxZ = _extentMaxZ + BOUNDS_PADDING;
    auto clip = [&](float o, float d, float lo, float hi) {
        // A ray almost parallel to the slab would divide by nearly zero, so it passes or fails by
        // its origin alone.
        if (std::fabs(d) < 1e-9f) return o >= lo && o <= hi;
        float t1 = (lo - o) / d;
        float t2 = (hi - o) / d;
        // A negative direction meets the far side first: from 15 towards -1, a slab of 0 to 10
        // gives 15 and 5, swapped to 5 and 15.
        if (t1 > t2) std::swap(t1, t2);
        tStart = std::max(tStart, t1);
        tEnd = std::min(tEnd, t2);
        return tStart <= tEnd;
    };
    return clip(origin.x, direction.x, minX, maxX) && clip(origin.z, direction.z, minZ, maxZ);
}

} // namespace engine
