#pragma once

#include "game/Scripts/Core/Gameplay/Evolutions/EvolutionProduct.h"

namespace game {

// The two-heads product ("Gameplay/Snake/Evolutions/TwoHeadsEvolutionConfig"); nothing of its own.
class TwoHeadsEvolutionConfig : public EvolutionProduct {
public:
    SnakeEvolutionType EvolutionType() const override { return SnakeEvolutionType::TwoHeads; }
};

} // namespace game
