#include "game/Scripts/Core/Gameplay/Body/SnakeBodyMovement.h"

#include "game/Scripts/Core/Gameplay/Body/SnakeBodyPart.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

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

float SnakeBodyMovement::BlendYaw(float yawA, float yawB, float t) {
    // The normalised blend of two turns about one axis, worked out on the angles: from a, the
    // blend of the half-angle turns (the shorter way round) points at atan2(t sin h, 1 - t + t cos h)
    // for the half difference h, and the whole turn is twice that.
    float difference = std::fmod(yawB - yawA, 360.0f);
    if (difference > 180.0f) difference -= 360.0f;
    else if (difference < -180.0f) difference += 360.0f;
    const float half = difference * 0.5f * engine::Mathf::DEG_TO_RAD;
    const float turn = 2.0f * std::atan2(t * std::sin(half), 1.0f - t + t * std::cos(half));
    return NormalizeYaw(yawA + turn * engine::Mathf::RAD_TO_DEG);
}

void SnakeBodyMovement::Move(const std::vector<SnakeBodyPart*>& parts, float) {
    if (!_head) return;
    StoreHeadMovementData();
    if (parts.size() < 2) return;
    _lengths.resize(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) _lengths[i] = parts[i]->Length();
    CleanHeadMovementData(parts.size());
    float offset = FIRST_PART_OFFSET;
    std::size_t searchFrom = SampleCount();
    for (std::size_t i = 1; i < parts.size(); ++i) {
        MoveBodyPart(parts[i], _lengths[i], i >= 2 ? parts[i - 1] : nullptr, _movedDistance + offset, searchFrom);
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
    _samples.push_back({{position.x, position.z}, YawOf(*_head), _movedDistance});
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

void SnakeBodyMovement::MoveBodyPart(SnakeBodyPart* part, float length, const SnakeBodyPart* ahead, float targetDistance, std::size_t& searchFrom) {
    SnakeBodyPartWorldData result;
    bool found = false;
    const std::size_t count = SampleCount();
    if (count >= 2) {
        // Distances grow along the path and targets shrink along the body, so the search goes on
        // from where the part ahead found its pair (the newest qualifying pair, as from the top).
        std::size_t j = std::min(searchFrom, count - 1);
        while (j > 0) {
            const std::size_t a = j - 1;
            const SnakeBodyPartWorldData& sa = Sample(a);
            if (sa.movedDistance <= targetDistance) {
                const SnakeBodyPartWorldData& sb = Sample(a + 1);
                result = sa;
                if (sb.movedDistance != sa.movedDistance) {
                    float t = (targetDistance - sa.movedDistance) / (sb.movedDistance - sa.movedDistance);
                    if (t > 1.0f) t = 1.0f;
                    if (t >= SNAP_SHARE) {
                        result.position = sa.position + (sb.position - sa.position) * t;
                        result.yaw = BlendYaw(sa.yaw, sb.yaw, t);
                    }
                }
                found = true;
                searchFrom = j;
                break;
            }
            --j;
        }
        if (!found) searchFrom = 0;
    }
    if (!found) {
        // Every sample lies ahead: make one up straight behind the part ahead (or the head).
        const engine::Transform* reference = ahead ? ahead->transform() : _head;
        const float back = length * _spacingPercentage;
        const engine::Vector3 position = reference->position() - reference->forward() * back;
        result.position = {position.x, position.z};
        result.yaw = YawOf(*reference);
        result.movedDistance = targetDistance - back;
        PushFront(result);
        searchFrom = 1; // the next part starts at the pair (made-up sample, next one)
    }
    part->PlaceOnPath({result.position.x, 0.0f, result.position.y}, engine::Quaternion::AngleAxis(result.yaw, engine::Vector3::up()));
}

} // namespace game
