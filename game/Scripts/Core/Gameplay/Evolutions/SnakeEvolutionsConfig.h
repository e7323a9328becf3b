#pragma once

#include "engine/assets/Asset.h"

#include <vector>

namespace game {

class EvolutionProduct;

// The evolution products a snake template lists, in the order they are switched on:
//   {"$type": "SnakeEvolutionsConfig", "evolutionConfigs": [{"$ref": "..."}, ...]}
class SnakeEvolutionsConfig : public engine::Asset {
public:
    std::vector<EvolutionProduct*> evolutionConfigs;

    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
