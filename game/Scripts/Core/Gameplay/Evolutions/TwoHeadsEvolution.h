#pragma once

#include "game/Scripts/Core/Gameplay/Evolutions/SnakeEvolution.h"

namespace game {

class TwoHeadsEvolutionConfig;

// Switches the snake's head to its two-heads variant. Switching the evolution off keeps the
// variant on the head.
class TwoHeadsEvolution : public SnakeEvolution {
public:
    // Active, and the head shows its two-heads variant (nothing without a head).
    void Activate() override;

protected:
    // Keeps the product; throws std::invalid_argument
    // ("TwoHeadsEvolution: config is not TwoHeadsEvolutionConfig") for any other kind.
    void OnInitialized() override;

private:
    TwoHeadsEvolutionConfig* _config = nullptr;
};

} // namespace game
