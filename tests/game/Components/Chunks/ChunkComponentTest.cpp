/*
 * Covers a grid of equal cells laid over a flat arena centred on the origin, with items filed in
 * the cells by pointer. Cells are stored column by column, so index = column * rows + row, with
 * columns along x and rows along z. Laying the grid comes first and empties it; after that a
 * position leads to a cell, a cell to its items, and the item counts to the least filled cells.
 * The last test repeats this cycle under an allocation counter.
 */
#include "game/Components/Chunks/ChunkComponent.h"

#include "engine/support/TestFolders.h"
#include "support/AllocationCounter.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

struct Item {
    int id = 0;
};

using Grid = game::ChunkComponent<Item>;
using Chunk = game::ChunkData<Item>;

// The arena used by most cases: 200 across, 100 deep, cells of 20 (10 columns of 5 rows).
Grid MakeGrid(engine::Vector2 location = {200.0f, 100.0f}, engine::Vector2 cell = {20.0f, 20.0f}) {
    Grid grid;
    grid.InitializeWithSize(location, cell);
    return grid;
}

// Works because the cells lie in one contiguous vector, so the pointer must come from this same
// grid. A null cell becomes -1, which is no valid index.
std::ptrdiff_t IndexOf(const Grid& grid, const Chunk* chunk) { return chunk ? chunk - grid.Chunks().data() : -1; }

void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// One way of laying a grid and what it must give. sizeOrAmount is a cell size or a number of cells
// depending on byAmount, and probe is the index of a second cell whose centre is checked.
struct LayCase {
    const char* name;
    engine::Vector2 location;
    bool byAmount;
    engine::Vector2 sizeOrAmount;
    std::size_t cells;
    int columns;
    int rows;
    engine::Vector2 cellSize;
    engine::Vector3 first;
    std::size_t probe;
    engine::Vector3 probeCenter;
};

TEST(ChunkComponentTest, LaysCellsColumnByColumnFromTheArenaCorner) {
    const LayCase cases[] = {
        {"cells of 20 on 200 x 100", {200, 100}, false, {20, 20}, 50, 10, 5, {20, 20}, {-90, 0, -40}, 5, {-70, 0, -40}},
        {"the last of them", {200, 100}, false, {20, 20}, 50, 10, 5, {20, 20}, {-90, 0, -40}, 49, {90, 0, 40}},
        {"a partial last column", {210, 100}, false, {20, 20}, 55, 11, 5, {20, 20}, {-95, 0, -40}, 50, {105, 0, -40}},
        {"a partial last row", {200, 90}, false, {20, 20}, 50, 10, 5, {20, 20}, {-90, 0, -35}, 4, {-90, 0, 45}},
        {"4 x 2 cells by amount", {200, 100}, true, {4, 2}, 8, 4, 2, {50, 50}, {-75, 0, -25}, 3, {-25, 0, 25}},
        {"a fractional amount adds a column", {200, 100}, true, {2.5f, 1}, 3, 3, 1, {80, 100}, {-60, 0, 0}, 2, {100, 0, 0}},
    };
    for (const LayCase& c : cases) {
        SCOPED_TRACE(c.name);
        Grid grid;
        if (c.byAmount) grid.InitializeWithAmount(c.location, c.sizeOrAmount);
        else grid.InitializeWithSize(c.location, c.sizeOrAmount);
        ASSERT_EQ(grid.Chunks().size(), c.cells);
        EXPECT_EQ(grid.ColumnCount(), c.columns);
        EXPECT_EQ(grid.RowCount(), c.rows);
        EXPECT_NEAR(grid.ChunkSize().x, c.cellSize.x, 1e-4f);
        EXPECT_NEAR(grid.ChunkSize().y, c.cellSize.y, 1e-4f);
        ExpectNear(grid.Chunks().front().Center, c.first);
        ExpectNear(grid.Chunks()[c.probe].Center, c.probeCenter);
        ExpectNear(grid.Chunks()[c.probe].Size, {c.cellSize.x, 0.0f, c.cellSize.y});
        EXPECT_TRUE(grid.AllItems().empty());
    }
}

