#pragma once

#include "game/Components/GameLoop/LevelTypes/BaseLevelType.h"

#include <vector>

namespace game {

class LevelTypeCondition;

// A level that ends when one of its win or lose conditions is met.
//   {"$type": "ConditionLevelType", "winConditions": [{"$ref": "..."}], "loseConditions": [...]}
// An empty (null) entry is reported by Construct and skipped by the level loop.
class ConditionLevelType : public BaseLevelType {
public:
    std::vector<LevelTypeCondition*> winConditions;
    std::vector<LevelTypeCondition*> loseConditions;

    // Logs "Win condition is null in <name>" / "Lose condition is null in <name>" once per empty entry.
    void Construct() const;
    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
