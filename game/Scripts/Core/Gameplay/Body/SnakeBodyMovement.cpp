#include "game/Scripts/Core/Gameplay/Body/SnakeBodyMovement.h"

#include "game/Scripts/Core/Gameplay/Body/SnakeBodyPart.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float MOVE_EPSILON = 1e-6f;
constexpr std::size_t SAMPLE_RESERVE = 512;
constexpr std::size_t PART_RESERVE = 64;

float NormalizeYaw(float yaw) {
    float wrapped = std::fmod(yaw, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    if (wrapped >= 360.0f) wrapped -= 360.0f;
    return wrapped;
}

// A rotation about the vertical axis as the y and w of its quaternion.
struct Turn {
    float y = 0.0f;
    float w = 1.0f;
};

Turn TurnOf(float yaw) {
    const engine::Quaternion rotation = engine::Quaternion::AngleAxis(yaw, engine::Vector3::up());
    return {rotation.y, rotation.w};
}

float YawOfTurn(const Turn& turn) { return NormalizeYaw(2.0f * std::atan2(turn.y, turn.w) * engine::Mathf::RAD_TO_DEG); }

// The normalised linear blend of two turns, the shorter way round, signed as a turn made from an
// angle in [0, 360) is (y not below zero).
Turn BlendTurns(const Turn& a, Turn b, float t) {
    if (a.y * b.y + a.w * b.w < 0.0f) b = {-b.y, -b.w};
    Turn blend{a.y + (b.y - a.y) * t, a.w + (b.w - a.w) * t};
    const float length = std::sqrt(blend.y * blend.y + blend.w * blend.w);
    if (length > 0.0f) blend = {blend.y / length, blend.w / length};
    if (blend.y < 0.0f || (blend.y == 0.0f && blend.w < 0.0f)) blend = {-blend.y, -blend.w};
    return blend;
}

} // namespace

void SnakeBodyMovement::Initialize(engine::Transform* head, PlayerType playerType, float spacing) {
    _head = head;
    _prevHeadPosition = head ? head->position() : engine::Vector3::zero();
    _headDataCleanSparePartsAmount = playerType == PlayerType::Bot ? 0 : DEFAULT_SPARE_PARTS;
    _spacingPercentage = spacing;
    _samples.clear();
    // Room for the path of a long body, so that a pooled snake's first frames grow no list.
    _samples.reserve(SAMPLE_RESERVE);
    _lengths.reserve(PART_RESERVE);
    _placements.reserve(PART_RESERVE);
    _start = 0;
    _movedDistance = 0.0f;
}

float SnakeBodyMovement::YawOf(const engine::Transform& transform) { return NormalizeYaw(transform.eulerAngles().y); }

float SnakeBodyMovement::BlendYaw(float yawA, float yawB, float t) { return YawOfTurn(BlendTurns(TurnOf(yawA), TurnOf(yawB), t)); }

SnakeBodyMovement::PathSample SnakeBodyMovement::MakeSample(float x, float z, float yaw, float movedDistance) {
    const Turn turn = TurnOf(yaw);
    return {{{x, z}, yaw, movedDistance}, turn.y, turn.w};
}

void SnakeBodyMovement::Move(const std::vector<SnakeBodyPart*>& parts, float) {
    if (!_head) return;
    StoreHeadMovementData();
    const std::size_t count = parts.size();
    if (count < 2) return;
    _lengths.resize(count);
    _placements.resize(count);
    for (std::size_t i = 0; i < count; ++i) _lengths[i] = parts[i]->Length();
    CleanHeadMovementData(count);
    float offset = FIRST_PART_OFFSET;
    std::size_t pair = SampleCount() >= 2 ? SampleCount() - 2 : 0;
    for (std::size_t i = 1; i < count; ++i) {
        PlacePart(i, _movedDistance + offset, pair);
        offset -= _lengths[i] * _spacingPercentage;
    }
    for (std::size_t i = 1; i < count; ++i) {
        const Placement& place = _placements[i];
        parts[i]->PlaceOnPath({place.x, 0.0f, place.z}, {0.0f, place.turnY, 0.0f, place.turnW});
    }
}

void SnakeBodyMovement::StoreHeadMovementData() {
    const engine::Vector3 position = _head->position();
    const float step = engine::Vector3::Distance(position, _prevHeadPosition);
    // A head that stands still adds nothing; the path keeps the length of the body.
    if (step <= MOVE_EPSILON && SampleCount() > 0) return;
    _movedDistance += step;
    _prevHeadPosition = position;
    _samples.push_back(MakeSample(position.x, position.z, YawOf(*_head), _movedDistance));
}