TEST(ChunkComponentTest, LayingAgainEmptiesTheGrid) {
    Grid grid = MakeGrid();
    Item item;
    grid.AddItemToChunk(&grid.Chunks()[3], &item);
    grid.InitializeWithAmount({100, 100}, {2, 2});
    EXPECT_EQ(grid.Chunks().size(), 4u);
    EXPECT_TRUE(grid.AllItems().empty());
    for (const Chunk& chunk : grid.Chunks()) EXPECT_TRUE(chunk.Items.empty());
}

// Each grid starts with 50 valid cells, so a refused size must also clear the old ones. The
// queries then run on an empty grid and answer null or an empty list.
TEST(ChunkComponentTest, SizesOrAmountsNotAboveZeroLayNoCellsAndSayWhy) {
    struct Case {
        bool byAmount;
        engine::Vector2 value;
    };
    const Case cases[] = {{false, {0, 20}}, {false, {20, -5}}, {true, {0, 3}}, {true, {3, -1}}};
    for (const Case& c : cases) {
        testsupport::LogCapture errors(engine::LogLevel::Error);
        Grid grid = MakeGrid();
        if (c.byAmount) grid.InitializeWithAmount({200, 100}, c.value);
        else grid.InitializeWithSize({200, 100}, c.value);
        EXPECT_TRUE(grid.Chunks().empty());
        EXPECT_TRUE(errors.Has({"[ChunkComponent]", "no chunks are laid"}));
        EXPECT_EQ(grid.GetChunkByPosition({0, 0, 0}), nullptr);
        EXPECT_EQ(grid.GetEmptiestChunk(0.5f), nullptr);
        EXPECT_TRUE(grid.GetChunksWithLessItems(0.5f).empty());
    }
}

// The cell comes from the distance to the arena's near left corner: the middle is 100 / 20 =
// column 5 and 50 / 20 = row 2, so 5 * 5 + 2 = 27. A point on a shared border belongs to the cell
// on its higher side. At the far edge (100, 50) would be column 10, row 5, and is clamped to 9 and
// 4, index 49.
TEST(ChunkComponentTest, FindsTheCellOfAPositionAndClampsOutsideToTheBorder) {
    struct Case {
        const char* name;
        engine::Vector3 position;
        std::ptrdiff_t index;
    };
    const Case cases[] = {
        {"near the far left corner", {-95, 0, 45}, 4},
        {"near the near right corner", {95, 0, -45}, 45},
        {"the middle", {0, 0, 0}, 27},
        {"just below and left of the middle", {-0.01f, 0, -0.01f}, 22},
        {"the arena's near left corner itself", {-100, 0, -50}, 0},
        {"the far right corner itself", {100, 0, 50}, 49},
        {"far outside left and beyond", {-1000, 0, 1000}, 4},
        {"far outside right and near", {1e6f, 0, -1e6f}, 45},
        {"height is ignored", {-95, 30, 45}, 4},
    };
    Grid grid = MakeGrid();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IndexOf(grid, grid.GetChunkByPosition(c.position)), c.index);
    }
}

TEST(ChunkComponentTest, PointsAroundACellCornerFallIntoTheCellsThatMeetThere) {
    // The corner at (-80, -30) joins cells 0, 1 (column 0) and 5, 6 (column 1).
    Grid grid = MakeGrid();
    // Large against float rounding near 80 and small against a cell of 20, so each point lies
    // clearly in one cell.
    const float e = 0.001f;
    const std::array<std::pair<engine::Vector3, std::ptrdiff_t>, 4> around = {{
        {{-80 - e, 0, -30 - e}, 0},
        {{-80 - e, 0, -30 + e}, 1},
        {{-80 + e, 0, -30 - e}, 5},
        {{-80 + e, 0, -30 + e}, 6},
    }};
    for (const auto& [point, index] : around) {
        const Chunk* chunk = grid.GetChunkByPosition(point);
        ASSERT_EQ(IndexOf(grid, chunk), index);
        EXPECT_LE(std::abs(point.x - chunk->Center.x), chunk->Size.x / 2);
        EXPECT_LE(std::abs(point.z - chunk->Center.z), chunk->Size.z / 2);
    }
}

