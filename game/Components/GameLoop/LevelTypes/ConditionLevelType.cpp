/*
 * Loads a level type's two condition lists and reports their empty entries. The check removes
 * nothing: null entries stay in the lists, so code that walks them has to skip them itself.
 */
#include "game/Components/GameLoop/LevelTypes/ConditionLevelType.h"

#include "game/Components/GameLoop/Conditions/LevelTypeCondition.h"

#include "engine/log/Log.h"

namespace game {

void ConditionLevelType::Construct() const {
    for (const LevelTypeCondition* condition : winConditions) {
        if (!condition) engine::Log::Error("Win condition is null in {0}", name());
    }
    for (const LevelTypeCondition* condition : loseConditions) {
        if (!condition) engine::Log::Error("Lose condition is null in {0}", name());
    }
}

void ConditionLevelType::Deserialize(const engine::AssetReader& reader) {
    BaseLevelType::Deserialize(reader);
    reader.Read("winConditions", winConditions);
    reader.Read("loseConditions", loseConditions);
}

} // namespace game
