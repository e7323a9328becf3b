#pragma once

#include "game/Components/Pool/PoolComponent.h"
#include "game/Scripts/Core/Gameplay/Body/SnakeBodyMovement.h"
#include "game/Scripts/Core/Gameplay/Body/SnakeWaveEffectController.h"
#include "game/Scripts/Core/Gameplay/Growth/NutritionChangeData.h"
#include "game/Scripts/Core/Gameplay/Growth/SnakeBodyEvolution.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeEvent.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeHitEventData.h"

#include "engine/core/Component.h"
#include "engine/di/DiContainer.h"
#include "engine/di/IDisposable.h"

#include <memory>
#include <vector>

namespace engine {
class AssetReader;
class IntVariable;
class Transform;
} // namespace engine

namespace game {

class ILocationGrowthSource;
class SnakeBodyPart;
class SnakeController;

// Owns a snake's body: the ordered parts (head first, tail last, middle parts between), laid every
// frame along the head's path; growth inserts parts from a shared pool just before the tail; a bite
// removes parts one by one from just ahead of the tail towards the bitten part; a removal that
// reaches the head ends the snake.
class SnakeBodyController : public engine::Component, public engine::IDisposable {
public:
    // Injection: the base's, then Construct with its dependencies resolved.
    void InjectDependencies(engine::DiContainer& container) override;

    // Template settings.
    struct Settings {
        int partsCountClamp = 50;
        float _overallScaleSmoothTime = 0.5f;
        int addPartsToRemoveCount = 1;
        float bodyPartSpawnDelay = 0.1f;
        float bodyPartSpawnDuration = 0.3f;
        int randomPartFrequency = 4;
        bool enableWaveEffect = true;
        SnakeWaveEffectSettings waveEffectSettings;
        bool enableBodyEvolution = true;
        SnakeBodyEvolutionSettings _bodyEvolutionSettings;
        float rendererVisibilityCheckInterval = 0.1f;
        float rendererVisibilityCheckOffset = 0.1f;

        void Deserialize(const engine::AssetReader& reader);
    };

    SnakeEvent<SnakeBodyPart*> OnBodyPartEaten;
    SnakeEvent<const SnakeHitEventData&> OnSnakeDied;
    SnakeEvent<int> OnSnakeBodyPartAdded;

    Settings settings;
    engine::IntVariable* evolutionIndexVariable = nullptr;
    engine::IntVariable* piecesCountVariable = nullptr;
    // The parts of the snake object itself, the head first and the tail last; never pooled.
    std::vector<SnakeBodyPart*> persistentBodyParts;

    void Construct(engine::Optional<ILocationGrowthSource> locationSource);

    // Starts a life: owner and pool stored, the body rebuilt from the persistent parts, the path
    // emptied, the longest-body record and the body evolution started afresh.
    void Initialize(SnakeController* owner, PoolComponent<SnakeBodyPart>* middleBodyPartPool);
    void OnNutritionChanged(const NutritionChangeData& data);
    // Eases every part's thickness towards `scale`.
    void UpdateScale(float scale);
    // The bite of a part (raised by the part's OnBeingEaten).
    void HandleOnBodyPartEaten(const SnakeHitEventData& hit);
    // Kills the snake at once, with itself as the killer; nothing for an empty body.
    void ForceDie();
    // Rebuilds the persistent parts and regrows the length the body had when it died.
    void RestoreBodyParts();
    void OnHitWithProjectile();
    void ResetWaveEffectPrice() {
        if (_waveEffectController) _piecesBeforeWaveEffect = settings.waveEffectSettings.InfluencePieceCount();
    }
    // Gives the pooled parts back (the snake returns to its pool).
    void Dispose() override;
    // Adds k middle parts before the tail (nothing at or above the clamp).
    void SpawnBodyParts(int count);

    int PartsCount() const { return static_cast<int>(_currentBodyParts.size()) - 1; }
    int MaxPartsCount() const { return _maxPartsCount; }
    const std::vector<SnakeBodyPart*>& BodyParts() const { return _currentBodyParts; }
    float BodyPartsCountProgress() const;
    const SnakeBodyMovement& Movement() const { return _movement; }
    const SnakeBodyEvolution* BodyEvolution() const { return _bodyEvolution; }
    const SnakeWaveEffectController* WaveEffectController() const { return _waveEffectController.get(); }
    std::size_t PooledPartsInUse() const { return _bodyPartsFromPool.size(); }
    // How many parts of the body are growing in now.
    std::size_t GrowingPartsCount() const { return _growingParts.size(); }

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    friend class SnakeTemplates;
    engine::Transform* _head = nullptr;
    void InitializePersistentBodyParts();
    void InitializeBodyPart(SnakeBodyPart* part, bool randomPart, float delay);
    void RemoveBodyParts(int count);
    void RemoveLastBodyPart();
    void DisposeBodyPart(SnakeBodyPart* part, bool raiseEvent);
    void CheckRendererVisibility();
    void WriteVariables();

    SnakeBodyMovement _movement;
    SnakeController* _ownerSnake = nullptr;
    // Made at the first life and started afresh at each later one; null while evolution is off.
    std::unique_ptr<SnakeBodyEvolution> _bodyEvolutionStore;
    SnakeBodyEvolution* _bodyEvolution = nullptr;
    std::unique_ptr<SnakeWaveEffectController> _waveEffectController;
    std::vector<SnakeBodyPart*> _currentBodyParts;
    float _lastCheckRendererVisibilityTime = -1000.0f;
    int _maxPartsCount = 1;
    int _beforeDeathPartsCount = 1;
    int _piecesBeforeWaveEffect = 0;
    PoolComponent<SnakeBodyPart>* _middleBodyPartPool = nullptr;
    std::vector<SnakeBodyPart*> _bodyPartsFromPool;
    // The parts of the body that are still growing in; LateUpdate advances only these.
    std::vector<SnakeBodyPart*> _growingParts;
    ILocationGrowthSource* _locationSource = nullptr;
};

} // namespace game
