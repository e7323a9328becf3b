/*
 * Turns the Show and Hide triggers into scale tweens of a page that starts at scale 0, unseen
 * until the first Show.
 */
#include "game/WexoToolKit/UIElements/Subscriptions/OfferPageAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace game {

void OfferPageAnimator::Awake() { transform()->SetLocalScale({0.0f, 0.0f, 0.0f}); }

void OfferPageAnimator::SetTrigger(const std::string& trigger) {
    // Returns before _lastTrigger changes, so LastTrigger() keeps the last known trigger.
    if (trigger != SHOW && trigger != HIDE) return;
    _lastTrigger = trigger;
    const float scale = trigger == SHOW ? 1.0f : 0.0f;
    engine::Tweens::Scale(transform(), scale, DURATION)->SetEase(engine::Ease::OutBack).SetUpdate(true).SetLink(gameObject());
}

} // namespace game
