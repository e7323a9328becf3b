/*
 * Ties an item's animations to its screen: creation hooks two handlers onto the screen's signals
 * and caches the players found on the same object. Both handlers walk the same three lists, one
 * starting the entries and the other resetting them, and pass over references that no longer
 * resolve.
 */
#include "game/Modules/UIModule/Scripts/Components/AutoPlayAnimItem.h"

#include "game/Modules/UIModule/Scripts/Components/IAnimationPlayer.h"
#include "game/Components/AudioComponent/Core/IAudioPlayer.h"
#include "game/Modules/UIModule/Scripts/Screens/BaseScreen.h"
#include "game/Plugins/TweenComponents/TweenAnimation.h"
#include "game/Plugins/TweenComponents/TweenSequence.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace game {

void AutoPlayAnimItem::Awake() {
    if (BaseScreen* screen = _baseScreen.Get()) {
        // Remembered apart from _baseScreen, so the tokens go back to the screen that issued them
        // even if _baseScreen points elsewhere by then.
        _subscribedScreen = screen;
        _showToken = screen->showFinished.Subscribe([this] { OnShowFinished(); });
        _hideToken = screen->hideFinished.Subscribe([this] { OnHideFinished(); });
    } else {
        engine::Log::Warning("[AutoPlayAnimItem] {} has no screen to follow", gameObject()->name());
    }
    // Collected once, with or without a screen; a player added to the object later is not driven.
    _animationPlayers = gameObject()->GetComponents<IAnimationPlayer>();
}

void AutoPlayAnimItem::OnDestroy() {
    // The handlers capture this component, so a screen that outlives it must drop them here.
    if (BaseScreen* screen = _subscribedScreen.Get()) {
        screen->showFinished.Unsubscribe(_showToken);
        screen->hideFinished.Unsubscribe(_hideToken);
    }
    _subscribedScreen = nullptr;
    _animationPlayers.clear();
}

void AutoPlayAnimItem::OnShowFinished() {
    for (const auto& animation : _animArray) {
        if (TweenAnimation* a = animation.Get()) a->Play();
    }
    for (const auto& sequence : _seqArray) {
        if (TweenSequence* s = sequence.Get()) s->Play();
    }
    for (IAnimationPlayer* player : _animationPlayers) player->Play();
}

void AutoPlayAnimItem::OnHideFinished() {
    for (const auto& animation : _animArray) {
        if (TweenAnimation* a = animation.Get()) a->Rewind();
    }
    for (const auto& sequence : _seqArray) {
        if (TweenSequence* s = sequence.Get()) s->Rewind();
    }
    for (IAnimationPlayer* player : _animationPlayers) player->Stop();
}

} // namespace game
