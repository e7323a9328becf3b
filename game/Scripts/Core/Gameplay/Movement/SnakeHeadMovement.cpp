/*
 * Drives a snake's head through one frame in a fixed order: end a bounce that has run out, read
 * the steering, then move and turn. Trigger contacts come in between frames' steps through the
 * head's events and may start a bounce, which writes the same direction field the steering writes.
 * While a bounce lasts, the steering is not read, so that direction stands. Initialize sets up the
 * head, speed chain and subscriptions at each spawn, and Dispose must undo them before the next
 * one.
 */
#include "game/Scripts/Core/Gameplay/Movement/SnakeHeadMovement.h"

#include "game/Components/SimpleUpgrades/UpgradeVariable.h"
#include "game/Scripts/Helpers/FxManager/FXManager.h"

#include "game/Components/Helpers/CameraHelper.h"
#include "game/Scripts/Configs/SpeedCalculatorConfigs.h"
#include "game/Scripts/Core/Gameplay/Body/SnakeBodyPart.h"
#include "game/Scripts/Core/Gameplay/Head/SnakeHead.h"
#include "game/Scripts/Core/Gameplay/Movement/IGetMovingDirection.h"
#include "game/Scripts/Core/Gameplay/Movement/JoystickMovingDirection.h"
#include "game/Scripts/Core/Gameplay/Snake/IObstacle.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/Core/Gameplay/Speed/SnakeSpeedAggregator.h"

#include "engine/assets/AssetReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/signals/Variable.h"

#include <array>

