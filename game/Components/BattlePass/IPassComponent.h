#pragma once

namespace game {

// The battle pass as the level's end sees it.
class IPassComponent {
public:
    virtual ~IPassComponent() = default;
    // True when the points required by the last tier are at most the player's pass points.
    virtual bool IsBattlePassCompleted() const = 0;
};

} // namespace game
