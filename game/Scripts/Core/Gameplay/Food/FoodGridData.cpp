/*
 * Decides which food pieces are drawn, testing whole blocks of arena cells against the camera view
 * instead of every piece. AddSlot gives a piece an index into a set of parallel arrays, Lay sizes
 * the bins from the grid, and File links the piece into the bin of its cell. Between checks, Moved
 * and StateSetOutside only queue slots. UpdateVisibility first brings the bins up to date, then
 * gathers the visible slots in `_nextVisible` and switches off those that dropped out of
 * `_visible`.
 */
#include "game/Scripts/Core/Gameplay/Food/FoodGridData.h"

#include "game/Components/Helpers/CameraHelper.h"
#include "game/Scripts/Core/Gameplay/Food/FoodPiece.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace game {

namespace {

// A block of cells is decided whole only when every point of it lies this far inside (or
// outside) the view, relative to the sizes in play: far beyond the rounding of the test that a
// single piece gets, so a whole block answers exactly as its pieces one by one would.
constexpr double RELATIVE_MARGIN = 1e-4;
// Keeps the margin above zero even when the sizes in play are close to zero and the relative part
// vanishes.
constexpr double ABSOLUTE_MARGIN = 1e-5;

// Takes `slot` out of `list` in constant time, moving the list's last slot into its place;
// `indexOf` holds every slot's index in the list (NONE when it is not in it).
void SwapRemove(std::vector<std::uint32_t>& list, std::vector<std::uint32_t>& indexOf, std::uint32_t slot) {
    // With the list {7, 3, 9}, removing 7 gives {9, 3} and index 0 for slot 9. When `slot` is the
    // last entry itself, its index is first rewritten and then set to NONE, so the NONE must come
    // last. The list's order is not kept.
    const std::uint32_t at = indexOf[slot];
    if (at == FoodGridData::NONE) return;
    const std::uint32_t last = list.back();
    list[at] = last;
    indexOf[last] = at;
    list.pop_back();
    indexOf[slot] = FoodGridData::NONE;
}

} // namespace

FoodGridData::~FoodGridData() { Clear(); }

// Only capacity grows here; slots still come into being in AddSlot. The lists of visible,
// unchecked and moved slots are included so that they need not grow during a check.
void FoodGridData::Reserve(std::size_t slots) {
    _pieces.reserve(slots);
    _positions.reserve(slots);
    _flags.reserve(slots);
    _bin.reserve(slots);
    _next.reserve(slots);
    _previous.reserve(slots);
    _visibleAt.reserve(slots);
    _uncheckedAt.reserve(slots);
    _seenIn.reserve(slots);
    _visible.reserve(slots);
    _nextVisible.reserve(slots);
    _unchecked.reserve(slots);
    _moved.reserve(slots);
}

void FoodGridData::Lay(const IChunkComponent<FoodPiece>& grid) {
    // The bin links belong to the old layout, so every filed piece is taken out before the bins
    // are replaced. Pieces keep their slots but are not filed again here; the caller has to do
    // that.
    for (std::uint32_t slot = 0; slot < _pieces.size(); ++slot) {
        if (_flags[slot] & FILED) Unfile(_pieces[slot]);
    }
    _locationSize = grid.LocationSize();
    _cellSize = grid.ChunkSize();
    const engine::Vector2& amount = grid.ChunksAmount();
    // The grid lays its cells column by column while the count stays below the amount.
    _columns = 0;
    _rows = 0;
    if (!grid.Chunks().empty()) {
        while (static_cast<float>(_columns) < amount.x) ++_columns;
        while (static_cast<float>(_rows) < amount.y) ++_rows;
        // An amount of 2.5 by 2 counts as 3 columns and 2 rows, so the grid must hold 6 chunks. If
        // the counts disagree the cells cannot be trusted to match, and with no columns every
        // piece goes to the loose bin.
        if (static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows) != grid.Chunks().size()) _columns = _rows = 0;
    }
    // The extra last bin is the loose one, for pieces that lie in no cell: 4 columns and 3 rows
    // give 13 bins, with index 12 loose.
    const std::size_t bins = static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows) + 1;
    _binHead.assign(bins, NONE);
    _binCount.assign(bins, 0);
    // A lower bound above the upper one stands for "no piece in any cell"; Classify then answers
    // Out at once.
    _minY = std::numeric_limits<float>::infinity();
    _maxY = -std::numeric_limits<float>::infinity();
}

