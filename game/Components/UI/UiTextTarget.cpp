/*
 * Passes strings on to a text component, looked up in Awake and again in SetText while still
 * unset, so that a write before Awake can also land.
 */
#include "game/Components/UI/UiTextTarget.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

void UiTextTarget::Awake() {
    if (!text) text = gameObject()->GetComponent<engine::Text>();
}

void UiTextTarget::SetText(const std::string& value) {
    if (!text) text = gameObject()->GetComponent<engine::Text>();
    if (engine::Text* target = text.Get()) target->SetText(value);
}

} // namespace game
