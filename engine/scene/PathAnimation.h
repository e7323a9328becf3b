#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

// Moves its object along a closed path of local waypoints (relative to its parent) at a constant
// speed in units per second of scaled time, turned to face along the path. It starts paused unless
// playOnAwake is set; Play and Pause keep the distance travelled, so a paused object stays where it
// stopped. A path with fewer than two distinct waypoints keeps the object at its first waypoint.
class PathAnimation : public Component {
public:
    std::vector<Vector3> waypoints;
    float speed = 2.0f;
    // Where along the path (in units) the object starts; lets several objects share one path.
    float startDistance = 0.0f;
    bool faceDirection = true;
    bool playOnAwake = false;

    void Play() { _playing = true; }
    void Pause() { _playing = false; }
    bool IsPlaying() const { return _playing; }
    // Distance travelled along the path, wrapped to its length.
    float Distance() const { return _distance; }
    // Places the object at `distance` along the path (wrapped).
    void SetDistance(float distance);
    // Total length of the closed path.
    float PathLength() const;
    // The local point at `distance` along the path (wrapped); the first waypoint for a degenerate path.
    Vector3 PointAt(float distance) const;

protected:
    void Awake() override;
    void Update() override;

private:
    void Apply();

    bool _playing = false;
    float _distance = 0.0f;
};

} // namespace engine