namespace game {

void SnakeHeadMovement::InjectDependencies(engine::DiContainer& container) {
    engine::Component::InjectDependencies(container);
    container.CallConstruct(this, &SnakeHeadMovement::Construct);
}

void SnakeHeadMovement::Settings::Deserialize(const engine::AssetReader& reader) {
    reader.Read("baseSpeed", baseSpeed);
    reader.Read("maxSpeedModifier", maxSpeedModifier);
    reader.Read("rotationSpeed", rotationSpeed);
    reader.Read("speedCalculatorConfigs", speedCalculatorConfigs);
    reader.Read("enableObstacleBouncing", enableObstacleBouncing);
    reader.Read("bounceDuration", bounceDuration);
    reader.Read("raycastDistance", raycastDistance);
    int mask = static_cast<int>(obstacleLayerMask.value);
    // The layer mask is replaced only when the read reports success; otherwise the default stays.
    if (reader.Read("obstacleLayerMask", mask)) obstacleLayerMask = engine::LayerMask(static_cast<std::uint32_t>(mask));
}

void SnakeHeadMovement::Construct(SnakeSpeedAggregator* snakeSpeedAggregator) { _snakeSpeedAggregator = snakeSpeedAggregator; }

void SnakeHeadMovement::Initialize(engine::Transform* head, IGetMovingDirection* movingDirectionGetter, SnakeController* snakeController,
                                   float customSpeed) {
    _head = head;
    _movingDirectionGetter = movingDirectionGetter;
    _snakeController = snakeController;
    // Must come first: it finds the SnakeHead that the subscriptions below attach to.
    InitializeHead(customSpeed);
    if (_snakeSpeedAggregator) _snakeSpeedAggregator->Initialize(settings.speedCalculatorConfigs, snakeController, settings.maxSpeedModifier);
    // A non-zero token means already subscribed, so a repeated call does not handle each contact
    // twice.
    if (_snakeHead && _hitToken == 0) _hitToken = _snakeHead->OnTriggerEntered.Subscribe([this](engine::Collider* c) { OnHitSomething(c); });
    if (_snakeHead && _stayToken == 0) _stayToken = _snakeHead->OnTriggerStayed.Subscribe([this](engine::Collider* c) { OnStillTouching(c); });
}

void SnakeHeadMovement::InitializeHead(float customSpeed) {
    _snakeHead = _head ? _head->gameObject()->GetComponentInChildren<SnakeHead>(true) : nullptr;
    const bool isPlayer = _snakeController && _snakeController->GetPlayerType() == PlayerType::LocalPlayer;
    if (_snakeHead) _snakeHead->SetFxState(isPlayer);
    // The custom speed is written into the settings, so a later call with 0 goes on using it.
    if (customSpeed > 0.0f) {
        settings.baseSpeed = customSpeed;
        engine::Log::Info("[SnakeHeadMovement]: InitializeHead: customSpeed: {0}", customSpeed);
    }
    if (isPlayer) {
        ResetEatingTriggerSize();
        // Only the local player's snake gets the upgrade: a value of 1.2 on a base speed of 5
        // gives 6.
        upgradedSpeed = (speedUpgradeVariable ? speedUpgradeVariable->GetCurrentValue() : 1.0f) * settings.baseSpeed;
    } else {
        upgradedSpeed = settings.baseSpeed;
    }
}

void SnakeHeadMovement::SetState(bool state) {
    _isActive = state;
    // Activating drops a bounce left over from before, so steering is read from the first frame.
    if (state) _isBouncing = false;
}

void SnakeHeadMovement::SetEatingTriggerSize(float modifier) {
    if (_snakeHead) _snakeHead->SetEatingColliderSize(modifier);
}

void SnakeHeadMovement::ResetEatingTriggerSize() {
    const bool isPlayer = _snakeController && _snakeController->GetPlayerType() == PlayerType::LocalPlayer;
    SetEatingTriggerSize(isPlayer && magnetUpgradeVariable ? magnetUpgradeVariable->GetCurrentValue() : 1.0f);
}

float SnakeHeadMovement::HeadScale() const { return _snakeHead ? _snakeHead->Scale() : 1.0f; }

SnakeSpeedCalculator* SnakeHeadMovement::GetSpeedCalculator(SpeedCalculatorType type) const {
    return _snakeSpeedAggregator ? _snakeSpeedAggregator->GetSpeedCalculator(type) : nullptr;
}

void SnakeHeadMovement::Update() { Tick(engine::Time::deltaTime()); }

void SnakeHeadMovement::Tick(float deltaTime) {
    // Checked before the input is read, so steering is back in the very frame the bounce ends.
    if (_isBouncing && engine::Time::time() >= _bounceEndTime) EndBounce();
    ReadInput();
    Move(deltaTime);
}

void SnakeHeadMovement::ReadInput() {
    // A bouncing snake keeps moving along the bounce direction, because Move does not check for
    // bouncing.
    if (_isActive && !_isBouncing && _movingDirectionGetter) _movingDirection = _movingDirectionGetter->GetMovingDirection();
}

void SnakeHeadMovement::Move(float deltaTime) {
    if (!_isActive || !_head) return;
    float speed = upgradedSpeed;
    if (_snakeSpeedAggregator) {
        // The result is used as the whole speed, not as a factor; AdditionalSpeed divides it by
        // upgradedSpeed to get the ratio.
        speed = _snakeSpeedAggregator->CalculateSpeedModifier(upgradedSpeed);
        _aggregatorSpeed = speed;
    }
    currentSpeed = speed;
    _head->SetPosition(_head->position() + _movingDirection * (speed * deltaTime));
    // A direction of almost no length has no facing to look along, so the model keeps its
    // rotation.
    if (_movingDirection.SqrMagnitude() < 1e-10f) return;
    const engine::Quaternion current = _head->rotation();
    const engine::Quaternion target = engine::Quaternion::LookRotation(_movingDirection);
    // A quaternion and its negative are the same rotation, hence the absolute value; a head
    // already facing the target is not rotated again.
    if (std::abs(engine::Quaternion::Dot(current, target)) > 0.999999f) return;
    _head->SetRotation(engine::Quaternion::RotateTowards(current, target, settings.rotationSpeed * deltaTime));
}

void SnakeHeadMovement::OnHitSomething(engine::Collider* collider) {
    if (!_isActive || !collider) return;
    engine::GameObject* object = collider->gameObject();
    SnakeBodyPart* part = object->GetComponentInParent<SnakeBodyPart>();
    if (part && SnakeController::AreAllies(part->Owner(), _snakeController)) return;
    // Two Alpha bots pass through each other where the touched part is out of the camera's view.
    // Like the ally case above, this leaves the bounce time alone.
    if (part && part->Owner() && _snakeController && part->Owner()->GetBotType() == BotType::Alpha &&
        _snakeController->GetBotType() == BotType::Alpha && !CameraHelper::IsObjectVisible(*part->transform(), 0.0f)) {
        return;
    }
    // A body part found above is itself the obstacle; other objects are searched up through their
    // parents.
    IObstacle* obstacle = part ? static_cast<IObstacle*>(part) : object->GetComponentInParent<IObstacle>();
    if (!obstacle) return;
    const bool bounce = obstacle->ShouldBounce(_snakeController);
    const float now = static_cast<float>(engine::Time::time());
    if (!bounce) {
        // A contact that does not bounce still restarts the delay for the next one.
        _lastBounceTime = now;
        return;
    }
    const float elapsed = now - _lastBounceTime;
    // Stamped before the delay is tested, so a contact that comes too early also restarts the
    // wait. With a delay of 0.2, hits at 10.0 and 10.1 push the next possible bounce past 10.3.
    _lastBounceTime = now;
    if (elapsed > obstacle->NextBounceDelay() && settings.enableObstacleBouncing) Bounce();
}

void SnakeHeadMovement::OnStillTouching(engine::Collider* collider) {
    if (!_isActive || _isBouncing || !collider) return;
    const IObstacle* obstacle = collider->gameObject()->GetComponent<IObstacle>();
    if (!obstacle || !obstacle->KeepsOut(_movingDirection)) return;
    // Tested here as well because OnHitSomething stamps the time on every call: a lasting touch
    // would otherwise renew the wait each frame and never bounce.
    if (static_cast<float>(engine::Time::time()) - _lastBounceTime <= obstacle->NextBounceDelay()) return;
    OnHitSomething(collider);
}

void SnakeHeadMovement::Bounce() {
    _isBouncing = true;
    _bounceEndTime = engine::Time::time() + settings.bounceDuration;
    // Distinct colliders hit by the head's rays.
    constexpr std::size_t MAX_HITS = 8;
    std::array<engine::RaycastHit, MAX_HITS> hits;
    std::size_t hitCount = 0;
    bool several = false;
    if (_snakeHead && _head) {
        // Rays grow with the head: a distance of 3 at scale 2 reaches 6.
        const float length = settings.raycastDistance * _head->localScale().x;
        for (const engine::Transform* origin : _snakeHead->RaycastOrigins()) {
            if (!origin) continue;
            engine::RaycastHit hit;
            if (!engine::Physics::Raycast(origin->position(), origin->forward(), length, settings.obstacleLayerMask, hit)) continue;
            bool seen = false;
            // Several rays often meet the same wall; counting it once lets it still be treated as
            // a single hit.
            for (std::size_t i = 0; i < hitCount; ++i) seen = seen || hits[i].collider == hit.collider;
            if (seen) continue;
            if (hitCount < MAX_HITS) hits[hitCount++] = hit;
            else several = true;
        }
    }
    engine::Vector3 direction;
    // One obstacle mirrors the direction about its normal: (0.6, 0, 0.8) against (0, 0, -1) has a
    // dot of -0.8 and becomes (0.6, 0, -0.8).
    if (hitCount == 1 && !several) {
        const engine::Vector3 d = _movingDirection;
        const engine::Vector3 n = hits[0].normal;
        direction = (d - n * (2.0f * engine::Vector3::Dot(d, n))).Normalized();
        direction.y = 0.0f;
    } else {
        // With no hit, or with two or more obstacles as in a corner, no single normal decides, so
        // the snake turns straight back.
        direction = engine::Quaternion::AngleAxis(180.0f, engine::Vector3::up()) * _movingDirection;
        direction.y = 0.0f;
    }
    _movingDirection = direction;
    // Steering sources that keep their own heading take the new one here, or they would steer back
    // to the old one after the bounce.
    OnBounced.Invoke(direction);
    // The spark where the head hit: the single hit, or the first of several.
    if (hitCount > 0) {
        if (FXManager* fx = FXManager::Instance()) fx->SpawnFX(FxEnum::HitVFX, hits[0].point, HeadScale());
    }
}

void SnakeHeadMovement::EndBounce() {
    // The joystick source does not listen to OnBounced, so it gets the direction now; a centred
    // stick then continues the bounce instead of the heading before it.
    if (auto* joystick = dynamic_cast<JoystickMovingDirection*>(_movingDirectionGetter)) joystick->SetLastMovingDirection(_movingDirection);
    _isBouncing = false;
}

void SnakeHeadMovement::Dispose() {
    if (_snakeHead && _hitToken != 0) _snakeHead->OnTriggerEntered.Unsubscribe(_hitToken);
    if (_snakeHead && _stayToken != 0) _snakeHead->OnTriggerStayed.Unsubscribe(_stayToken);
    // Zeroed tokens let the next Initialize subscribe again and make a second Dispose skip the
    // unsubscribing.
    _hitToken = 0;
    _stayToken = 0;
    if (_snakeSpeedAggregator) _snakeSpeedAggregator->Dispose();
    if (_movingDirectionGetter) _movingDirectionGetter->Dispose();
    _isBouncing = false;
}

} // namespace game