void FoodGridData::AddSlot(FoodPiece* piece) {
    // A piece belongs to one grid at a time, and adding it again must not give it a second slot.
    if (!piece || piece->_gridData) return;
    const auto slot = static_cast<std::uint32_t>(_pieces.size());
    // These arrays are all indexed by slot, so each must grow by one entry here.
    _pieces.push_back(piece);
    _positions.emplace_back();
    _flags.push_back(0);
    _bin.push_back(NONE);
    _next.push_back(NONE);
    _previous.push_back(NONE);
    _visibleAt.push_back(NONE);
    _uncheckedAt.push_back(NONE);
    _seenIn.push_back(0);
    piece->_gridData = this;
    piece->_slot = slot;
}

void FoodGridData::File(FoodPiece* piece) {
    if (!piece || piece->_gridData != this) return;
    const std::uint32_t slot = piece->_slot;
    if (_flags[slot] & FILED) return;
    _flags[slot] = FILED;
    ++_filedCount;
    // Reading the position also has the transform tell the piece of its next move.
    _positions[slot] = piece->transform()->position();
    Bin(slot);
    // Drawn since its Initialize; the next check decides.
    StateSetOutside(slot);
}

// Takes the piece out of its bin and both lists but keeps its slot, so it can be filed again. Its
// drawn state is left as it is.
void FoodGridData::Unfile(FoodPiece* piece) {
    if (!piece || piece->_gridData != this) return;
    const std::uint32_t slot = piece->_slot;
    if (!(_flags[slot] & FILED)) return;
    Unbin(slot);
    UnlistVisible(slot);
    UnlistUnchecked(slot);
    // A slot still waiting in the moved list is skipped there.
    _flags[slot] = 0;
    // The height range only widens while pieces are filed, since shrinking it would mean searching
    // them all. The moment the last one leaves is the cheap point to start afresh.
    if (--_filedCount == 0) {
        _minY = std::numeric_limits<float>::infinity();
        _maxY = -std::numeric_limits<float>::infinity();
    }
}

// The pieces are released first so that none keeps pointing at this grid. The bins are emptied but
// keep their number, so the layout from Lay remains in force.
void FoodGridData::Clear() {
    for (FoodPiece* piece : _pieces) {
        if (piece) piece->_gridData = nullptr;
    }
    _pieces.clear();
    _positions.clear();
    _flags.clear();
    _bin.clear();
    _next.clear();
    _previous.clear();
    _visibleAt.clear();
    _uncheckedAt.clear();
    _seenIn.clear();
    _visible.clear();
    _nextVisible.clear();
    _unchecked.clear();
    _moved.clear();
    std::fill(_binHead.begin(), _binHead.end(), NONE);
    std::fill(_binCount.begin(), _binCount.end(), 0u);
    _filedCount = 0;
    _minY = std::numeric_limits<float>::infinity();
    _maxY = -std::numeric_limits<float>::infinity();
}

void FoodGridData::Moved(std::uint32_t slot) {
    // Equal to FILED only when the slot is filed and not yet marked as moved, so several moves
    // between two checks queue it once.
    if ((_flags[slot] & (FILED | MOVED)) != FILED) return;
    _flags[slot] |= MOVED;
    _moved.push_back(slot);
}

// For a piece whose drawn state was set by someone else. It leaves the visible list, because that
// list stands for pieces known to be drawn, and waits in `_unchecked`, where the next check
// applies a state either way.
void FoodGridData::StateSetOutside(std::uint32_t slot) {
    if (!(_flags[slot] & FILED)) return;
    UnlistVisible(slot);
    if (_flags[slot] & UNCHECKED) return;
    _flags[slot] |= UNCHECKED;
    _uncheckedAt[slot] = static_cast<std::uint32_t>(_unchecked.size());
    _unchecked.push_back(slot);
}

// The slot becomes null rather than being removed, since removing it would shift the indices that
// other pieces hold.
void FoodGridData::Forget(std::uint32_t slot) {
    if (slot >= _pieces.size()) return;
    if (FoodPiece* piece = _pieces[slot]) Unfile(piece);
    _pieces[slot] = nullptr;
}

engine::Vector3 FoodGridData::Position(std::uint32_t slot) {
    // The bins keep the old position until the next check moves the piece between them.
    if (_flags[slot] & MOVED) return _pieces[slot]->transform()->position();
    return _positions[slot];
}

void FoodGridData::Refresh(std::uint32_t slot) {
    const engine::Vector3 position = _pieces[slot]->transform()->position();
    // Stored before rebinning because Bin works from `_positions`, not from the transform.
    _positions[slot] = position;
    const std::uint32_t bin = BinOf(position);
    if (bin != _bin[slot]) {
        Unbin(slot);
        Bin(slot);
    } else if (bin + 1 != _binHead.size()) {
        // A piece can rise or fall without leaving its cell; Bin is not called then, so the height
        // range has to be widened here.
        _minY = std::min(_minY, position.y);
        _maxY = std::max(_maxY, position.y);
    }
}

