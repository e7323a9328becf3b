#pragma once

#include "game/Scripts/Core/Gameplay/SnakesManager/SnakesManagerProcessor.h"

#include "engine/physics/LayerMask.h"

namespace game {

class LightSnakesProcessorConfig;
class LocationCollection;
class LocationController;

// The small bots: a varying number of them kept in a ring just outside the screen around the
// player, facing roughly toward the player, sized against the player's score; those that fall
// too far behind are taken back to the pool.
//   {"$type": "LightSnakesProcessor", "raycastLayerMask": 8192, "dangerUpdateInterval": 1}
class LightSnakesProcessor : public SnakesManagerProcessor {
public:
    // The game time of the first spawn attempt after Initialize.
    static constexpr float FIRST_SPAWN_TIME = 2.0f;

    // The layers that count as ground for the screen's corners.
    engine::LayerMask raycastLayerMask;

    void Inject(engine::DiContainer& container) override;
    // Stores the round updater, the player's snake source, the arena and the locations.
    void Construct(engine::Optional<IUpdater, UpdaterType::OnlyRound> roundUpdater, ILocalSnakeGetter* localSnakeGetter,
                   engine::Optional<LocationController> locationController, engine::Optional<LocationCollection> locationCollection);
    // Takes a LightSnakesProcessorConfig; the first spawn attempt is due at game time 2; the
    // update step runs on the round updater.
    void Initialize(SnakeManagerProcessorConfig* config) override;
    // Stops the update step and the danger colours.
    void Dispose() override;

    // Spawn attempt and take-away check, each when its time has come.
    void UpdateStep();
    // Half the distance between the ground points under the screen's bottom-left and top-right
    // corners; 0 without a main camera.
    float GetScreenRadius() const;
    // Fills the ring up to the location's bot count: evenly spread angles at the screen radius
    // plus one random extra distance, points outside the arena skipped.
    void TrySpawn();
    // Returns to the pool every bot farther than screen radius + forceDieViewportDistance from
    // the player's head.
    void RemoveFarSnakes();
    // The starting score of a new bot (see the configuration's round dynamics).
    float GetFeedScore() const;

    const LightSnakesProcessorConfig* Config() const { return _config; }
    float SpawnTime() const { return _spawnTime; }
    float ForceDieTime() const { return _forceDieTime; }

    void Deserialize(const engine::AssetReader& reader) override;

private:
    LightSnakesProcessorConfig* _config = nullptr;
    LocationController* _locationController = nullptr;
    LocationCollection* _locationCollection = nullptr;
    float _spawnTime = 0.0f;
    float _forceDieTime = 0.0f;
    UpdateCallbackList::Token _updateTick = 0;
    std::vector<SnakeController*> _far;
};

} // namespace game
