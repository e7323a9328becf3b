/*
 * Links a collectable's events to a tween animation, holding one token per subscription from Awake
 * until OnDestroy.
 */
#include "game/Scripts/Core/Gameplay/Collectables/BindTweenToCollectable.h"

#include "game/Scripts/Core/Gameplay/Collectables/BaseCollectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TweenAnimationComponent.h"

namespace game {

void BindTweenToCollectable::Awake() {
    if (!collectable) collectable = gameObject()->GetComponent<BaseCollectable>();
    if (!collectable) return;
    // The animation is read when the event fires, so it may be assigned after Awake.
    _initializedToken = collectable->OnInitialized.Subscribe([this](BaseCollectable*) {
        if (tweenAnimation) tweenAnimation->Play();
    });
    _collectedToken = collectable->OnCollected.Subscribe([this](BaseCollectable*) {
        if (tweenAnimation) tweenAnimation->Pause();
    });
}

void BindTweenToCollectable::OnDestroy() {
    if (!collectable) return;
    // The handlers capture this object, so they must not outlive it.
    collectable->OnInitialized.Unsubscribe(_initializedToken);
    collectable->OnCollected.Unsubscribe(_collectedToken);
    _initializedToken = _collectedToken = 0;
}

} // namespace game