// The arena is centred on the origin: with a location 100 wide and cells of 10, column 0 starts at
// -50 and column 3 at -20.
float FoodGridData::EdgeX(int column) const { return static_cast<float>(column) * _cellSize.x - _locationSize.x / 2.0f; }

float FoodGridData::EdgeZ(int row) const { return static_cast<float>(row) * _cellSize.y - _locationSize.y / 2.0f; }

// Gives the bin of the cell holding the point, or the loose bin. A height that is not finite goes
// there too, as it would spoil the range Classify uses.
std::uint32_t FoodGridData::BinOf(const engine::Vector3& position) const {
    const auto loose = static_cast<std::uint32_t>(_binHead.size() - 1);
    if (_columns == 0 || !std::isfinite(position.y)) return loose;
    const auto cell = [](float coordinate, float length, float size, int count) {
        // With a width of 100 and cells of 10, x = -23 gives floor(2.7) = 2. x = 60 gives 11,
        // limited to 9, and the edge test below then rejects it, since column 9 ends at 50. The
        // limits also keep a NaN or huge value from reaching the conversion to int.
        float index = std::floor((coordinate + length / 2.0f) / size);
        if (!(index >= 0.0f)) index = 0.0f;
        return static_cast<int>(std::min(index, static_cast<float>(count - 1)));
    };
    const int column = cell(position.x, _locationSize.x, _cellSize.x, _columns);
    const int row = cell(position.z, _locationSize.y, _cellSize.y, _rows);
    // Only a piece inside its cell's square counts in it (one beyond the arena's edge does not).
    if (!(EdgeX(column) <= position.x && position.x <= EdgeX(column + 1))) return loose;
    if (!(EdgeZ(row) <= position.z && position.z <= EdgeZ(row + 1))) return loose;
    // Cells are numbered column by column: with 3 rows, column 2 and row 1 give bin 7.
    return static_cast<std::uint32_t>(column * _rows + row);
}

// Links the slot in at the head of its bin's doubly linked list, so neither adding nor removing
// has to walk the list.
void FoodGridData::Bin(std::uint32_t slot) {
    const std::uint32_t bin = BinOf(_positions[slot]);
    _bin[slot] = bin;
    _previous[slot] = NONE;
    _next[slot] = _binHead[bin];
    if (_binHead[bin] != NONE) _previous[_binHead[bin]] = slot;
    _binHead[bin] = slot;
    ++_binCount[bin];
    // Loose pieces are tested one by one, so their heights must not stretch the range used for the
    // cells.
    if (bin + 1 != _binHead.size()) {
        _minY = std::min(_minY, _positions[slot].y);
        _maxY = std::max(_maxY, _positions[slot].y);
    }
}

// The height range is not narrowed. One that is too tall still gives correct answers; it only
// makes more blocks come out Partial.
void FoodGridData::Unbin(std::uint32_t slot) {
    const std::uint32_t bin = _bin[slot];
    if (bin == NONE) return;
    // A slot without a predecessor is the head of its bin, so the head moves on instead.
    if (_previous[slot] != NONE) _next[_previous[slot]] = _next[slot];
    else _binHead[bin] = _next[slot];
    if (_next[slot] != NONE) _previous[_next[slot]] = _previous[slot];
    --_binCount[bin];
    _bin[slot] = NONE;
    _next[slot] = _previous[slot] = NONE;
}

// The index refers to `_nextVisible` and becomes right for `_visible` only at the swap that ends
// the check, so UnlistVisible must not run for this slot in between.
void FoodGridData::ListVisible(std::uint32_t slot) {
    _visibleAt[slot] = static_cast<std::uint32_t>(_nextVisible.size());
    _nextVisible.push_back(slot);
}

void FoodGridData::UnlistVisible(std::uint32_t slot) {
    _flags[slot] &= static_cast<std::uint8_t>(~VISIBLE);
    SwapRemove(_visible, _visibleAt, slot);
}

void FoodGridData::UnlistUnchecked(std::uint32_t slot) {
    if (_uncheckedAt[slot] == NONE) return;
    SwapRemove(_unchecked, _uncheckedAt, slot);
    _flags[slot] &= static_cast<std::uint8_t>(~UNCHECKED);
}

