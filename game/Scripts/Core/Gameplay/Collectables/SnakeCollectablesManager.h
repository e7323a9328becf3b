#pragma once

#include "game/Scripts/Core/Gameplay/Collectables/CollectableType.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class BaseCollectable;
class SnakeCollectableProcessor;

// Hands a swallowed collectable to the snake's processor of its kind. Made once per snake.
class SnakeCollectablesManager {
public:
    // Collects the processors on the snake object and its children (inactive ones too), in order.
    void CollectProcessors(engine::GameObject* snakeObject);
    // Gives the collectable to the first processor of its kind; with none, logs
    // "No processor found for collectable type: <kind>". Nothing for null.
    void Process(BaseCollectable* collectable) const;
    // The first processor of that kind, or null.
    SnakeCollectableProcessor* GetProcessor(CollectableType type) const;
    std::size_t ProcessorCount() const { return _processors.size(); }

private:
    std::vector<SnakeCollectableProcessor*> _processors;
};

} // namespace game
