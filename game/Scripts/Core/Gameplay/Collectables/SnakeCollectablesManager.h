#pragma once

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class BaseCollectable;
class SnakeCollectableProcessor;

// Hands a swallowed collectable to the snake's processors of its kind. Made once per snake.
class SnakeCollectablesManager {
public:
    // Collects the processors on the snake object and its children (inactive ones too), in order.
    void CollectProcessors(engine::GameObject* snakeObject);
    // Gives the collectable to every processor of its kind; nothing for null.
    void Process(BaseCollectable* collectable) const;
    std::size_t ProcessorCount() const { return _processors.size(); }

private:
    std::vector<SnakeCollectableProcessor*> _processors;
};

} // namespace game