void SnakeBodyMovement::CleanHeadMovementData(std::size_t partCount) {
    float total = 0.0f;
    for (std::size_t i = 0; i < partCount; ++i) total += _lengths[i];
    const float keep = _movedDistance - total - _lengths[1] * static_cast<float>(_headDataCleanSparePartsAmount);
    while (_start < _samples.size() && _samples[_start].data.movedDistance < keep) ++_start;
    // Samples are in distance order, so the removed ones are a prefix; compact it now and then.
    if (_start > 64 && _start * 2 > _samples.size()) {
        _samples.erase(_samples.begin(), _samples.begin() + static_cast<std::ptrdiff_t>(_start));
        _start = 0;
    }
}

void SnakeBodyMovement::PushFront(const PathSample& sample) {
    if (_start > 0) {
        _samples[--_start] = sample;
        return;
    }
    _samples.insert(_samples.begin(), sample);
}

// Distances never fall along the path, so the newest qualifying pair is the last sample at or
// behind the target. Targets shrink along the body, so each part looks at or below the pair of
// the part ahead; the samples are about evenly spaced, so a guess from the distances lands next
// to the answer and a short walk ends the search.
bool SnakeBodyMovement::FindPair(float targetDistance, std::size_t newest, std::size_t& pair) const {
    const std::size_t count = SampleCount();
    if (count < 2) return false;
    const PathSample* samples = _samples.data() + _start;
    const float oldest = samples[0].data.movedDistance;
    if (oldest > targetDistance) return false;
    std::size_t a = std::min(newest, count - 2);
    const float newestDistance = samples[a].data.movedDistance;
    if (newestDistance > targetDistance) {
        // oldest <= target < newest, so the span is above zero and the answer lies below a.
        const float guess = (targetDistance - oldest) / (newestDistance - oldest) * static_cast<float>(a);
        std::size_t g = guess > 0.0f ? std::min(static_cast<std::size_t>(guess), a - 1) : 0;
        if (samples[g].data.movedDistance <= targetDistance) {
            while (g + 1 < a && samples[g + 1].data.movedDistance <= targetDistance) ++g;
        } else {
            while (samples[g].data.movedDistance > targetDistance) --g;
        }
        a = g;
    }
    pair = a;
    return true;
}

void SnakeBodyMovement::PlacePart(std::size_t index, float targetDistance, std::size_t& pair) {
    std::size_t a = 0;
    if (!FindPair(targetDistance, pair, a)) {
        _placements[index] = MakeUpSample(index, targetDistance);
        pair = 0; // the next part starts at the pair (made-up sample, next one)
        return;
    }
    pair = a;
    const PathSample& sa = _samples[_start + a];
    const PathSample& sb = _samples[_start + a + 1];
    Placement place{sa.data.position.x, sa.data.position.y, sa.turnY, sa.turnW};
    if (sb.data.movedDistance != sa.data.movedDistance) {
        float t = (targetDistance - sa.data.movedDistance) / (sb.data.movedDistance - sa.data.movedDistance);
        if (t > 1.0f) t = 1.0f;
        if (t >= SNAP_SHARE) {
            const engine::Vector2 position = sa.data.position + (sb.data.position - sa.data.position) * t;
            const Turn turn = BlendTurns({sa.turnY, sa.turnW}, {sb.turnY, sb.turnW}, t);
            place = {position.x, position.y, turn.y, turn.w};
        }
    }
    _placements[index] = place;
}

SnakeBodyMovement::Placement SnakeBodyMovement::MakeUpSample(std::size_t index, float targetDistance) {
    const float back = _lengths[index] * _spacingPercentage;
    engine::Vector3 position;
    engine::Vector3 forward;
    float yaw = 0.0f;
    Turn turn;
    if (index >= 2) {
        // The part ahead was placed just now: its place is its pose.
        const Placement& ahead = _placements[index - 1];
        turn = {ahead.turnY, ahead.turnW};
        position = {ahead.x, 0.0f, ahead.z};
        forward = engine::Quaternion{0.0f, turn.y, 0.0f, turn.w} * engine::Vector3::forward();
        yaw = YawOfTurn(turn);
    } else {
        position = _head->position();
        forward = _head->forward();
        yaw = YawOf(*_head);
        turn = TurnOf(yaw);
    }
    const engine::Vector3 behind = position - forward * back;
    PathSample sample{{{behind.x, behind.z}, yaw, targetDistance - back}, turn.y, turn.w};
    PushFront(sample);
    return {behind.x, behind.z, turn.y, turn.w};
}

} // namespace game