TEST(ChunkComponentTest, ThePartialLastColumnIsFoundByPosition) {
    Grid grid = MakeGrid({210, 100});
    EXPECT_EQ(IndexOf(grid, grid.GetChunkByPosition({104, 0, 0})), 52);   // column 10, row 2
    EXPECT_EQ(IndexOf(grid, grid.GetChunkByPosition({99, 0, 0})), 52);    // past 95: column 10
    EXPECT_EQ(IndexOf(grid, grid.GetChunkByPosition({94, 0, 0})), 47);    // column 9
    EXPECT_EQ(IndexOf(grid, grid.GetChunkByPosition({500, 0, 49})), 54);  // beyond: the corner cell
}

// A move is two calls, a removal and a new filing. b therefore goes to the end of AllItems as well
// as of its new cell, while the others keep their order.
TEST(ChunkComponentTest, FilesItemsAndMovesThemBetweenCells) {
    Grid grid = MakeGrid();
    Item a{1}, b{2}, c{3};
    Chunk* left = grid.GetChunkByPosition({-95, 0, 45});
    Chunk* right = grid.GetChunkByPosition({95, 0, -45});
    grid.AddItemToChunk(left, &a);
    grid.AddItemToChunk(left, &b);
    grid.AddItemToChunk(right, &c);
    EXPECT_EQ(left->Items, (std::vector<Item*>{&a, &b}));
    EXPECT_EQ(grid.AllItems(), (std::vector<Item*>{&a, &b, &c}));
    EXPECT_EQ(grid.GetChunkWithItem(&b), left);

    // b moves to the right-hand cell: out of its cell, then filed where it now is.
    Chunk* from = nullptr;
    ASSERT_TRUE(grid.RemoveItemFromChunk(&b, from));
    EXPECT_EQ(from, left);
    grid.AddItemToChunk(grid.GetChunkByPosition({96, 0, -44}), &b);
    EXPECT_EQ(left->Items, (std::vector<Item*>{&a}));
    EXPECT_EQ(right->Items, (std::vector<Item*>{&c, &b}));
    EXPECT_EQ(grid.AllItems(), (std::vector<Item*>{&a, &c, &b}));
    EXPECT_EQ(grid.GetChunkWithItem(&b), right);
}

TEST(ChunkComponentTest, RemovingAnItemThatIsInNoCellAnswersFalse) {
    Grid grid = MakeGrid();
    Item filed{1}, stray{2};
    grid.AddItemToChunk(&grid.Chunks()[7], &filed);
    // Starts as a real cell, so that the null check proves a failed removal clears the out
    // parameter.
    Chunk* chunk = &grid.Chunks()[0];
    EXPECT_FALSE(grid.RemoveItemFromChunk(&stray, chunk));
    EXPECT_EQ(chunk, nullptr);
    ASSERT_TRUE(grid.RemoveItemFromChunk(&filed, chunk));
    EXPECT_FALSE(grid.RemoveItemFromChunk(&filed, chunk)); // already gone
    EXPECT_FALSE(grid.RemoveItemFromChunk(nullptr, chunk));
    EXPECT_TRUE(grid.AllItems().empty());
    EXPECT_EQ(grid.GetChunkWithItem(&filed), nullptr);
    grid.AddItemToChunk(nullptr, &filed); // ignored
    grid.AddItemToChunk(&grid.Chunks()[0], nullptr);
    EXPECT_TRUE(grid.AllItems().empty());
}

