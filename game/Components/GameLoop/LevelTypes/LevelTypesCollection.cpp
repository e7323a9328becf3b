/*
 * Chooses the level type to play from a list, by an index that may run past its end. The current
 * level is the same lookup with the index taken from a shared variable.
 */
#include "game/Components/GameLoop/LevelTypes/LevelTypesCollection.h"

#include "game/Components/GameLoop/LevelTypes/BaseLevelType.h"

#include "engine/assets/AssetReader.h"
#include "engine/log/Log.h"
#include "engine/signals/Variable.h"

namespace game {

BaseLevelType* LevelTypesCollection::GetCurrentLevelType() const { return GetLevelType(CurrentLevelIndex ? CurrentLevelIndex->Value() : 0); }

BaseLevelType* LevelTypesCollection::GetLevelType(int levelIndex) const {
    if (Levels.empty() || levelIndex < 0) {
        engine::Log::Error("[LevelTypesCollection] No level type for index {0} in {1} ({2} listed)", levelIndex, name(), Levels.size());
        return nullptr;
    }
    // With 3 levels, index 4 gives 4 % 3 = 1, the second entry. The cast needs the negative check
    // above, as a negative index would turn into a huge one.
    return Levels[static_cast<std::size_t>(levelIndex) % Levels.size()];
}

void LevelTypesCollection::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("Levels", Levels);
    reader.ReadRef("CurrentLevelIndex", CurrentLevelIndex);
}

} // namespace game
