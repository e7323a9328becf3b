#pragma once

#include "game/Components/AbstractFactory/Core/IAbstractFactory.h"
#include "game/Components/Pool/IPoolReturnable.h"
#include "game/Components/Pool/PoolComponent.h"
#include "game/Scripts/Core/Gameplay/Collectables/CollectableType.h"
#include "game/Scripts/Core/Gameplay/Collectables/SnakeCollectablesManager.h"
#include "game/Components/GameLoop/Events/DeathData.h"
#include "game/Components/GameLoop/Events/LevelStartedEvent.h"
#include "game/Scripts/Core/Gameplay/Snake/PlayerType.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeEvent.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeHitEventData.h"

#include "engine/async/Routine.h"
#include "engine/async/RoutineHandle.h"
#include "engine/core/Component.h"
#include "engine/di/DiContainer.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AssetReader;
class IntVariable;
class Transform;
} // namespace engine

namespace game {

class BaseCollectable;
class FoodProcessor;
class IFoodSpawner;
class IGetMovingDirection;
class LevelController;
class SnakeBodyController;
class SnakeBodyPart;
class SnakeCamera;
class SnakeHead;
class SnakeHeadMovement;
class SnakeSkinConfig;
class SnakeUI;

// How many food pieces a bitten-off part becomes, by part scale.
struct SnakeEatenFoodParam {
    float scale = 0.0f;
    engine::Vector2 piecesAmount{1.0f, 1.0f};
    float scaleModifier = 1.0f;

    void Deserialize(const engine::AssetReader& reader);
};

// The root of one snake. It finds its sibling components when injected, wires their events in a
// fixed order once, initialises them in a fixed order at every spawn, switches them on and off,
// owns the snake's life (alive, dead, revived, back in its pool) and sheds food for every part
// bitten off. A snake taken from its pool starts clean.
//
// Wiring (made once, at injection; removed when destroyed), in this order:
//   food processor OnNutritionChanged -> body; head OnEatFood -> collectables; head hit -> spill;
//   food processor OnScaleChanged -> body; body OnBodyPartEaten -> shed food; body OnSnakeDied ->
//   death; body OnSnakeBodyPartAdded -> OnSnakeBodyPartAdded; levelStartedEvent -> on and alive.
// Spawn order: body, steering and head movement, food processor (initial score, 3 parts), then
// on the first spawn only the collectables manager and every ISnakeInitialize component.
class SnakeController : public engine::Component, public IPoolReturnable {
public:
    // Injection: the base's, then Construct with its dependencies resolved.
    void InjectDependencies(engine::DiContainer& container) override;

    using MovingDirectionFactory = IAbstractFactory<IGetMovingDirection, PlayerType>;

    // Template settings.
    struct Settings {
        std::vector<CollectableType> supportedCollectableTypes{CollectableType::Food};
        std::vector<SnakeEatenFoodParam> eatenFoodParams{SnakeEatenFoodParam{}};
        float eatenFoodSphereOffset = 0.5f;
        engine::Vector2 hitBodyPiecesCountRange{2.0f, 4.0f};
        engine::Vector2 hitBodyPiecesOffsetRange{1.0f, 2.0f};
        float hitBodyPiecesJumpDuration = 0.5f;
        float hitBodyPiecesJumpHeight = 1.0f;
        engine::Vector2 fakeFeedDurationRange{0.5f, 1.0f};
        int maxFeedCountPerSecond = 10;

        void Deserialize(const engine::AssetReader& reader);
        // The first field that would loop or divide by zero (null when none); `problem` gets why.
        const char* Invalid(const char*& problem) const;
    };

    SnakeEvent<BaseCollectable*> OnCollectableProcessed;
    SnakeEvent<> OnSnakeDied;
    SnakeEvent<> OnSnakeRevived;
    SnakeEvent<int> OnSnakeBodyPartAdded;

    Settings settings;
    engine::IntVariable* killCountVariable = nullptr;
    // Linked only in the player's template.
    AssetDeathEvent* playerDeathEvent = nullptr;
    LevelStartedEvent* levelStartedEvent = nullptr;

    void Construct(MovingDirectionFactory* movingDirectionFactory, IFoodSpawner* foodSpawner,
                   engine::Optional<LevelController> levelController);

    // Prepares a spawned snake; it stays switched off and not alive.
    void Initialize(PlayerType playerType, PoolComponent<SnakeBodyPart>* middleBodyPartPool, SnakeSkinConfig* skinConfig, float yaw,
                    const std::string& nickname, int initialScore, float customSpeed, BotType botType);
    // Components on and alive.
    void Activate();
    // IStateChangeable::SetState on every component of the snake object.
    void SetComponentsState(bool state);
    // Body restored, components on, alive, object active, OnSnakeRevived.
    void Revive();
    // Kills the snake at once through the ordinary death path, with itself as the killer.
    void ForceDie();
    // Instant: fed now; else spread over a random duration (a running gradual feed is dropped).
    void Feed(float amount, bool instant);
    void SetAlive(bool alive) { _isAlive = alive; }
    // +1 on the level's kill counter, for the player's snake only.
    void AddKillCount();
    void SetScoreSoftCap(float softCap);
    // Passes the danger colour to the label (nothing without one).
    void SetDangerColor(bool isDanger);
    // Disposes the disposable components, not alive, components off (the pool calls it).
    void ReturnToPool() override;
    // The scene is being torn down: the container's objects (steering source, speed chain) may
    // already be gone, so a later ReturnToPool leaves them alone.
    void SetSceneEnding() { _sceneEnding = true; }

