/*
 * Routes a swallowed collectable by its type to a processor found on the snake. CollectProcessors
 * has to run first, and again when processors are added or removed, because lookups use the stored
 * list of plain pointers.
 */
#include "game/Scripts/Core/Gameplay/Collectables/SnakeCollectablesManager.h"

#include "game/Scripts/Core/Gameplay/Collectables/BaseCollectable.h"
#include "game/Scripts/Core/Gameplay/Collectables/SnakeCollectableProcessor.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace game {

void SnakeCollectablesManager::CollectProcessors(engine::GameObject* snakeObject) {
    // Cleared before the null check, so a null snake leaves no processors of an earlier one.
    _processors.clear();
    if (!snakeObject) return;
    _processors = snakeObject->GetComponentsInChildren<SnakeCollectableProcessor>(true);
}

SnakeCollectableProcessor* SnakeCollectablesManager::GetProcessor(CollectableType type) const {
    for (SnakeCollectableProcessor* processor : _processors) {
        // When two processors share a type, the later one is never reached.
        if (processor->Type() == type) return processor;
    }
    return nullptr;
}

void SnakeCollectablesManager::Process(BaseCollectable* collectable) const {
    if (!collectable) return;
    const CollectableType type = collectable->Type();
    if (SnakeCollectableProcessor* processor = GetProcessor(type)) {
        processor->Process(collectable);
        return;
    }
    engine::Log::Error("No processor found for collectable type: {0}", EnumName(type));
}

} // namespace game
