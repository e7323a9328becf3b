#pragma once

#include "game/Scripts/Core/Gameplay/Snake/PlayerType.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {
class Transform;
}

namespace game {

class SnakeBodyPart;

// One sample of the head's path: its ground position, its yaw (also kept as the turn about the
// vertical axis, so that the parts between samples blend turns without trigonometry) and how far
// it had travelled.
struct SnakeBodyPartWorldData {
    engine::Vector2 position;
    float yaw = 0.0f;
    float movedDistance = 0.0f;
    engine::Quaternion rotation;
};

// Records the path of a snake's head and lays the body parts along it, so that each part passes
// exactly where the parts ahead of it have been. A sample is recorded in a frame in which the
// head moved (and in the first frame), never while it stands still.
//
// The path and the parts' lengths are kept in contiguous arrays of the snake: a move works out
// each part's place from them and writes the part's transform once.
class SnakeBodyMovement {
public:
    static constexpr int DEFAULT_SPARE_PARTS = 5;
    static constexpr float FIRST_PART_OFFSET = -0.3f;
    // A part closer than this share of the way between two samples snaps to the older one.
    static constexpr float SNAP_SHARE = 0.2f;

    // Takes the head and its current position, keeps no spare path for a bot, empties the path.
    void Initialize(engine::Transform* head, PlayerType playerType, float spacing);
    // Records this frame's sample, prunes the path and places every part but the head.
    void Move(const std::vector<SnakeBodyPart*>& parts, float deltaTime);

    // The samples, oldest first.
    std::size_t SampleCount() const { return _samples.size() - _start; }
    const SnakeBodyPartWorldData& Sample(std::size_t index) const { return _samples[_start + index]; }
    float MovedDistance() const { return _movedDistance; }

    // The normalised linear blend at t of two turns about the vertical axis, the shorter way round.
    static engine::Quaternion BlendTurns(const engine::Quaternion& a, const engine::Quaternion& b, float t);
    // The rotation's angle about the vertical axis in [0, 360).
    static float YawOf(const engine::Transform& transform);

private:
    // Where a part goes this frame.
    struct Placement {
        float x = 0.0f;
        float z = 0.0f;
        engine::Quaternion rotation;
    };

    void StoreHeadMovementData();
    void CleanHeadMovementData(std::size_t partCount);
    // Works out the place of part `index` at path distance `targetDistance`; `ahead` is the part
    // ahead of it (already placed this frame), or null behind the head.
    Placement PlacePart(std::size_t index, const SnakeBodyPart* ahead, float targetDistance, std::size_t& pair);
    // The newest pair (a, a + 1) at or below `newest` whose older sample lies at or behind
    // `targetDistance`; false when every sample lies ahead of it.
    bool FindPair(float targetDistance, std::size_t newest, std::size_t& pair) const;
    // Every sample lies ahead: a sample made up straight behind the part ahead (or the head).
    Placement MakeUpSample(std::size_t index, const SnakeBodyPart* ahead, float targetDistance);
    void PushFront(const SnakeBodyPartWorldData& sample);

    // Samples live in [_start, size): pruning moves _start, and the front is compacted now and then.
    std::vector<SnakeBodyPartWorldData> _samples;
    // Per part of the body, by index: its length, read once per move.
    std::vector<float> _lengths;
    std::size_t _start = 0;
    float _movedDistance = 0.0f;
    engine::Vector3 _prevHeadPosition;
    engine::Transform* _head = nullptr;
    int _headDataCleanSparePartsAmount = DEFAULT_SPARE_PARTS;
    float _spacingPercentage = 1.0f;
};

} // namespace game
