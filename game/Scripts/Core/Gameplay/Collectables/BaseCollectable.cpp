/*
 * Runs the life that pickups share: Initialize announces it, BeginEating reserves the pickup for
 * one snake and EndEating releases it and reports the collection. The eaten mark guards both ends,
 * so repeated calls change nothing.
 */
#include "game/Scripts/Core/Gameplay/Collectables/BaseCollectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace game {

void BaseCollectable::Initialize(CollectableSpawnConfig* config) {
    _collectableConfig = config;
    if (!scaleTransform) scaleTransform = transform();
    OnInitialized.Invoke(this);
}

bool BaseCollectable::BeginEating(SnakeController* snake) {
    if (_isBeingEaten) return false;
    // Comes after the refusal, so a rejected snake leaves the tween running.
    KillScaleTween();
    _isBeingEaten = true;
    _eater = snake;
    return true;
}

void BaseCollectable::EndEating() {
    if (!_isBeingEaten) return;
    _isBeingEaten = false;
    _eater = nullptr;
    // Raised last, so listeners already see the pickup as free, with no eater.
    OnCollected.Invoke(this);
}

void BaseCollectable::SetScale(float scale, float duration) {
    if (!scaleTransform) return;
    KillScaleTween();
    _scaleTween = engine::Tweens::Scale(scaleTransform, scale, duration);
    _scaleTween->SetEase(engine::Ease::InOutSine);
    _scaleTween->SetLink(gameObject());
}

void BaseCollectable::KillScaleTween() {
    if (!_scaleTween) return;
    _scaleTween->Kill();
    _scaleTween.reset();
}

} // namespace game
