#pragma once

#include "game/Scripts/Core/Gameplay/Snake/IStateChangeable.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeEvent.h"
#include "game/Scripts/Core/Gameplay/Speed/SpeedCalculatorType.h"

#include "engine/core/Component.h"
#include "engine/di/DiContainer.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"

#include <cstdint>
#include <vector>

namespace engine {
class AssetReader;
class Collider;
class FloatVariable;
class Transform;
} // namespace engine

namespace game {

class UpgradeVariable;

class IGetMovingDirection;
class SnakeController;
class SnakeHead;
class SnakeSpeedAggregator;
class SnakeSpeedCalculator;
class SpeedCalculatorConfig;

// Moves a snake by its head: every frame the steering source gives a direction on the ground
// plane, the head moves along it at the speed the speed chain gives and turns its model towards
// it. A contact of the head's body trigger asks the touched obstacle whether to bounce; a bounce
// turns the direction away from the obstacle and ignores steering for bounceDuration seconds.
class SnakeHeadMovement : public engine::Component, public IStateChangeable {
public:
    // Injection: the base's, then Construct with its dependencies resolved.
    void InjectDependencies(engine::DiContainer& container) override;

    // Template settings.
    struct Settings {
        float baseSpeed = 5.0f;
        float maxSpeedModifier = 3.0f;
        float rotationSpeed = 720.0f;
        std::vector<SpeedCalculatorConfig*> speedCalculatorConfigs;
        bool enableObstacleBouncing = true;
        float bounceDuration = 0.5f;
        float raycastDistance = 3.0f;
        engine::LayerMask obstacleLayerMask;

        void Deserialize(const engine::AssetReader& reader);
    };

    // Raised with the new direction when a bounce turns the snake.
    SnakeEvent<const engine::Vector3&> OnBounced;

    Settings settings;
    // The shop upgrades of the player's snake (their current value multiplies the base speed and
    // sizes the eating trigger); absent means 1.
    UpgradeVariable* speedUpgradeVariable = nullptr;
    UpgradeVariable* magnetUpgradeVariable = nullptr;

    void Construct(SnakeSpeedAggregator* snakeSpeedAggregator);
    // Every spawn: the head, the steering source, the snake, and a custom speed (> 0 replaces
    // the base speed). Builds a fresh speed chain and listens to the head's body trigger.
    void Initialize(engine::Transform* head, IGetMovingDirection* movingDirectionGetter, SnakeController* snakeController, float customSpeed);
    void InitializeHead(float customSpeed);
    void SetState(bool state) override;
    void SetEatingTriggerSize(float modifier);
    // Sizes the eating trigger as a spawn does: the magnet upgrade's value for the player's snake,
    // 1 for every other; a magnet booster that ends goes back to it.
    void ResetEatingTriggerSize();
    // The obstacle contact of the head's body trigger.
    void OnHitSomething(engine::Collider* collider);
    // The body trigger still touches the collider: an obstacle that keeps the head out (a wall
    // it is heading through) counts as a new contact once its bounce delay has passed.
    void OnStillTouching(engine::Collider* collider);
    // Drops the trigger handler, the speed chain and the steering source's subscriptions.
    void Dispose();
    SnakeSpeedCalculator* GetSpeedCalculator(SpeedCalculatorType type) const;

    float HeadScale() const;
    engine::Transform* MovingBody() const { return _head; }
    float AdditionalSpeed() const { return upgradedSpeed != 0.0f ? _aggregatorSpeed / upgradedSpeed : 0.0f; }
    float BaseSpeed() const { return upgradedSpeed; }
    float CurrentSpeed() const { return currentSpeed; }
    const engine::Vector3& MovingDirection() const { return _movingDirection; }
    bool IsActive() const { return _isActive; }
    bool IsBouncing() const { return _isBouncing; }
    SnakeSpeedAggregator* SpeedAggregator() const { return _snakeSpeedAggregator; }

    // Reads the steering and moves the head (the frame's work; public so tests may drive one step).
    void Tick(float deltaTime);

protected:
    void Update() override;

private:
    void ReadInput();
    void Move(float deltaTime);
    void Bounce();
    void EndBounce();

    float currentSpeed = 0.0f;
    float upgradedSpeed = 0.0f;
    engine::Transform* _head = nullptr;
    bool _isActive = false;
    IGetMovingDirection* _movingDirectionGetter = nullptr;
    SnakeController* _snakeController = nullptr;
    engine::Vector3 _movingDirection{0.0f, 0.0f, 1.0f};
    SnakeHead* _snakeHead = nullptr;
    SnakeSpeedAggregator* _snakeSpeedAggregator = nullptr;
    bool _isBouncing = false;
    double _bounceEndTime = 0.0;
    float _lastBounceTime = -1000.0f;
    float _aggregatorSpeed = 1.0f;
    std::uint64_t _hitToken = 0;
    std::uint64_t _stayToken = 0;
};

} // namespace game
