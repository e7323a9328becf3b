#pragma once

#include "game/Components/Chunks/IChunkComponent.h"

#include "engine/math/Vector3.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace game {

class FoodPiece;
class ViewportProjector;

// What the frame reads of every food piece, in arrays indexed by the piece's slot (one per pooled
// piece): its position, whether it is filed in the food grid, whether it is drawn. Filed pieces are
// binned by the grid cell they lie in (linked through the arrays, so filing never allocates), and a
// piece tells its slot when its transform moves, so positions are read again only for pieces that
// moved. The visibility check then decides whole blocks of cells against the camera's view at once
// and tests pieces one by one only in cells that the view's edge crosses.
class FoodGridData {
public:
    static constexpr std::uint32_t NONE = UINT32_MAX;

    FoodGridData() = default;
    FoodGridData(const FoodGridData&) = delete;
    FoodGridData& operator=(const FoodGridData&) = delete;
    ~FoodGridData();

    // Room for this many slots and pieces in view, so a level's frames allocate nothing.
    void Reserve(std::size_t slots);
    // Lays the bins over the grid's cells (the grid must not be laid again while pieces are filed).
    void Lay(const IChunkComponent<FoodPiece>& grid);
    // Gives a pooled piece its slot, once.
    void AddSlot(FoodPiece* piece);
    // The piece is filed in the grid now: binned where it lies; its drawn state is checked next time.
    void File(FoodPiece* piece);
    // The piece left the grid (eaten): out of its bin and of the pieces in view.
    void Unfile(FoodPiece* piece);
    // Lets every piece go (their slots too); nothing is filed afterwards.
    void Clear();

    // Sets every filed piece's rendering state to whether the projector's view (shrunk by
    // `offset`) holds its position; a projector without camera sees none.
    void UpdateVisibility(const ViewportProjector& projector, float offset);
    // The slots the last check found in view.
    const std::vector<std::uint32_t>& Visible() const { return _visible; }
    FoodPiece* Piece(std::uint32_t slot) const { return _pieces[slot]; }
    // The slot's position, read again from its transform when it moved since it was last read.
    engine::Vector3 Position(std::uint32_t slot);

    std::size_t SlotCount() const { return _pieces.size(); }
    std::size_t FiledCount() const { return _filedCount; }

private:
    friend class FoodPiece;

    enum Flag : std::uint8_t { FILED = 1, VISIBLE = 2, MOVED = 4, UNCHECKED = 8 };
    enum class Cover { Out, In, Partial };
    struct Block {
        int column0, column1, row0, row1;
    };

    // Called by a filed piece: its transform moved, or its drawn state was set from outside.
    void Moved(std::uint32_t slot);
    void StateSetOutside(std::uint32_t slot);
    void Forget(std::uint32_t slot);

    void Refresh(std::uint32_t slot);
    void Bin(std::uint32_t slot);
    void Unbin(std::uint32_t slot);
    std::uint32_t BinOf(const engine::Vector3& position) const;
    float EdgeX(int column) const;
    float EdgeZ(int row) const;
    void ListVisible(std::uint32_t slot);
    void UnlistVisible(std::uint32_t slot);
    void UnlistUnchecked(std::uint32_t slot);
    Cover Classify(const ViewportProjector& projector, float offset, const Block& block) const;
    void See(std::uint32_t slot);
    void TestPiece(const ViewportProjector& projector, float offset, std::uint32_t slot);
    void SeeBin(std::uint32_t bin);
    void TestBin(const ViewportProjector& projector, float offset, std::uint32_t bin);

    // Per slot.
    std::vector<FoodPiece*> _pieces;
    std::vector<engine::Vector3> _positions;
    std::vector<std::uint8_t> _flags;
    std::vector<std::uint32_t> _bin;
    std::vector<std::uint32_t> _next;
    std::vector<std::uint32_t> _previous;
    std::vector<std::uint32_t> _visibleAt;
    std::vector<std::uint32_t> _uncheckedAt;
    std::vector<std::uint32_t> _seenIn;
    // Per bin: the first slot and the number of slots; the last bin holds pieces outside every
    // cell (tested one by one).
    std::vector<std::uint32_t> _binHead{NONE};
    std::vector<std::uint32_t> _binCount{0};
    // Lists of slots.
    std::vector<std::uint32_t> _visible;
    std::vector<std::uint32_t> _nextVisible;
    std::vector<std::uint32_t> _unchecked;
    std::vector<std::uint32_t> _moved;

    engine::Vector2 _locationSize;
    engine::Vector2 _cellSize;
    int _columns = 0;
    int _rows = 0;
    // Heights that binned pieces have had since the grid was last empty.
    float _minY = 0.0f;
    float _maxY = 0.0f;
    std::size_t _filedCount = 0;
    std::uint32_t _check = 0;
};

} // namespace game