// Fills cell i with counts[i] items (items taken from `pool`).
void Fill(Grid& grid, const std::vector<int>& counts, std::vector<Item>& pool) {
    // Sized once before any address is taken, since growing the pool later would move the items
    // and leave dangling pointers in the grid. The counts may add up to 200 at most; the largest
    // sum used here is 140.
    pool.assign(200, Item{});
    std::size_t next = 0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        for (int k = 0; k < counts[i]; ++k) grid.AddItemToChunk(&grid.Chunks()[i], &pool[next++]);
    }
}

// The number of cells returned is the share times the cell count, truncated, but at least 1 and at
// most all of them: 0.59 * 5 = 2.95 gives 2, and 0.1 * 5 = 0.5 gives 1.
TEST(ChunkComponentTest, TheCellsWithLessItemsComeFewestFirstAndTiesInGridOrder) {
    struct Case {
        const char* name;
        engine::Vector2 amount;
        std::vector<int> counts;
        float percent;
        std::vector<std::ptrdiff_t> expected;
    };
    // Three cells hold 2 items, but two places are left after cells 40, 7 and 30, so the tie must
    // go to 2 and 45 and leave out 46.
    std::vector<int> fifty(50, 3);
    fifty[40] = 0;
    fifty[7] = 1;
    fifty[30] = 1;
    fifty[2] = 2;
    fifty[45] = 2;
    fifty[46] = 2;
    const Case cases[] = {
        {"a tenth of 50 cells", {10, 5}, fifty, 0.1f, {40, 7, 30, 2, 45}},
        {"a tenth of 5 cells is still one", {5, 1}, {4, 2, 3, 2, 5}, 0.1f, {1}},
        {"nothing asked is still one", {5, 1}, {4, 2, 3, 2, 5}, 0.0f, {1}},
        {"all of them", {5, 1}, {4, 2, 3, 2, 5}, 1.0f, {1, 3, 2, 0, 4}},
        {"more than all is all", {5, 1}, {1, 1, 1, 1, 1}, 3.0f, {0, 1, 2, 3, 4}},
        {"a share is truncated", {5, 1}, {4, 0, 3, 2, 5}, 0.59f, {1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Grid grid;
        grid.InitializeWithAmount({200, 100}, c.amount);
        std::vector<Item> pool;
        Fill(grid, c.counts, pool);
        std::vector<std::ptrdiff_t> indices;
        for (const Chunk* chunk : grid.GetChunksWithLessItems(c.percent)) indices.push_back(IndexOf(grid, chunk));
        EXPECT_EQ(indices, c.expected);
    }
}

// A share of 0.3 of 10 cells makes three candidates, and the choice among them is random, so the
// test draws 300 times from a fixed seed. The sum of 300 shows that no other cell was picked.
TEST(ChunkComponentTest, TheEmptiestCellIsAlwaysAmongTheCandidates) {
    engine::Random::InitState(7);
    Grid grid;
    grid.InitializeWithAmount({200, 100}, {5, 2});
    std::vector<Item> pool;
    Fill(grid, {3, 0, 3, 3, 1, 3, 3, 0, 3, 3}, pool);
    std::array<int, 10> picked{};
    for (int i = 0; i < 300; ++i) ++picked[static_cast<std::size_t>(IndexOf(grid, grid.GetEmptiestChunk(0.3f)))];
    // Candidates: the two empty cells and the one holding one item.
    EXPECT_GT(picked[1], 0);
    EXPECT_GT(picked[7], 0);
    EXPECT_GT(picked[4], 0);
    EXPECT_EQ(picked[1] + picked[7] + picked[4], 300);
}

TEST(ChunkComponentTest, EmptyCellsComeInGridOrder) {
    Grid grid;
    grid.InitializeWithAmount({200, 100}, {3, 2});
    std::vector<Item> pool;
    Fill(grid, {1, 0, 2, 0, 0, 1}, pool);
    std::vector<std::ptrdiff_t> indices;
    for (const Chunk* chunk : grid.GetEmptyChunks()) indices.push_back(IndexOf(grid, chunk));
    EXPECT_EQ(indices, (std::vector<std::ptrdiff_t>{1, 3, 4}));
}

TEST(ChunkComponentTest, RandomPointsStayInTheCellAndInsideTheArena) {
    engine::Random::InitState(11);
    // 210 wide: the last column reaches from 95 to 115, half of it outside the arena.
    Grid grid = MakeGrid({210, 100});
    for (const Chunk& chunk : grid.Chunks()) {
        float lowest = 1e9f, highest = -1e9f;
        for (int i = 0; i < 200; ++i) {
            const engine::Vector3 point = grid.GetRandomPositionInChunk(chunk);
            ASSERT_EQ(point.y, 0.0f);
            ASSERT_LE(std::abs(point.x), 105.0f);
            ASSERT_LE(std::abs(point.z), 50.0f);
            ASSERT_LE(std::abs(point.x - chunk.Center.x), chunk.Size.x / 2 + 1e-4f);
            ASSERT_LE(std::abs(point.z - chunk.Center.z), chunk.Size.z / 2 + 1e-4f);
            lowest = std::min(lowest, point.x);
            highest = std::max(highest, point.x);
        }
        // The points spread over the whole inside part of the cell.
        const float insideHigh = std::min(chunk.Center.x + 10.0f, 105.0f);
        // For the last column, centred at 105, insideHigh is 105 rather than 115, so its points
        // must go below 97 and above 103. A cell centred at -95 has to be covered from below -103
        // to above -87.
        EXPECT_LT(lowest, chunk.Center.x - 8.0f);
        EXPECT_GT(highest, insideHigh - 2.0f);
    }
}

TEST(ChunkComponentTest, AFullGridOfFoodIsFiledMovedAndQueriedWithoutAllocating) {
    Grid grid = MakeGrid();
    std::vector<Item> food(3000);
    std::vector<Chunk*> candidates;
    candidates.reserve(grid.Chunks().size());
    // Warm-up: every list reaches its load once.
    for (std::size_t i = 0; i < food.size(); ++i) grid.AddItemToChunk(&grid.Chunks()[i % grid.Chunks().size()], &food[i]);
    // Each cell holds 60 items and gets room for 160. The target x moves 0.5 per frame and a cell
    // is 20 wide, so about 40 pieces at most go into one cell and its list need not grow.
    for (Chunk& chunk : grid.Chunks()) chunk.Items.reserve(chunk.Items.size() + 100);
    // Called once so that storage the grid may set up for this query exists before counting
    // starts.
    grid.GetEmptiestChunk(0.1f);

    testsupport::AllocationCounter allocations;
    for (int frame = 0; frame < 200; ++frame) {
        // Steps of 13 reach at most 199 * 13 = 2587, below 3000, so each frame moves a different
        // piece.
        Item* piece = &food[static_cast<std::size_t>(frame * 13) % food.size()];
        Chunk* from = nullptr;
        ASSERT_TRUE(grid.RemoveItemFromChunk(piece, from));
        const engine::Vector3 point = grid.GetRandomPositionInChunk(*grid.GetChunkByPosition({-50.0f + frame * 0.5f, 0, 10}));
        grid.AddItemToChunk(grid.GetChunkByPosition(point), piece);
        // These forms fill the caller's list, whose room for all 50 cells was reserved above, so
        // it need not grow.
        grid.GetChunksWithLessItems(0.1f, candidates);
        grid.GetEmptyChunks(candidates);
        ASSERT_NE(grid.GetEmptiestChunk(0.1f), nullptr);
    }
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(grid.AllItems().size(), food.size());
}

} // namespace
