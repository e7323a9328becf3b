#include "engine/physics/BroadPhaseGrid.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

namespace {
constexpr std::uint32_t MIN_BUCKETS = 64;
} // namespace

void BroadPhaseGrid::SetCellSize(float size) {
    if (!(size > 0.0f) || !std::isfinite(size)) {
        Log::Error("[BroadPhaseGrid] Cell size {} is not above zero; the size stays {}", size, _cellSize);
        return;
    }
    _cellSize = size;
}

int BroadPhaseGrid::CellCoordinate(float value) const {
    const float cell = std::floor(value / _cellSize);
    if (std::isnan(cell)) return 0;
    return static_cast<int>(std::clamp(cell, -MAX_CELL_COORDINATE, MAX_CELL_COORDINATE));
}

BroadPhaseGrid::CellRange BroadPhaseGrid::RangeOf(const Bounds& box) const {
    return {CellCoordinate(box.min().x - BOUNDS_PADDING), CellCoordinate(box.min().z - BOUNDS_PADDING),
            CellCoordinate(box.max().x + BOUNDS_PADDING), CellCoordinate(box.max().z + BOUNDS_PADDING)};
}

std::uint32_t BroadPhaseGrid::Bucket(int ix, int iz) const {
    const auto hx = static_cast<std::uint32_t>(ix) * 73856093u;
    const auto hz = static_cast<std::uint32_t>(iz) * 19349663u;
    return (hx ^ hz) & _bucketMask;
}

std::uint32_t BroadPhaseGrid::NextStamp() {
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
    _ranges.reserve(shapes);
    _stamps.reserve(shapes);
    _oversized.reserve(shapes);
    _entries.reserve(entries);
    _bucketStart.reserve(buckets + 1);
}

void BroadPhaseGrid::Build(std::span<const WorldShape> shapes) {
    const std::size_t count = shapes.size();
    _ranges.resize(count);
    _stamps.assign(count, 0u);
    _stamp = 0;
    _oversized.clear();
    _hasExtent = false;
    std::size_t entryCount = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Bounds& box = shapes[i].bounds;
        CellRange range = RangeOf(box);
        if (range.CellCount() > MAX_CELLS_PER_SHAPE) {
            _oversized.push_back(static_cast<std::uint32_t>(i));
            range = CellRange{};
        } else {
            entryCount += static_cast<std::size_t>(range.CellCount());
            if (!_hasExtent) {
                _extentMinX = box.min().x;
                _extentMaxX = box.max().x;
                _extentMinZ = box.min().z;
                _extentMaxZ = box.max().z;
                _hasExtent = true;
            } else {
                _extentMinX = std::min(_extentMinX, box.min().x);
                _extentMaxX = std::max(_extentMaxX, box.max().x);
                _extentMinZ = std::min(_extentMinZ, box.min().z);
                _extentMaxZ = std::max(_extentMaxZ, box.max().z);
            }
        }
        _ranges[i] = range;
    }
    // The bucket table only grows, so a steady load stops allocating.
    std::uint32_t buckets = std::max<std::uint32_t>(MIN_BUCKETS, _bucketMask + 1);
    while (buckets < entryCount * 2) buckets *= 2;
    _bucketMask = buckets - 1;
    _bucketStart.assign(buckets + 1, 0u);
    // Counting sort of (cell, shape) entries by bucket.
    for (const CellRange& range : _ranges) {
        for (int ix = range.x0; ix <= range.x1; ++ix) {
            for (int iz = range.z0; iz <= range.z1; ++iz) ++_bucketStart[Bucket(ix, iz) + 1];
        }
    }
    for (std::uint32_t b = 0; b < buckets; ++b) _bucketStart[b + 1] += _bucketStart[b];
    _entries.resize(entryCount);
    for (std::uint32_t i = 0; i < count; ++i) {
        const CellRange& range = _ranges[i];
        for (int ix = range.x0; ix <= range.x1; ++ix) {
            for (int iz = range.z0; iz <= range.z1; ++iz) {
                // _bucketStart[b] is used as the fill cursor and ends as the start of b + 1.
                _entries[_bucketStart[Bucket(ix, iz)]++] = i;
            }
        }
    }
    for (std::uint32_t b = buckets; b > 0; --b) _bucketStart[b] = _bucketStart[b - 1];
    _bucketStart[0] = 0;
}

bool BroadPhaseGrid::ClipToExtent(const Vector3& origin, const Vector3& direction, float& tStart, float& tEnd) const {
    const float minX = _extentMinX - BOUNDS_PADDING, maxX = _extentMaxX + BOUNDS_PADDING;
    const float minZ = _extentMinZ - BOUNDS_PADDING, maxZ = _extentMaxZ + BOUNDS_PADDING;
    auto clip = [&](float o, float d, float lo, float hi) {
        if (std::fabs(d) < 1e-9f) return o >= lo && o <= hi;
        float t1 = (lo - o) / d;
        float t2 = (hi - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        tStart = std::max(tStart, t1);
        tEnd = std::min(tEnd, t2);
        return tStart <= tEnd;
    };
    return clip(origin.x, direction.x, minX, maxX) && clip(origin.z, direction.z, minZ, maxZ);
}

} // namespace engine
