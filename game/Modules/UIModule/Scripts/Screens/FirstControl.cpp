/*
 * Chooses one control under a root and hands it to the event system as the current selection. The
 * event system's own first-selected object wins if it passes the check; otherwise the search falls
 * back to the selectables under the root.
 */
#include "game/Modules/UIModule/Scripts/Screens/FirstControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace game {

namespace {

// Navigation mode is not asked here, so a main control with mode None can still be chosen, while
// the fallback search passes it over.
bool Usable(const engine::GameObject* object, const engine::GameObject* root) {
    if (!object || !object->transform()->IsChildOf(root->transform())) return false;
    const auto* selectable = object->GetComponent<engine::Selectable>();
    return selectable && selectable->IsInteractable();
}

// Takes input now and takes part in navigation.
bool Reachable(const engine::Selectable& selectable) {
    return selectable.IsInteractable() && selectable.navigation().mode != engine::Selectable::Navigation::Mode::None;
}

engine::GameObject* FirstUsable(const engine::GameObject* root, engine::Selectable* first) {
    if (Reachable(*first)) return first->gameObject();
    for (engine::Selectable* candidate : root->GetComponentsInChildren<engine::Selectable>()) {
        if (Reachable(*candidate)) return candidate->gameObject();
    }
    return nullptr;
}

} // namespace

bool FirstControl::Select(const engine::GameObject* root) {
    auto* first = root->GetComponentInChildren<engine::Selectable>();
    if (!first) return false;
    engine::EventSystem* events = engine::EventSystem::current();
    // True means only that a selectable exists: without an event system, or while a selection is
    // already under way, nothing is selected and the caller may ask again.
    if (!events || events->alreadySelecting()) return true;
    engine::GameObject* chosen = events->firstSelectedGameObject();
    if (!Usable(chosen, root)) chosen = FirstUsable(root, first);
    if (chosen) events->SetSelectedGameObject(chosen);
    return true;
}

} // namespace game
