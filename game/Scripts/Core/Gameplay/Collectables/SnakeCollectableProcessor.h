#pragma once

#include "game/Scripts/Core/Gameplay/Collectables/CollectableType.h"

#include "engine/core/Component.h"

namespace game {

class BaseCollectable;

// A snake component that credits one kind of swallowed collectable (food, currency, boosters).
class SnakeCollectableProcessor : public engine::Component {
public:
    // The kind this processor handles.
    virtual CollectableType Type() const = 0;
    // Credits a swallowed collectable of that kind; anything else is ignored.
    virtual void Process(BaseCollectable* collectable) = 0;
};

} // namespace game
