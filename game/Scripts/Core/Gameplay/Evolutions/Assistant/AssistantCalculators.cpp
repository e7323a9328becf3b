/*
 * Works out the direction an assistant snake moves in, by passing one target and one result
 * through a chain of steps. The food tracker writes the target, the following step turns its
 * stored direction toward it and writes the result, and the sway step rotates that result. The
 * tracker therefore has to run before the following step, and the sway after it. The combiner
 * keeps the last result as the starting value of the next call, and the steps keep their own state
 * between calls, such as the chosen food and the current direction.
 */
#include "game/Scripts/Core/Gameplay/Evolutions/Assistant/AssistantCalculators.h"

#include "game/Scripts/Core/Gameplay/Food/FoodPiece.h"
#include "game/Scripts/Core/Gameplay/Head/SnakeHead.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float RAD_TO_DEG = 57.29577951f;

// The signed angle (degrees) about the vertical axis from one ground direction to another.
float SignedYaw(const engine::Vector3& from, const engine::Vector3& to) {
    // Positive angles turn from +z toward +x: from (0, 0, 1) to (1, 0, 0) the cross term is 1 and
    // the dot term 0, giving 90 degrees. The inputs need not be unit length, as atan2 uses only
    // their ratio and signs.
    const float cross = from.z * to.x - from.x * to.z;
    const float dot = from.x * to.x + from.z * to.z;
    return std::atan2(cross, dot) * RAD_TO_DEG;
}

} // namespace

void AssistantMovementCalculator::SetOwnerSnakeHead(SnakeHead* head) { _ownerSnakeHead = engine::Ref<SnakeHead>(head); }
void AssistantMovementCalculator::SetAssistantSnakeHead(engine::Transform* head) { _assistantSnakeHead = engine::Ref<engine::Transform>(head); }
void AssistantMovementCalculator::SetAssistantSnake(SnakeController* snake) { _assistantSnake = snake; }

float AssistantMovementCalculator::Scale() const {
    const SnakeHead* head = OwnerHead();
    // Without an owner the scale is 1, which leaves configured lengths unchanged.
    return head ? head->Scale() : 1.0f;
}

float FollowingAssistantCalculator::TurnSpeed(float distance) const {
    const auto* config = Config();
    if (!config) return 0.0f;
    if (config->useDistanceBasedTurning && distance > config->turnDistanceThreshold) {
        // The rate jumps at the threshold rather than growing from it. With the defaults, a
        // distance of 3 gives 180 degrees per second, and a distance of 4 gives (2 * 4 + 1) * 180
        // = 1620.
        return (config->distanceTurnSpeedModifier * distance + 1.0f) * config->maxTurnSpeed;
    }
    return config->maxTurnSpeed;
}

void FollowingAssistantCalculator::Calculate(engine::Vector3& target, engine::Vector3& result) {
    const auto* config = Config();
    const engine::Transform* head = AssistantHead();
    if (!config || !head) return;
    if (!_isInitialized) {
        _lastTargetPosition = target;
        // The first turn starts from world forward, not from the way the head faces.
        _currentDirection = engine::Vector3::forward();
        _isInitialized = true;
    }
    engine::Vector3 desired = target - head->position();
    desired.y = 0.0f;
    const float d = desired.Magnitude();
    // Almost on top of the target there is no usable direction, so the previous one is kept and
    // the division by a tiny length is avoided.
    if (d > 0.001f) {
        desired = desired / d;
        if (!config->useSmoothTurning) {
            _currentDirection = desired;
        } else {
            const float maxStep = TurnSpeed(d) * engine::Time::deltaTime();
            const float angle = SignedYaw(_currentDirection, desired);
            // The clamp limits the turn in both directions and prevents overshoot. At 180 degrees
            // per second and a 0.02 second frame the limit is 3.6 degrees: an angle of 90 turns by
            // 3.6, an angle of -2 by exactly -2.
            const float step = std::clamp(angle, -maxStep, maxStep);
            _currentDirection = engine::Quaternion::AngleAxis(step, engine::Vector3::up()) * _currentDirection;
            _currentDirection.y = 0.0f;
            const float length = _currentDirection.Magnitude();
            // Normalizing after each turn stops rounding errors from building up in the stored
            // direction.
            _currentDirection = length > 0.00001f ? _currentDirection / length : engine::Vector3::zero();
        }
        _lastTargetPosition = target;
    }
    result = _currentDirection;
}

