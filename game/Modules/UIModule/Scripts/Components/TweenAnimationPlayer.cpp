/*
 * Adapts a single tween component to the player interface, with stop mapped to a rewind rather
 * than a pause.
 */
#include "game/Modules/UIModule/Scripts/Components/TweenAnimationPlayer.h"

#include "game/Plugins/TweenComponents/TweenAnimation.h"

namespace game {

void TweenAnimationPlayer::Play() {
    if (TweenAnimation* bounce = _bounceAnimation.Get()) bounce->Play();
}

void TweenAnimationPlayer::Stop() {
    if (TweenAnimation* bounce = _bounceAnimation.Get()) bounce->Rewind();
}

} // namespace game
