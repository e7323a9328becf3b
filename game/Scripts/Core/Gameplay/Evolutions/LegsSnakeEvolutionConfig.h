#pragma once

#include "game/Scripts/Core/Gameplay/Evolutions/EvolutionProduct.h"

namespace game {

// The legs product ("Gameplay/Snake/Evolutions/LegsSnakeEvolutionConfig"). Field "legsFrequency":
// legs on every legsFrequency-th body part, the head's index 0 included (0 until set: only index 0).
class LegsSnakeEvolutionConfig : public EvolutionProduct {
public:
    int legsFrequency = 0;

    void Deserialize(const engine::AssetReader& reader) override;
    SnakeEvolutionType EvolutionType() const override { return SnakeEvolutionType::Legs; }
};

} // namespace game
