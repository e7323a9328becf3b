#pragma once

#include "game/Modules/LevelModule/MainScenesEnum.h"

#include "engine/assets/Asset.h"
#include "engine/assets/AssetReader.h"

namespace game {

// The scene a level type plays in (kept for the level types; nothing reads it yet).
//   {"$type": "LevelSceneProperties", "MainScene": 2}
class LevelSceneProperties : public engine::Asset {
public:
    MainScenesEnum MainScene = MainScenesEnum::GameScene;

    void Deserialize(const engine::AssetReader& reader) override {
        engine::Asset::Deserialize(reader);
        reader.Read("MainScene", MainScene);
    }
};

} // namespace game
