/*
 * Gives keyboard and remote focus to a control, staying out of a selection in progress so that one
 * selection never starts another inside it.
 */
#include "game/Scripts/UI/ScreenNavigation.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace game {

void ScreenNavigation::PreferSelection(engine::GameObject* object) {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events || !object || events->alreadySelecting()) return;
    events->SetFirstSelectedGameObject(object);
    events->SetSelectedGameObject(object);
}

} // namespace game
