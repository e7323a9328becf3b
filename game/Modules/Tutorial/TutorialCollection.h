#pragma once

#include "game/Modules/Tutorial/Tutorial.h"

#include "engine/assets/Asset.h"
#include "engine/assets/AssetReader.h"

#include <vector>

namespace game {

// The tutorials one manager plays, as data: stages, pointer steps (targets by TutorialTarget id)
// and popups.   {"$type": "TutorialCollection", "Tutorials": [{"Id": "...", "Stages": [...]}]}
class TutorialCollection : public engine::Asset {
public:
    std::vector<Tutorial> Tutorials;

    void Deserialize(const engine::AssetReader& reader) override { reader.Read("Tutorials", Tutorials); }
};

} // namespace game
