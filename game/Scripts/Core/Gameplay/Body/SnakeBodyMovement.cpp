#include "game/Scripts/Core/Gameplay/Body/SnakeBodyMovement.h"

#include "game/Scripts/Core/Gameplay/Body/SnakeBodyPart.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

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
    _start = 0;
    _movedDistance = 0.0f;
}

float SnakeBodyMovement::YawOf(const engine::Transform& transform) { return NormalizeYaw(transform.eulerAngles().y); }

engine::Quaternion SnakeBodyMovement::BlendTurns(const engine::Quaternion& a, const engine::Quaternion& b, float t) {
    // Both turn about the vertical axis, so only y and w are not zero; b and -b are the same turn,
    // and the one nearer a is the shorter way round.
    const float sign = a.y * b.y + a.w * b.w < 0.0f ? -1.0f : 1.0f;
    const float y = a.y + (b.y * sign - a.y) * t;
    const float w = a.w + (b.w * sign - a.w) * t;
    const float length = std::sqrt(y * y + w * w);
    if (length < MOVE_EPSILON) return a;
    return {0.0f, y / length, 0.0f, w / length};
}

void SnakeBodyMovement::Move(const std::vector<SnakeBodyPart*>& parts, float) {
    if (!_head) return;
    StoreHeadMovementData();
    const std::size_t count = parts.size();
    if (count < 2) return;
    _lengths.resize(count);
    for (std::size_t i = 0; i < count; ++i) _lengths[i] = parts[i]->Length();
    CleanHeadMovementData(count);
    float offset = FIRST_PART_OFFSET;
    std::size_t pair = SampleCount() >= 2 ? SampleCount() - 2 : 0;
    for (std::size_t i = 1; i < count; ++i) {
        const Placement place = PlacePart(i, i >= 2 ? parts[i - 1] : nullptr, _movedDistance + offset, pair);
        parts[i]->PlaceOnPath({place.x, 0.0f, place.z}, place.rotation);
        offset -= _lengths[i] * _spacingPercentage;
    }
}

void SnakeBodyMovement::StoreHeadMovementData() {
    const engine::Vector3 position = _head->position();
    const float step = engine::Vector3::Distance(position, _prevHeadPosition);
    // A head that stands still adds nothing; the path keeps the length of the body.
    if (step <= MOVE_EPSILON && SampleCount() > 0) return;
    _movedDistance += step;
    _prevHeadPosition = position;
    const float yaw = YawOf(*_head);
    _samples.push_back({{position.x, position.z}, yaw, _movedDistance, engine::Quaternion::AngleAxis(yaw, engine::Vector3::up())});
}

void SnakeBodyMovement::CleanHeadMovementData(std::size_t partCount) {
    float total = 0.0f;
    for (std::size_t i = 0; i < partCount; ++i) total += _lengths[i];
    const float keep = _movedDistance - total - _lengths[1] * static_cast<float>(_headDataCleanSparePartsAmount);
    while (_start < _samples.size() && _samples[_start].movedDistance < keep) ++_start;
    // Samples are in distance order, so the removed ones are a prefix; compact it now and then.
    if (_start > 64 && _start * 2 > _samples.size()) {
        _samples.erase(_samples.begin(), _samples.begin() + static_cast<std::ptrdiff_t>(_start));
        _start = 0;
    }
}

void SnakeBodyMovement::PushFront(const SnakeBodyPartWorldData& sample) {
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
    const SnakeBodyPartWorldData* samples = _samples.data() + _start;
    const float oldest = samples[0].movedDistance;
    if (oldest > targetDistance) return false;
    std::size_t a = std::min(newest, count - 2);
    const float newestDistance = samples[a].movedDistance;
    if (newestDistance > targetDistance) {
        // oldest <= target < newest, so the span is above zero and the answer lies below a.
        const float guess = (targetDistance - oldest) / (newestDistance - oldest) * static_cast<float>(a);
        std::size_t g = guess > 0.0f ? std::min(static_cast<std::size_t>(guess), a - 1) : 0;
        if (samples[g].movedDistance <= targetDistance) {
            while (g + 1 < a && samples[g + 1].movedDistance <= targetDistance) ++g;
        } else {
            while (samples[g].movedDistance > targetDistance) --g;
        }
        a = g;
    }
    pair = a;
    return true;
}

SnakeBodyMovement::Placement SnakeBodyMovement::PlacePart(std::size_t index, const SnakeBodyPart* ahead, float targetDistance, std::size_t& pair) {
    std::size_t a = 0;
    if (!FindPair(targetDistance, pair, a)) {
        pair = 0; // the next part starts at the pair (made-up sample, next one)
        return MakeUpSample(index, ahead, targetDistance);
    }
    pair = a;
    const SnakeBodyPartWorldData& sa = _samples[_start + a];
    const SnakeBodyPartWorldData& sb = _samples[_start + a + 1];
    Placement place{sa.position.x, sa.position.y, sa.rotation};
    if (sb.movedDistance != sa.movedDistance) {
        float t = (targetDistance - sa.movedDistance) / (sb.movedDistance - sa.movedDistance);
        if (t > 1.0f) t = 1.0f;
        if (t >= SNAP_SHARE) {
            const engine::Vector2 position = sa.position + (sb.position - sa.position) * t;
            place = {position.x, position.y, BlendTurns(sa.rotation, sb.rotation, t)};
        }
    }
    return place;
}

SnakeBodyMovement::Placement SnakeBodyMovement::MakeUpSample(std::size_t index, const SnakeBodyPart* ahead, float targetDistance) {
    const engine::Transform* reference = ahead ? ahead->transform() : _head;
    const float back = _lengths[index] * _spacingPercentage;
    const engine::Vector3 position = reference->position() - reference->forward() * back;
    const float yaw = YawOf(*reference);
    const SnakeBodyPartWorldData sample{{position.x, position.z}, yaw, targetDistance - back, engine::Quaternion::AngleAxis(yaw, engine::Vector3::up())};
    PushFront(sample);
    return {sample.position.x, sample.position.y, sample.rotation};
}

} // namespace game
