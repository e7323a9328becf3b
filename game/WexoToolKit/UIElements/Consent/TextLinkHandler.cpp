/*
 * Finds which link of a label was clicked by turning the screen position into label coordinates,
 * then opens web addresses and signals the click.
 */
#include "game/WexoToolKit/UIElements/Consent/TextLinkHandler.h"

#include "game/WexoToolKit/Runtime/Core/ExternalLink.h"
#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

void TextLinkHandler::Start() {
    _linkText = gameObject()->GetComponent<engine::Text>();
    _canvas = gameObject()->GetComponentInParent<engine::Canvas>();
    // An overlay canvas is drawn without a camera, so the conversion below gets null for it.
    _camera = _canvas && _canvas->renderMode() != engine::RenderMode::ScreenSpaceOverlay ? _canvas->worldCamera() : nullptr;
}

void TextLinkHandler::OnPointerClick(engine::PointerEventData& data) {
    WexoGamesLoger::DebugLog("OnPointerClick");
    if (!_linkText) _linkText = gameObject()->GetComponent<engine::Text>();
    engine::RectTransform* rect = rectTransform();
    engine::Vector2 local;
    // The null checks come first because the rectangle is dereferenced; local is used only when
    // the conversion succeeds.
    const bool inside = _linkText && rect && engine::RectTransform::ScreenPointToLocalPointInRectangle(*rect, data.position, _camera.Get(), local);
    const std::string linkId = inside ? _linkText->LinkAt(local) : std::string();
    if (linkId.empty()) {
        WexoGamesLoger::DebugLog("No link found");
        return;
    }
    WexoGamesLoger::DebugLog("linkId: " + linkId);
    // An id such as "terms" opens nothing but still raises OnClicked; an empty id has already
    // returned without raising it.
    if (linkId.find("www") != std::string::npos || linkId.find("http") != std::string::npos) ExternalLink::Open(linkId);
    OnClicked.Invoke();
}

} // namespace game
