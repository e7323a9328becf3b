/*
 * Computes where the drone flies and how its turret parts turn, as chains of steps over a goal and
 * a result. The combiners start each frame from the root's current pose as the goal and the last
 * frame's result, run the steps, and keep the outcome for the next frame. Offsetting moves the
 * goal, following flies its own position towards it, and floating adds a bob to the result. The
 * order of steps therefore matters: offsetting belongs before following, and floating after it.
 * Steps keep state between frames, so each pipeline needs its own calculators.
 */
#include "game/Scripts/Core/Gameplay/Evolutions/Drone/DroneCalculators.h"

#include "game/Components/Combat/Health/Core/IDamageable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

engine::Vector3 MoveTowards(const engine::Vector3& from, const engine::Vector3& to, float maxStep) {
    return engine::Vector3::MoveTowards(from, to, maxStep);
}

} // namespace

float SnakeDroneMovementCalculator::Scale() const {
    engine::Transform* head = Root();
    if (!head) return 1.0f;
    const engine::Vector3 s = head->lossyScale();
    return std::max({s.x, s.y, s.z});
}

// The bob is added to the incoming result, which still holds last frame's value unless an earlier
// step replaced it. Following does replace it, which keeps the bobs from adding up over frames.
// Strength grows with the square root of the scale: a head of scale 4 doubles the bob.
void FloatingMovementCalculator::Calculate(engine::Vector3&, engine::Vector3& result) {
    const auto* config = Config();
    if (!config) return;
    const float root = std::sqrt(Scale());
    const float t = static_cast<float>(engine::Time::time());
    float noise = 0.0f;
    // Shifts Perlin noise from about 0..1 to about -1..1, so it pushes up and down equally.
    if (config->useNoise) noise = config->noiseStrength * root * (engine::Mathf::PerlinNoise(t * config->noiseFrequency + config->noiseOffset, 0.0f) - 0.5f) * 2.0f;
    result.y += config->amplitude * root * std::sin(t * config->frequency + config->phaseOffset) + noise;
}

// With the default config at scale 1, distance 0.5 gives 0, distance 0.8 gives 5, and distance 4
// gives (0.5 * 4 + 1) * 5 = 15. The speed steps up at the threshold, since the factor just past
// distance 1 is already 1.5.
float FollowingMovementCalculator::WantedSpeed(float distance) const {
    const auto* config = Config();
    if (!config) return 0.0f;
    const float s = Scale();
    if (distance <= config->arrivalThreshold * s) return 0.0f;
    if (config->useDistanceBasedSpeed && distance > config->minDisToSpeedUpThreshold * s) {
        return (config->distanceSpeedModifier * distance + 1.0f) * config->baseSpeed * s;
    }
    return config->baseSpeed * s;
}

void FollowingMovementCalculator::Calculate(engine::Vector3& target, engine::Vector3& result) {
    const auto* config = Config();
    if (!config) return;
    const float dt = engine::Time::deltaTime();
    const float s = Scale();
    if (!_isInitialized) {
        // Starting on the goal makes the first distance 0, so the drone appears in place instead
        // of flying in from the origin.
        _currentPosition = target;
        _isInitialized = true;
    }
    const engine::Vector3 to = target - _currentPosition;
    const float d = to.Magnitude();
    if (d <= config->arrivalThreshold * s) {
        // Bleeds off speed instead of stopping dead; deceleration 15 at 0.02 s keeps 70% of the
        // velocity. The position below still moves by what is left.
        const float k = engine::Mathf::Clamp01(config->deceleration * dt);
        _currentVelocity = _currentVelocity * (1.0f - k);
    } else {
        // Guards the division when a tiny arrival threshold lets a near-zero distance through.
        const engine::Vector3 direction = d <= 1e-5f ? engine::Vector3::zero() : to / d;
        const engine::Vector3 wanted = direction * WantedSpeed(d);
        if (config->useSmoothDamping) {
            // Critically damped smoothing applied to the velocity, not the position; the floor
            // keeps a smoothTime of 0 from dividing by zero. The factor e approximates exp(-x):
            // smoothTime 0.3 at 0.02 s gives x = 0.133 and e = 0.875.
            const float tau = std::max(config->smoothTime, 0.0001f);
            const float omega = 2.0f / tau;
            const float x = omega * dt;
            const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
            const engine::Vector3 c = _currentVelocity - wanted;
            const engine::Vector3 q = (_smoothDampVelocity + c * omega) * dt;
            _smoothDampVelocity = (_smoothDampVelocity - q * omega) * e;
            engine::Vector3 next = wanted + (c + q) * e;
            // A positive dot product means the new velocity has passed the wanted one, so it is
            // pinned there and the damping state cleared to prevent oscillation.
            if (engine::Vector3::Dot(wanted - _currentVelocity, next - wanted) > 0.0f) {
                next = wanted;
                _smoothDampVelocity = engine::Vector3::zero();
            }
            _currentVelocity = next;
        } else {
            const float rate = _currentVelocity.Magnitude() < wanted.Magnitude() ? config->acceleration : config->deceleration;
            _currentVelocity = MoveTowards(_currentVelocity, wanted, rate * s * dt);
        }
    }
    _currentPosition = _currentPosition + _currentVelocity * dt;
    result = _currentPosition;
}

