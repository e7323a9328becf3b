/*
 * Converts a click's screen position into the text's local space, asks the text which link lies
 * there, and raises LinkClicked with the id unless it is empty.
 */
#include "engine/ui/TextLinks.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

void TextLinks::OnPointerClick(PointerEventData& data) {
    const Text* text = gameObject()->GetComponent<Text>();
    RectTransform* rect = rectTransform();
    if (!text || !rect) return;
    Vector2 local;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(*rect, data.position, data.pressEventCamera, local)) return;
    const std::string link = text->LinkAt(local);
    if (!link.empty()) LinkClicked.Invoke(link);
}

} // namespace engine
