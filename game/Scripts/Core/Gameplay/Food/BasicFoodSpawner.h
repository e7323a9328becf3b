#pragma once

#include "game/Scripts/Core/Gameplay/Food/IFoodSpawner.h"

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"
#include "engine/di/IDisposable.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class FoodPieceConfig;

// Tuning of the plain food spawner.
//   {"$type": "BasicFoodSpawnerConfig", "areaSize": {"x": 80, "y": 80}, "pieceCount": 300, ...}
class BasicFoodSpawnerConfig : public engine::Asset {
public:
    // A reserve above this is cut to it (a configuration typo must not exhaust memory at load).
    static constexpr int MAX_RESERVE = 1 << 20;

    engine::Vector2 areaSize{80.0f, 80.0f};
    int pieceCount = 300;
    // Pieces made in advance for what snakes shed, so a bite makes no new objects: this many, plus
    // room for `reserveSnakeCount` snakes each shedding `reservePiecesPerSnake` pieces (its longest
    // body times the most pieces one part sheds). Pieces are made during play only once it is used up.
    int reservePieceCount = 100;
    int reserveSnakeCount = 0;
    int reservePiecesPerSnake = 0;
    engine::Vector2 scoreRange{1.0f, 1.0f};
    engine::Vector2 scaleRange{0.6f, 1.0f};
    FoodPieceConfig* defaultConfig = nullptr;

    void Deserialize(const engine::AssetReader& reader) override;
    // The pieces made in advance beyond the arena's: the extra pieces plus the snakes' share.
    int ReserveCount() const;
};

// A plain food spawner for the arena until the chunked one comes: it scatters a fixed number of
// pieces over a rectangle around the origin and puts every eaten arena piece straight back at a
// new random point; pieces handed out on request go back to a free list when eaten. Every piece
// and list is made at PrespawnFood, sized from the configuration; afterwards it allocates nothing
// until more pieces are out at once than the reserve holds.
class BasicFoodSpawner final : public IFoodSpawner, public engine::IDisposable {
public:
    static constexpr const char* FoodPieceTemplate = "Gameplay/FoodPiece";

    explicit BasicFoodSpawner(BasicFoodSpawnerConfig* config);
    ~BasicFoodSpawner() override;

    void PrespawnFood() override;
    FoodPiece* SpawnFood(const engine::Vector3& position, bool passivePiece, bool addToChunk, FoodPieceConfig* config, float score,
                         float scale, std::span<SnakeController* const> ignoredSnakes) override;
    const std::vector<FoodPiece*>* GetAllFood() const override { return &_allFood; }
    // Stops listening to the pieces and destroys them with their holder (the container calls it
    // before it frees the spawner).
    void Dispose() override;

    // A random point of the area.
    engine::Vector3 RandomPoint() const;
    // Pieces made and waiting for a request.
    std::size_t FreeCount() const { return _free.size(); }
    // Every piece made so far (arena pieces, pieces out on request and free ones).
    std::size_t MadeCount() const { return _everMade.size(); }

private:
    // A free piece, activated; a new one when none is free.
    FoodPiece* TakePiece();
    // A new piece from the template, listened to; null when the template gives none.
    FoodPiece* MakePiece();
    void OnEaten(FoodPiece* piece);

    BasicFoodSpawnerConfig* _config = nullptr;
    engine::Ref<engine::Transform> _holder;
    std::vector<FoodPiece*> _allFood;
    std::vector<FoodPiece*> _free;
    struct Made {
        engine::Ref<FoodPiece> piece;
        std::uint64_t token = 0;
    };
    std::vector<Made> _everMade;
    bool _prespawned = false;
    bool _reserveReady = false;
    bool _reserveRanOut = false;
};

} // namespace game
