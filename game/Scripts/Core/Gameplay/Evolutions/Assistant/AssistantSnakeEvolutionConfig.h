#pragma once

#include "game/Scripts/Core/Gameplay/Evolutions/EvolutionProduct.h"

#include "engine/assets/PrefabReference.h"
#include "engine/math/Vector3.h"

namespace game {

class SnakeSkinConfig;

// The assistant snake product ("Gameplay/Snake/Evolutions/AssistantSnakeEvolutionConfig"):
//   {"$type": "AssistantSnakeEvolutionConfig", "assistantSnakeTemplate": {"$prefab": "..."},
//    "spawnOffset": {"x": 3, "y": 0, "z": -2}, "skinConfig": {"$ref": "..."}, "middleBodyPartTemplate": {"$prefab": "..."}, ...}
class AssistantSnakeEvolutionConfig : public EvolutionProduct {
public:
    // The assistant snake object; it carries an AssistantSnakeController.
    engine::PrefabReference assistantSnakeTemplate;
    // Along the assistant head's own right, up and forward axes.
    engine::Vector3 spawnOffset;
    SnakeSkinConfig* skinConfig = nullptr;
    engine::PrefabReference middleBodyPartTemplate;

    SnakeEvolutionType EvolutionType() const override { return SnakeEvolutionType::AssistantSnake; }
    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
