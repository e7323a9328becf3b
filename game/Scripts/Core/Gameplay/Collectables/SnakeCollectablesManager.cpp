#include "game/Scripts/Core/Gameplay/Collectables/SnakeCollectablesManager.h"

#include "game/Scripts/Core/Gameplay/Collectables/BaseCollectable.h"
#include "game/Scripts/Core/Gameplay/Collectables/SnakeCollectableProcessor.h"

#include "engine/core/GameObject.h"

namespace game {

void SnakeCollectablesManager::CollectProcessors(engine::GameObject* snakeObject) {
    _processors.clear();
    if (!snakeObject) return;
    _processors = snakeObject->GetComponentsInChildren<SnakeCollectableProcessor>(true);
}

void SnakeCollectablesManager::Process(BaseCollectable* collectable) const {
    if (!collectable) return;
    const CollectableType type = collectable->Type();
    for (SnakeCollectableProcessor* processor : _processors) {
        if (processor->Type() == type) processor->Process(collectable);
    }
}

} // namespace game
