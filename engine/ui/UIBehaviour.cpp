/*
 * Gives interface components access to their rectangle and canvas, and reports enabling and
 * disabling to the canvas through one shared notification. The accessors and the notification
 * check for a missing object first, so they can be called without one.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* UIBehaviour::rectTransform() const { return gameObject() ? dynamic_cast<RectTransform*>(gameObject()->transform()) : nullptr; }

Canvas* UIBehaviour::canvas() const { return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr; }

void UIBehaviour::OnEnable() { NotifyCanvasChanged(); }

void UIBehaviour::OnDisable() { NotifyCanvasChanged(); }

void UIBehaviour::NotifyCanvasChanged() const {
    if (gameObject()) Canvas::MarkStructureChanged(gameObject()->transform());
}

} // namespace engine
