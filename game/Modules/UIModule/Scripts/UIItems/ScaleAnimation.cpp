/*
 * Grows an object from nothing to the scale it had at Awake. Show and Hide both kill the
 * transform's tweens first, so an earlier animation cannot fight the newer call.
 */
#include "game/Modules/UIModule/Scripts/UIItems/ScaleAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace game {

void ScaleAnimation::Awake() {
    // Must come before Hide, which zeroes the scale; in the other order Show would grow to
    // nothing.
    _startSize = transform()->localScale();
    Hide();
}

void ScaleAnimation::Show() {
    gameObject()->SetActive(true);
    engine::TweenManager::Kill(transform());
    engine::Tweens::Scale(transform(), _startSize, std::max(0.0f, _duration))
        ->SetEase(_ease)
        .SetDelay(std::max(0.0f, _delay))
        .SetLink(gameObject());
}

void ScaleAnimation::Hide() {
    engine::TweenManager::Kill(transform());
    gameObject()->SetActive(false);
    transform()->SetLocalScale(engine::Vector3::zero());
}

} // namespace game
