#pragma once

#include "game/Components/GameLoop/LevelTypes/LevelSceneProperties.h"

namespace game {

// A kind of level; the level loop plays the ones that are condition level types.
class BaseLevelType : public engine::Asset {
public:
    LevelSceneProperties* levelSceneProperties = nullptr;

    void Deserialize(const engine::AssetReader& reader) override {
        engine::Asset::Deserialize(reader);
        reader.ReadRef("levelSceneProperties", levelSceneProperties);
    }
};

} // namespace game
