/*
 * Turns a distance along a closed loop of waypoints into a local position and facing. Update
 * advances the distance, SetDistance wraps it into the loop and Apply writes the transform. The
 * length is recomputed on each call, so edited waypoints take effect at once.
 */
#include "engine/scene/PathAnimation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

#include <cmath>

namespace engine {

namespace {

constexpr float MIN_SEGMENT = 1e-5f;

} // namespace

void PathAnimation::Awake() {
    _playing = playOnAwake;
    SetDistance(startDistance);
}

void PathAnimation::Update() {
    if (!_playing) return;
    SetDistance(_distance + speed * Time::deltaTime());
}

float PathAnimation::PathLength() const {
    float length = 0.0f;
    // The modulo adds the closing segment from the last waypoint back to the first.
    for (std::size_t i = 0; i < waypoints.size(); ++i) length += Vector3::Distance(waypoints[i], waypoints[(i + 1) % waypoints.size()]);
    return length;
}

void PathAnimation::SetDistance(float distance) {
    const float length = PathLength();
    // The second fmod handles negative input: -1 on a path of 10 gives -1, then 9.
    _distance = length > MIN_SEGMENT ? std::fmod(std::fmod(distance, length) + length, length) : 0.0f;
    Apply();
}

Vector3 PathAnimation::PointAt(float distance) const {
    if (waypoints.empty()) return Vector3::zero();
    const float length = PathLength();
    if (length <= MIN_SEGMENT) return waypoints.front();
    float left = std::fmod(std::fmod(distance, length) + length, length);
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        const Vector3& from = waypoints[i];
        const Vector3& to = waypoints[(i + 1) % waypoints.size()];
        const float segment = Vector3::Distance(from, to);
        // Skipping tiny segments avoids dividing by zero between coinciding waypoints.
        if (left <= segment && segment > MIN_SEGMENT) return Vector3::LerpUnclamped(from, to, left / segment);
        left -= segment;
    }
    // Reached when rounding leaves a remainder past the last segment, where the loop closes.
    return waypoints.front();
}

void PathAnimation::Apply() {
    if (waypoints.empty()) return;
    const Vector3 point = PointAt(_distance);
    transform()->SetLocalPosition(point);
    if (!faceDirection) return;
    const Vector3 ahead = PointAt(_distance + 0.05f) - point;
    if (ahead.Magnitude() > MIN_SEGMENT) transform()->SetLocalRotation(Quaternion::LookRotation(ahead));
}

} // namespace engine
