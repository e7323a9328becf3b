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
    engine::Vector2 areaSize{80.0f, 80.0f};
    int pieceCount = 300;
    // Pieces made in advance for what snakes shed, so a bite makes no new objects.
    int reservePieceCount = 100;
    engine::Vector2 scoreRange{1.0f, 1.0f};
    engine::Vector2 scaleRange{0.6f, 1.0f};
    FoodPieceConfig* defaultConfig = nullptr;

    void Deserialize(const engine::AssetReader& reader) override;
};

// A plain food spawner for the arena until the chunked one comes: it scatters a fixed number of
// pieces over a rectangle around the origin and puts every eaten arena piece straight back at a
// new random point; pieces handed out on request go back to a free list when eaten. After its
// pieces exist it allocates nothing.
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
    std::size_t FreeCount() const { return _free.size(); }

private:
    FoodPiece* TakePiece();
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
};

} // namespace game
