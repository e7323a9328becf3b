#pragma once

#include "game/Scripts/Core/Gameplay/Evolutions/SnakeEvolution.h"

#include <cstdint>

namespace game {

class LegsSnakeEvolutionConfig;

// Legs on every legsFrequency-th part of the snake's body (the head's index 0 counts), laid out
// again after every growth batch while the evolution is on. A bite does not re-run the layout.
class LegsSnakeEvolution : public SnakeEvolution {
public:
    // Active; the legs are laid out now and after every batch of new parts.
    void Activate() override;
    // Inactive; every part's legs off; growth no longer lays them out.
    void Deactivate() override;
    // Part i gets legs when i mod legsFrequency is 0 (a frequency of 0: only index 0;
    // without a config: none). The count of new parts plays no part.
    void UpdateLegs(int count);

    LegsSnakeEvolutionConfig* LegsConfig() const { return _config; }

protected:
    // Keeps the product when it is a LegsSnakeEvolutionConfig; otherwise logs
    // "[LegsSnakeEvolution] Invalid config type: <type>" and stays without one (no legs).
    void OnInitialized() override;
    void Release() override;

private:
    void Unsubscribe();

    LegsSnakeEvolutionConfig* _config = nullptr;
    std::uint64_t _partsAddedToken = 0;
};

} // namespace game
