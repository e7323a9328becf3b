#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/signals/Signal.h"

#include <vector>

namespace game {

class BaseScreen;
class IAnimationPlayer;
class TweenAnimation;
class TweenSequence;

// Starts an item's tween components and animation players when its screen has finished showing
// (animations, then sequences, then players, each in list order) and takes them back when the
// screen has finished hiding (rewinds, then Stop).
class AutoPlayAnimItem : public engine::Component {
public:
    // The players found on the item's own object at creation.
    const std::vector<IAnimationPlayer*>& animationPlayers() const { return _animationPlayers; }

protected:
    // Subscribes the screen's show and hide ends and collects the object's animation players.
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void OnShowFinished();
    void OnHideFinished();

    engine::Ref<BaseScreen> _baseScreen;
    std::vector<engine::Ref<TweenSequence>> _seqArray;
    std::vector<engine::Ref<TweenAnimation>> _animArray;

    std::vector<IAnimationPlayer*> _animationPlayers;
    engine::Ref<BaseScreen> _subscribedScreen;
    engine::SubscriptionToken _showToken = 0;
    engine::SubscriptionToken _hideToken = 0;
};

} // namespace game
