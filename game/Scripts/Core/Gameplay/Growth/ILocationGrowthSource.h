#pragma once

namespace game {

// What growth reads from the current location: the boss's nutrition score (the top of a snake's
// scale progress and the 100 % mark of the body's evolution stages) and the location progress
// (the blend of the score-modifier curves). The location collection answers it in a level.
class ILocationGrowthSource {
public:
    virtual ~ILocationGrowthSource() = default;
    virtual int BossNutritionScore() const = 0;
    virtual float LocationProgress() const = 0;
};

} // namespace game
