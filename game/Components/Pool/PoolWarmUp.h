#pragma once

#include "game/Components/Pool/PoolComponent.h"

#include <vector>

namespace game {

// Hands out every waiting instance (inactive) and takes each back in the same order: the pool's
// book of instances in use then holds a spare entry for each, so that handing out one that was
// never used before allocates nothing during play. The queue keeps its order.
template <typename T>
void WarmUpPool(PoolComponent<T>& pool) {
    std::vector<T*> taken = pool.GetAvailableObjects();
    for (std::size_t i = 0; i < taken.size(); ++i) taken[i] = pool.Get(false);
    for (T* instance : taken) pool.ReturnToPool(instance);
}

} // namespace game
