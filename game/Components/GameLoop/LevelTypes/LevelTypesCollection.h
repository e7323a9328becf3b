#pragma once

#include "game/Components/GameLoop/LevelTypes/IGetLevelType.h"

#include "engine/assets/Asset.h"

#include <vector>

namespace engine {
class IntVariable;
}

namespace game {

// The level types in play order and the variable holding the current level index.
//   {"$type": "LevelTypesCollection", "Levels": [{"$ref": "..."}], "CurrentLevelIndex": {"$ref": "Variables/CurrentLevelIndex"}}
class LevelTypesCollection : public engine::Asset, public IGetLevelType {
public:
    std::vector<BaseLevelType*> Levels;
    engine::IntVariable* CurrentLevelIndex = nullptr;

    // GetLevelType of the index variable's value (index 0 without the variable).
    BaseLevelType* GetCurrentLevelType() const override;
    BaseLevelType* GetLevelType(int levelIndex) const override;
    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