void FollowingMovementCalculator::Reset() {
    _currentVelocity = {};
    _smoothDampVelocity = {};
    _currentPosition = {};
    _isInitialized = false;
}

void TargetOffsettingMovementCalculator::Calculate(engine::Vector3& target, engine::Vector3&) {
    const auto* config = Config();
    engine::Transform* head = Root();
    if (!config || !head) return;
    const float dt = engine::Time::deltaTime();
    const float s = Scale();
    const bool refresh = _isFirstFrame || (target - _previousTargetValue).Magnitude() > config->movementThreshold * s;
    if (refresh) {
        const engine::Vector3 wanted = head->right() * (config->staticOffset.x * s) + head->up() * (config->staticOffset.y * s) +
                                       head->forward() * (config->staticOffset.z * s);
        // The first frame takes the offset at once; later ones approach it at a limited speed, so
        // a turning head does not make the goal jump.
        _currentStaticOffset = _isFirstFrame ? wanted : MoveTowards(_currentStaticOffset, wanted, config->staticOffsetSmoothingSpeed * s * dt);
    }
    target = target + _currentStaticOffset;
    // Height is set outright from the head, so a pitched or rolled head cannot tilt the goal up or
    // down.
    target.y = head->position().y + config->staticOffset.y;
    if (refresh) _previousTargetValue = target;
    _timeAccumulator += dt;
    const float t = _timeAccumulator;
    const float f = config->noiseFrequency;
    const float seed = config->noiseSeed;
    // The two samples lie far apart in the noise field, so x and z wander independently.
    const engine::Vector3 wanted{(engine::Mathf::PerlinNoise(t * f + seed, seed) - 0.5f) * config->offsetRadius * s, 0.0f,
                                 (engine::Mathf::PerlinNoise(t * f + seed + 100.0f, seed + 50.0f) - 0.5f) * config->offsetRadius * s};
    _currentOffset = MoveTowards(_currentOffset, wanted, config->movementSpeed * s * dt);
    target.x += _currentOffset.x;
    target.z += _currentOffset.z;
    _isFirstFrame = false;
}

void SnakeDroneRotationCalculator::SetCurrentTarget(Combat::IDamageable* value, engine::Object* owner) {
    currentTarget = value;
    _targetOwner = owner;
}

// The raw pointer cannot tell whether its object still exists, so the owner reference decides
// before anyone dereferences it. Both must describe the same object.
Combat::IDamageable* SnakeDroneRotationCalculator::Target() const {
    if (!currentTarget) return nullptr;
    return _targetOwner.IsAlive() ? currentTarget : nullptr;
}

