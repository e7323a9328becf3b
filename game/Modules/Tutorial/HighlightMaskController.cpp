/*
 * Keeps the overlay's hole on its target by copying the target's world position in LateUpdate, and
 * once more on activation. Without a hole or a target the hole stays where it is.
 */
#include "game/Modules/Tutorial/HighlightMaskController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

void HighlightMaskController::Start() {
    if (!EnableDebug) return;
    if (engine::Image* image = _bgImage.Get()) {
        // Only the alpha is replaced, so the overlay keeps its configured tint.
        engine::Color color = image->color();
        color.a = DEBUG_ALPHA;
        image->SetColor(color);
    }
}

void HighlightMaskController::LateUpdate() { Follow(); }

void HighlightMaskController::Follow() {
    engine::RectTransform* mask = _highlightMask.Get();
    const engine::Transform* target = _target.Get();
    if (!mask || !target) return;
    const engine::Vector3 to = target->position();
    // The position is written only when it differs, so a resting target causes no transform change
    // each frame.
    if (mask->position() != to) mask->SetPosition(to);
}

void HighlightMaskController::SetActive(bool active) {
    gameObject()->SetActive(active);
    // Placing the hole at once avoids showing it at its old position until the next LateUpdate.
    if (active) Follow();
}

bool HighlightMaskController::IsActive() const { return gameObject()->activeSelf(); }

} // namespace game