// Compares the box around a block, its cells by the height range of all binned pieces, with the
// inset view. In and Out are given only when they hold for the whole box beyond the margin;
// anything doubtful is Partial and gets looked at more closely.
FoodGridData::Cover FoodGridData::Classify(const ViewportProjector& projector, float offset, const Block& block) const {
    if (!(_minY <= _maxY)) return Cover::Out;
    const engine::Matrix4x4& m = projector.WorldToCamera();
    const bool orthographic = projector.Orthographic();
    const double sx = projector.ScaleX();
    const double sy = projector.ScaleY();
    // The inset window in screen units from -1 to 1: an offset of 0 gives -1 and 1, an offset of
    // 0.1 gives -0.8 and 0.8.
    const double a = 2.0 * offset - 1.0;
    const double b = 1.0 - 2.0 * offset;
    const std::array<double, 2> xs{EdgeX(block.column0), EdgeX(block.column1)};
    const std::array<double, 2> ys{_minY, _maxY};
    const std::array<double, 2> zs{EdgeZ(block.row0), EdgeZ(block.row1)};
    const double translation = std::fabs(m(0, 3)) + std::fabs(m(1, 3)) + std::fabs(m(2, 3));
    // A point is in view when all four lie above zero (in front of the camera) or all four below
    // zero (the mirrored view behind it, which the projection maps onto the screen too). Each is
    // linear in the point, so a block's corners bound it.
    std::array<double, 4> low{};
    std::array<double, 4> high{};
    low.fill(std::numeric_limits<double>::infinity());
    high.fill(-std::numeric_limits<double>::infinity());
    double margin = 0.0;
    for (double x : xs) {
        for (double y : ys) {
            for (double z : zs) {
                const double lx = m(0, 0) * x + m(0, 1) * y + m(0, 2) * z + m(0, 3);
                const double ly = m(1, 0) * x + m(1, 1) * y + m(1, 2) * z + m(1, 3);
                const double lz = m(2, 0) * x + m(2, 1) * y + m(2, 2) * z + m(2, 3);
                // A perspective view widens with depth, so its limits scale with `lz`; an
                // orthographic one has the same limits at every depth.
                const double w = orthographic ? 1.0 : lz;
                // Signed distances from the two horizontal and two vertical limits. With offset 0,
                // `sx` 1, depth 10 and `lx` 4, the first two are 14 and 6, both positive, so the
                // corner is within the sides; `lx` 12 would give 22 and -2.
                const std::array<double, 4> f{lx - a * sx * w, b * sx * w - lx, ly - a * sy * w, b * sy * w - ly};
                for (std::size_t k = 0; k < 4; ++k) {
                    low[k] = std::min(low[k], f[k]);
                    high[k] = std::max(high[k], f[k]);
                }
                const double size = std::fabs(lx) + std::fabs(ly) + std::fabs(lz) * (1.0 + sx + sy) + std::fabs(x) + std::fabs(y) +
                                    std::fabs(z) + translation;
                // The largest margin of the eight corners serves the whole block, so the decision
                // is as cautious as its worst corner needs.
                margin = std::max(margin, RELATIVE_MARGIN * size + ABSOLUTE_MARGIN * (1.0 + sx + sy));
            }
        }
    }
    // An orthographic camera has no mirrored view, so that case starts as "not inside" and
    // "already ruled out".
    bool inFront = true;
    bool inMirror = !orthographic;
    bool outFront = false;
    bool outMirror = orthographic;
    for (std::size_t k = 0; k < 4; ++k) {
        inFront = inFront && low[k] > margin;
        inMirror = inMirror && high[k] < -margin;
        // One distance below zero at every corner rules out the front view, and one above zero at
        // every corner rules out the mirrored one. Out needs both, because a block behind the
        // camera may still be in the mirrored view.
        outFront = outFront || high[k] < -margin;
        outMirror = outMirror || low[k] > margin;
    }
    if (inFront || inMirror) return Cover::In;
    if (outFront && outMirror) return Cover::Out;
    return Cover::Partial;
}

void FoodGridData::See(std::uint32_t slot) {
    // A slot can be reached twice in one check, through its bin and through the unchecked list; a
    // second entry in `_nextVisible` would break its index.
    if (_seenIn[slot] == _check) return;
    _seenIn[slot] = _check;
    _flags[slot] |= VISIBLE;
    _pieces[slot]->ApplyRenderingState(true);
    ListVisible(slot);
}

void FoodGridData::TestPiece(const ViewportProjector& projector, float offset, std::uint32_t slot) {
    if (projector.IsVisible(_positions[slot], offset)) See(slot);
}

