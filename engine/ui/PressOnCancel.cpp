/*
 * Keeps one component per root and passes cancel on to its button.
 */
#include "engine/ui/PressOnCancel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace engine {

PressOnCancel* PressOnCancel::Attach(GameObject* root, Button* button) {
    if (!root) return nullptr;
    auto* component = root->GetComponent<PressOnCancel>();
    // Attaching again reuses the component, so the newest button replaces the earlier one.
    if (!component) component = root->AddComponent<PressOnCancel>();
    component->button = Ref<Button>(button);
    return component;
}

void PressOnCancel::OnCancel(BaseEventData&) {
    if (Button* target = button.Get()) target->Press();
}

} // namespace engine
