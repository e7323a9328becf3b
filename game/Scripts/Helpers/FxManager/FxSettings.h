#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/PrefabReference.h"

#include <vector>

namespace engine {
class AssetReader;
}

namespace game {

// One effect of FxSettings: the template to copy and how many copies to make at start.
struct FxData {
    engine::PrefabReference template_;
    int pooledByDefaultCount = 0;

    // Reads {"template": {"$prefab": "Fx/EatingVFX"}, "pooledByDefaultCount": 5}.
    void Deserialize(const engine::AssetReader& reader);
};

// The effects FXManager knows: entry i describes the FxEnum member of value i + 1.
//   {"$type": "FxSettings", "fxDatas": [{"template": {"$prefab": "Fx/EatingVFX"}, "pooledByDefaultCount": 10}, ...]}
class FxSettings : public engine::Asset {
public:
    static constexpr const char* DefaultPath = "Fx/FxSettings";

    std::vector<FxData> fxDatas;

    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