// Turns from its own stored rotation and ignores the goal passed in. A dead or vanished target
// counts as none, which leads to the default rotation or to holding still.
void LookAtTargetCalculator::Calculate(engine::Quaternion&, engine::Quaternion& result) {
    const auto* config = Config();
    if (!config) return;
    engine::Transform* turret = Root();
    if (!_isInitialized && turret) {
        _currentRotation = turret->rotation();
        _isInitialized = true;
    }
    Combat::IDamageable* living = Target();
    if (living && living->IsDead()) living = nullptr;
    engine::GameObject* targetObject = living ? living->GetSceneObject() : nullptr;
    engine::Quaternion wanted;
    if (!targetObject) {
        if (!config->returnToDefaultWhenNoTarget) {
            result = _currentRotation;
            return;
        }
        wanted = engine::Quaternion::Euler(config->defaultRotation);
    } else {
        engine::Vector3 dir = targetObject->transform()->position() - (turret ? turret->position() : engine::Vector3::zero());
        // Added in world axes and before flattening, so its y has no effect when
        // constrainToHorizontalPlane is set.
        if (config->usePositionOffset) dir = dir + config->positionOffset;
        if (config->constrainToHorizontalPlane) dir.y = 0.0f;
        const float length = dir.Magnitude();
        dir = length <= 1e-5f ? engine::Vector3::zero() : dir / length;
        // No usable direction, for example a target straight above with the height flattened out;
        // LookRotation needs a non-zero vector, so the turret holds.
        if (dir.SqrMagnitude() < 0.001f) {
            result = _currentRotation;
            return;
        }
        wanted = engine::Quaternion::LookRotation(dir, engine::Vector3::up());
        // Multiplied on the right, so the offset turns about the part's own axes after aiming.
        if (config->useRotationOffset) wanted = wanted * engine::Quaternion::Euler(config->rotationOffset);
    }
    engine::Quaternion next = wanted;
    if (config->useSmoothing) {
        const float step = config->rotationSpeed * engine::Time::deltaTime();
        if (config->useSlerp) {
            next = engine::Quaternion::Slerp(_currentRotation, wanted, engine::Mathf::Clamp01(step));
        } else {
            // A quaternion and its negative are the same rotation, hence the absolute value; the
            // cap at 1 keeps rounding from making acos return NaN. Past 0.999999, about 0.16
            // degrees apart, the turn snaps to the end.
            const float dot = std::min(std::fabs(engine::Quaternion::Dot(_currentRotation, wanted)), 1.0f);
            const float angle = 2.0f * std::acos(dot) * 57.29578f;
            next = dot > 0.999999f || angle == 0.0f ? wanted : engine::Quaternion::RotateTowards(_currentRotation, wanted, step);
        }
    }
    _currentRotation = next;
    result = _currentRotation;
}

void LookAtTargetCalculator::Reset() {
    _currentRotation = engine::Quaternion::identity();
    _isInitialized = false;
}

void SnakeDronePositionCombiner::Initialize(const std::vector<Config*>& configs, engine::Transform* root, SnakeController* ownerSnake) {
    _root = root;
    // The base call has to come first, as the loop hands the root to the steps it builds.
    ValuesCombiner::Initialize(configs);
    for (Calculator* calculator : calculators) {
        if (auto* movement = dynamic_cast<SnakeDroneMovementCalculator*>(calculator)) {
            movement->SetRoot(root);
            movement->SetOwnerSnake(ownerSnake);
        }
    }
}

engine::Vector3 SnakeDronePositionCombiner::GetCombinedValue() {
    engine::Transform* root = _root.Get();
    if (!_isInitialized) {
        _lastResultValue = root ? root->position() : engine::Vector3::zero();
        _isInitialized = true;
    }
    // Without a root the goal falls back to the last result, so the drone is not drawn to the
    // world origin.
    engine::Vector3 goal = root ? root->position() : _lastResultValue;
    engine::Vector3 result = _lastResultValue;
    RunSteps(goal, result);
    _lastResultValue = result;
    return result;
}

void SnakeDroneRotationCombiner::Initialize(const std::vector<Config*>& configs, engine::Transform* root) {
    _root = root;
    ValuesCombiner::Initialize(configs);
    for (Calculator* calculator : calculators) {
        if (auto* rotation = dynamic_cast<SnakeDroneRotationCalculator*>(calculator)) rotation->SetRoot(root);
    }
}

// Reaches just the steps that exist now, so call it after Initialize. The cast finds the engine
// object behind the interface, which the steps use to notice its destruction; a null target clears
// both.
void SnakeDroneRotationCombiner::SetCurrentTarget(Combat::IDamageable* target) {
    _currentTarget = target;
    auto* owner = dynamic_cast<engine::Object*>(target);
    for (Calculator* calculator : calculators) {
        if (auto* rotation = dynamic_cast<SnakeDroneRotationCalculator*>(calculator)) rotation->SetCurrentTarget(target, owner);
    }
}

engine::Quaternion SnakeDroneRotationCombiner::GetCombinedValue() {
    engine::Transform* root = _root.Get();
    if (!_isInitialized) {
        // Seeding from the part's present rotation avoids a jump on the first frame.
        _lastResultValue = root ? root->rotation() : engine::Quaternion::identity();
        _isInitialized = true;
    }
    engine::Quaternion goal = root ? root->rotation() : engine::Quaternion::identity();
    engine::Quaternion result = _lastResultValue;
    RunSteps(goal, result);
    _lastResultValue = result;
    return result;
}

} // namespace game
