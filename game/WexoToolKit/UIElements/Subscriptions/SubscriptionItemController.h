#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/signals/Signal.h"

#include <vector>

namespace engine {
class Button;
}

namespace game {
class OfferPageAnimator;
class PageIndicator;
} // namespace game

namespace game::SubscriptionScreenServerData::AnimatedIt1 {

// The character carousel of a downloaded offer screen: one page per character, arrows to page by
// hand, page dots, and automatic paging that sweeps back and forth (0, 1, 2, 1, 0, ...) every
// `autoSwapInterval` seconds. A page change hides the old page, waits `showDelayAfterHide` and
// shows the new one; a change asked for while one runs is ignored. Waits run on real time.
class SubscriptionItemController : public engine::Component {
public:
    std::vector<engine::Ref<OfferPageAnimator>> snakes;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> previousButton;
    std::vector<engine::Ref<PageIndicator>> pageIndicators;
    bool autoSwap = true;
    float autoSwapInterval = 3.0f;
    float showDelayAfterHide = 0.2f;

    // One page on, then a full interval before the next automatic change.
    void Next();
    // One page back, then a full interval before the next automatic change.
    void Previous();
    void ChangePage(int direction);

    int CurrentIndex() const { return _currentIndex; }
    bool IsTransitioning() const { return _isTransitioning; }
    bool IsAutoSwapRunning() const;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    int PageCount() const { return static_cast<int>(snakes.size()); }
    void ResetAutoSwapTimer();
    void UpdateArrows();
    void FireTrigger(int page, const char* trigger);
    void SetIndicator(int page, bool selected);
    engine::Routine AutoSwap();
    engine::Routine PageChange(int direction);

    int _currentIndex = 0;
    int _autoDirection = 1;
    engine::RoutineHandle _autoSwapRoutine;
    bool _isTransitioning = false;
    engine::SubscriptionToken _nextToken = 0;
    engine::SubscriptionToken _previousToken = 0;
};

} // namespace game::SubscriptionScreenServerData::AnimatedIt1