FoodPiece* FoodTrackerCalculator::CurrentTarget() const {
    FoodPiece* piece = _currentTarget.Get();
    // The handle may still hold a piece that has been eaten, so both a vanished and an eaten piece
    // count as no target.
    return piece && !piece->IsEaten() ? piece : nullptr;
}

void FoodTrackerCalculator::Calculate(engine::Vector3& target, engine::Vector3&) {
    const auto* config = Config();
    if (!config) return;
    const double now = engine::Time::time();
    // A target is kept until it is eaten or gone, even if richer food appears; only without one is
    // a search made, at most once per interval.
    if (!CurrentTarget() && now - _lastTimeCheckedTargets > static_cast<double>(config->recheckTargetInterval)) CheckTargetsInRange();
    if (FoodPiece* piece = CurrentTarget()) {
        target = piece->transform()->position();
        return;
    }
    if (AssistantHead() && now > _nextTimeToGenerateRandomOffset) GenerateRandomOffset();
    // The offset is in the owner's local space and is converted on each call, so the point moves
    // and turns with the owner. If the owner is gone, the last world point stays the target.
    if (const SnakeHead* owner = OwnerHead()) _randomTargetPosition = owner->transform()->TransformPoint(_currentRandomOffset);
    target = _randomTargetPosition;
}

bool FoodTrackerCalculator::IsValid(const FoodPiece* piece, float sqrtScale) const {
    const engine::Transform* head = AssistantHead();
    if (!piece || piece->IsEaten() || !head) return false;
    const engine::Vector3 local = head->InverseTransformPoint(piece->transform()->position());
    // Rejects food nearly straight ahead of or behind the assistant's head, judged by sideways
    // distance in the head's local space. With the default 2 and an owner scale of 4, the limit is
    // 2 * 2 = 4. The config is used unchecked, as Calculate has already returned without one.
    return std::fabs(local.x) >= Config()->validTargetDistanceAlongXAxis * sqrtScale;
}

void FoodTrackerCalculator::CheckTargetsInRange() {
    const SnakeHead* owner = OwnerHead();
    if (!owner || !AssistantHead()) return;
    const auto* config = Config();
    const float sqrtScale = std::sqrt(Scale());
    // The search is centred on the owner, not the assistant. An owner scale of 4 doubles the
    // default range of 10 to 20.
    engine::Physics::OverlapSphere(owner->transform()->position(), config->detectionRange * sqrtScale, config->foodLayerMask, _overlaps);
    std::vector<FoodPiece*> candidates;
    candidates.reserve(_overlaps.size());
    for (engine::Collider* collider : _overlaps) {
        FoodPiece* piece = collider ? collider->gameObject()->GetComponent<FoodPiece>() : nullptr;
        if (IsValid(piece, sqrtScale)) candidates.push_back(piece);
    }
    _currentTarget = engine::Ref<FoodPiece>(SelectBestTarget(std::move(candidates)));
    // Stamped even when nothing was found, so an empty search also waits out the interval. The
    // early return above leaves the time alone, so a missing head is retried on the next call.
    _lastTimeCheckedTargets = engine::Time::time();
}