    // Eaten score (+ initial score when asked) + Level bonus; 1 without a food processor.
    float GetNutritionScore(bool includeInitialScore) const;
    // The food processor's scale; 1 without one.
    float GetSize() const;
    bool Supports(CollectableType type) const;

    SnakeHead* Head() const { return _snakeHead; }
    // The moving head object the body follows.
    engine::Transform* HeadTransform() const { return _head; }
    SnakeSkinConfig* SkinConfig() const { return _snakeSkinConfig; }
    PlayerType GetPlayerType() const { return _playerType; }
    BotType GetBotType() const { return _botType; }
    const std::vector<SnakeBodyPart*>& BodyParts() const;
    int PiecesCount() const;
    const DeathData& GetDeathData() const { return _deathData; }
    engine::Vector3 Position() const;
    float SoftCapProgress() const;
    float ScoreSoftCap() const;
    float BaseSpeed() const;
    float MovementSpeed() const;
    int KillCount() const;
    bool IsAlive() const { return _isAlive; }
    bool IsInitialized() const { return _isInitialized; }
    const std::string& Nickname() const { return _nickname; }
    // From the snake camera; 0 and false without one.
    float CameraDistanceProgress() const;
    bool IsCameraFarAway() const;
    SnakeCamera* GetSnakeCamera() const { return _snakeCamera; }
    SnakeUI* GetSnakeUI() const { return _snakeUI; }
    // The boss score its growth reads: the current location's, or the template's default without one.
    int BossNutritionScore() const;

    SnakeHeadMovement* HeadMovement() const { return _snakeHeadMovement; }
    SnakeBodyController* BodyController() const { return _snakeBodyController; }
    FoodProcessor* GetFoodProcessor() const { return _foodProcessor; }
    IGetMovingDirection* MovingDirectionGetter() const { return _movingDirectionGetter; }
    IFoodSpawner* FoodSpawner() const { return _foodSpawner; }
    const SnakeCollectablesManager* CollectablesManager() const { return _collectablesManager.get(); }

    void HandleOnHitWithProjectile();
    // Whether `other` is this snake's companion (an assistant and its owner); none here.
    virtual bool IsCompanionOf(const SnakeController*) const { return false; }
    // The same snake, or one is the other's companion: they neither bite nor bounce nor shoot each other.
    static bool AreAllies(const SnakeController* a, const SnakeController* b) {
        return a && b && (a == b || a->IsCompanionOf(b) || b->IsCompanionOf(a));
    }

protected:
    // Wired by the templates; the assistant steers from its own head.
    SnakeHead* _snakeHead = nullptr;
    engine::Transform* _head = nullptr;
    virtual void InitializeMovingDirectionAndHead(float yaw, float customSpeed);
    virtual void SubscribeToEvents();
    virtual void UnsubscribeFromEvents();
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    friend struct SnakeControllerTestAccess;
    friend class SnakeTemplates;

    // Food shed for a bitten-off part, and the row used for it.
    void OnBodyPartEaten(SnakeBodyPart* part);
    const SnakeEatenFoodParam* GetEatenFoodParam(float scale) const;
    void HandleDie(const SnakeHitEventData& hit);
    void HandleOnCollectableProcessed(BaseCollectable* collectable);
    void HandleLevelStarted();
    float ShedPieceScore(int pieces) const;
    engine::Routine FeedOverTime(float amount);

    SnakeHeadMovement* _snakeHeadMovement = nullptr;
    SnakeBodyController* _snakeBodyController = nullptr;
    FoodProcessor* _foodProcessor = nullptr;
    SnakeCamera* _snakeCamera = nullptr;
    SnakeUI* _snakeUI = nullptr;
    std::unique_ptr<SnakeCollectablesManager> _collectablesManager;
    MovingDirectionFactory* _movingDirectionFactory = nullptr;
    IFoodSpawner* _foodSpawner = nullptr;
    LevelController* _levelController = nullptr;
    SnakeSkinConfig* _snakeSkinConfig = nullptr;
    PlayerType _playerType = PlayerType::Unknown;
    BotType _botType = BotType::Unknown;
    IGetMovingDirection* _movingDirectionGetter = nullptr;
    DeathData _deathData;
    engine::RoutineHandle _feedRoutine;
    std::string _nickname;
    bool _isAlive = false;
    bool _isInitialized = false;
    bool _sceneEnding = false;
    int _wiringCount = 0;

    struct Tokens {
        std::uint64_t nutritionToBody = 0;
        std::uint64_t eatFood = 0;
        std::uint64_t hitWithProjectile = 0;
        std::uint64_t scaleToBody = 0;
        std::uint64_t bodyPartEaten = 0;
        std::uint64_t died = 0;
        std::uint64_t partAdded = 0;
        std::uint64_t levelStarted = 0;
        std::uint64_t nutritionToLabel = 0;
        std::uint64_t nutritionToCamera = 0;
        std::uint64_t scaleToLabel = 0;
    } _tokens;
};

} // namespace game
