/*
 * Looks up an entry's text and canvas group when they are not already set, and writes messages
 * into the text, doing nothing without one.
 */
#include "game/Components/UI/SimpleTextPopup/Scripts/TextBlock.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game {

void TextBlock::Awake() {
    if (!_text) _text = gameObject()->GetComponentInChildren<engine::Text>(true);
    if (!_canvasGroup) _canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
}

void TextBlock::SetText(const std::string& text) {
    if (engine::Text* target = _text.Get()) target->SetText(text);
}

} // namespace game