FoodPiece* FoodTrackerCalculator::SelectBestTarget(std::vector<FoodPiece*> candidates) const {
    if (candidates.empty()) return nullptr;
    const engine::Transform* head = AssistantHead();
    if (!head) return candidates.front();
    const auto* config = Config();
    const float grouping = config ? config->foodGroupingRange : 0.0f;
    const engine::Vector3 p = head->position();
    // Pieces are asked through weak handles: one may have gone since the overlap.
    std::vector<engine::Ref<FoodPiece>> remaining(candidates.begin(), candidates.end());
    const auto usable = [](const engine::Ref<FoodPiece>& piece) { return piece.IsAlive() && !piece->IsEaten(); };
    FoodPiece* best = nullptr;
    float bestScore = 0.0f;
    while (!remaining.empty()) {
        // Groups greedily: the first remaining piece becomes a centre and absorbs the pieces
        // within range of it. Each piece counts toward one group only, so the grouping depends on
        // the order of the candidates.
        const engine::Ref<FoodPiece> first = remaining.front();
        remaining.erase(remaining.begin());
        if (!usable(first)) continue;
        const engine::Vector3 at = first->transform()->position();
        float sum = first->Score();
        // Runs backwards so that erasing an element shifts only those already visited; the test
        // before the decrement keeps the unsigned index from wrapping.
        for (std::size_t i = remaining.size(); i-- > 0;) {
            if (!usable(remaining[i])) {
                remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            if (engine::Vector3::Distance(remaining[i]->transform()->position(), at) <= grouping) {
                sum += remaining[i]->Score();
                remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
        // Weighs food against distance: a sum of 6 at distance 4 scores 3 and loses to a sum of 4
        // at distance 1, which scores 4. The floor of 0.1 avoids dividing by zero.
        const float score = sum / std::sqrt(std::max(engine::Vector3::Distance(p, at), 0.1f));
        // The comparison is strict from 0, so a group worth nothing is never chosen and a tie
        // keeps the earlier group. The target is the group's centre piece, not its most valuable
        // one.
        if (score > bestScore) {
            bestScore = score;
            best = first.Get();
        }
    }
    return best;
}

void FoodTrackerCalculator::GenerateRandomOffset() {
    const SnakeHead* owner = OwnerHead();
    const auto* config = Config();
    if (!owner || !config) return;
    const float sqrtScale = std::sqrt(owner->Scale());
    const float x = engine::Random::Range(config->boxOffsetXRange.x, config->boxOffsetXRange.y);
    const float z = engine::Random::Range(config->boxOffsetZRange.x, config->boxOffsetZRange.y);
    const float side = engine::Random::value() < 0.5f ? -1.0f : 1.0f;
    // The side is a coin toss, while z keeps the sign of its range, which is ahead of the owner
    // with the defaults. For an owner scale of 4, x = 1.5 and z = 2 on the negative side give (-3,
    // 0, 4).
    _currentRandomOffset = {side * sqrtScale * x, 0.0f, sqrtScale * z};
    _nextTimeToGenerateRandomOffset =
        engine::Time::time() + static_cast<double>(engine::Random::Range(config->randomOffsetInterval.x, config->randomOffsetInterval.y));
}

void SnakeLikeAssistantCalculator::Calculate(engine::Vector3&, engine::Vector3& result) {
    const auto* config = Config();
    if (!config) return;
    // With the defaults the sway peaks at 1 degree either way and repeats about every 3.14
    // seconds, since the sine's argument grows by 2 per second.
    const float angle = std::sin(static_cast<float>(engine::Time::time()) * config->sideMovementFrequency + config->phaseOffset) * config->sideMovementAmplitude;
    result = engine::Quaternion::AngleAxis(angle, engine::Vector3::up()) * result;
}

void AssistantPositionCombiner::Initialize(const std::vector<Config*>& configs, SnakeController* assistantSnake, SnakeHead* ownerHead,
                                           engine::Transform* assistantHead) {
    _ownerSnakeHead = engine::Ref<SnakeHead>(ownerHead);
    _assistantSnakeHead = engine::Ref<engine::Transform>(assistantHead);
    // The base has to be initialized first, so that the loop finds the calculators to hand the
    // heads and the snake to.
    ValuesCombiner::Initialize(configs);
    for (Calculator* calculator : calculators) {
        if (auto* step = dynamic_cast<AssistantMovementCalculator*>(calculator)) {
            step->SetOwnerSnakeHead(ownerHead);
            step->SetAssistantSnakeHead(assistantHead);
            step->SetAssistantSnake(assistantSnake);
        }
    }
}

void AssistantPositionCombiner::Initialize(SnakeHeadMovement*, const engine::Vector3& targetDirection) { _lastResultValue = targetDirection; }

engine::Vector3 AssistantPositionCombiner::GetCombinedValue() {
    if (!_isInitialized) {
        const engine::Transform* head = _assistantSnakeHead.Get();
        _lastResultValue = head ? head->position() : engine::Vector3::zero();
        _isInitialized = true;
    }
    engine::Vector3 target = engine::Vector3::zero();
    // Starting from the previous result means the old value holds when no step writes a new one.
    engine::Vector3 result = _lastResultValue;
    RunSteps(target, result);
    _lastResultValue = result;
    return result;
}

} // namespace game
