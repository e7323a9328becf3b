#pragma once

namespace game {

class BaseLevelType;

// Which level type is played.
class IGetLevelType {
public:
    virtual ~IGetLevelType() = default;
    // The level type of the current level index; null (logged) when there is none.
    virtual BaseLevelType* GetCurrentLevelType() const = 0;
    // The entry at `levelIndex`; indices past the end wrap around. Null (logged) for an empty
    // list or a negative index.
    virtual BaseLevelType* GetLevelType(int levelIndex) const = 0;
};

} // namespace game
