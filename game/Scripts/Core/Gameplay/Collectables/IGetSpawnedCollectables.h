#pragma once

#include <vector>

namespace game {

class BaseCollectable;

// The pickups of one spawner that are in play.
class IGetSpawnedCollectables {
public:
    virtual ~IGetSpawnedCollectables() = default;
    // The pickups handed out and not collected yet, in hand-out order; valid until the next
    // spawn or collection.
    virtual const std::vector<BaseCollectable*>& GetSpawnedCollectables() const = 0;
};

} // namespace game