void FoodGridData::SeeBin(std::uint32_t bin) {
    // The link is read after See returns, so ApplyRenderingState must not move the piece to
    // another bin.
    for (std::uint32_t slot = _binHead[bin]; slot != NONE; slot = _next[slot]) See(slot);
}

void FoodGridData::TestBin(const ViewportProjector& projector, float offset, std::uint32_t bin) {
    for (std::uint32_t slot = _binHead[bin]; slot != NONE; slot = _next[slot]) TestPiece(projector, offset, slot);
}

void FoodGridData::UpdateVisibility(const ViewportProjector& projector, float offset) {
    // A new number makes every `_seenIn` entry out of date at once, with no need to clear the
    // array.
    ++_check;
    // Done before any cell is tested, so that the bins and stored positions match where the pieces
    // are now. A slot unfiled, filed and moved again can be queued twice; the first pass clears
    // its mark and the second skips it.
    for (const std::uint32_t slot : _moved) {
        if (!(_flags[slot] & MOVED)) continue;
        _flags[slot] &= static_cast<std::uint8_t>(~MOVED);
        if (_flags[slot] & FILED) Refresh(slot);
    }
    _moved.clear();
    _nextVisible.clear();
    // An empty window (an inset of half the view or more) shows nothing, as without a camera.
    if (projector.HasCamera() && offset < 1.0f - offset) {
        if (_columns > 0) {
            // Each split takes one block off and puts two on, so the stack grows by at most one
            // per halving. Two int sides allow at most 31 halvings each, which 64 entries cover.
            std::array<Block, 64> stack{};
            std::size_t depth = 0;
            stack[depth++] = {0, _columns, 0, _rows};
            while (depth > 0) {
                const Block block = stack[--depth];
                const Cover cover = Classify(projector, offset, block);
                if (cover == Cover::Out) continue;
                const bool single = block.column1 - block.column0 == 1 && block.row1 - block.row0 == 1;
                if (cover == Cover::Partial && !single) {
                    Block first = block;
                    Block second = block;
                    // Halves the longer side, which is at least 2 here because a single cell is
                    // not split, so neither half is empty. Five columns become 0 to 2 and 2 to 5,
                    // the end being exclusive.
                    if (block.column1 - block.column0 >= block.row1 - block.row0) {
                        first.column1 = second.column0 = (block.column0 + block.column1) / 2;
                    } else {
                        first.row1 = second.row0 = (block.row0 + block.row1) / 2;
                    }
                    stack[depth++] = second;
                    stack[depth++] = first;
                    continue;
                }
                // Reached by blocks wholly in view, whose pieces are accepted untested, and by
                // single cells on the border of the view, whose pieces are tested one by one.
                for (int column = block.column0; column < block.column1; ++column) {
                    for (int row = block.row0; row < block.row1; ++row) {
                        const auto bin = static_cast<std::uint32_t>(column * _rows + row);
                        if (_binCount[bin] == 0) continue;
                        if (cover == Cover::In) SeeBin(bin);
                        else TestBin(projector, offset, bin);
                    }
                }
            }
        }
        // The loose bin has no square to classify, so its pieces get their own test at every
        // check.
        TestBin(projector, offset, static_cast<std::uint32_t>(_binHead.size() - 1));
        // Pieces whose drawn state is not known get their own test wherever they lie.
        for (const std::uint32_t slot : _unchecked) TestPiece(projector, offset, slot);
    }
    // Runs without a camera too; nothing has been seen then, so these pieces are switched off. The
    // marks are cleared directly because UnlistUnchecked would reorder the list under the loop.
    for (const std::uint32_t slot : _unchecked) {
        _uncheckedAt[slot] = NONE;
        _flags[slot] &= static_cast<std::uint8_t>(~UNCHECKED);
        if (_seenIn[slot] != _check) _pieces[slot]->ApplyRenderingState(false);
    }
    _unchecked.clear();
    // Only pieces drawn after the last check can need switching off, so those that were already
    // hidden cost nothing here.
    for (const std::uint32_t slot : _visible) {
        // A piece still in view already has its place in the new list.
        if (_seenIn[slot] == _check) continue;
        _visibleAt[slot] = NONE;
        _flags[slot] &= static_cast<std::uint8_t>(~VISIBLE);
        _pieces[slot]->ApplyRenderingState(false);
    }
    // The new list takes over, and the indices set by ListVisible now fit `_visible`. Swapping
    // keeps both buffers for reuse; the old entries are cleared at the next check.
    std::swap(_visible, _nextVisible);
}

} // namespace game
