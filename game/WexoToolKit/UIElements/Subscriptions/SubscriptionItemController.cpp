/*
 * Drives the carousel with two coroutines: AutoSwap loops on a timer and PageChange carries out a
 * single change. Arrow clicks go through ChangePage, which also restarts the timer, while AutoSwap
 * starts PageChange directly. Both paths check `_isTransitioning` before starting a change, and
 * `_currentIndex` moves on only after the old page has had its time to hide.
 */
#include "game/WexoToolKit/UIElements/Subscriptions/SubscriptionItemController.h"

#include "game/Modules/UIModule/Scripts/Components/PageIndicator.h"
#include "game/WexoToolKit/UIElements/Subscriptions/OfferPageAnimator.h"

#include "engine/async/RoutineScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>

namespace game::SubscriptionScreenServerData::AnimatedIt1 {

namespace {

bool IsShown(const engine::Ref<engine::Button>& button) { return button.Get() && button.Get()->gameObject()->activeSelf(); }

void Show(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* target = button.Get()) target->gameObject()->SetActive(shown);
}

} // namespace

void SubscriptionItemController::Start() {
    // The click handlers hold a Ref and not `this`, so a click that arrives after the component is
    // gone does nothing.
    engine::Ref<SubscriptionItemController> self(this);
    if (engine::Button* next = nextButton.Get()) {
        _nextToken = next->Clicked.Subscribe([self] {
            if (auto* controller = self.Get()) controller->Next();
        });
    }
    if (engine::Button* previous = previousButton.Get()) {
        _previousToken = previous->Clicked.Subscribe([self] {
            if (auto* controller = self.Get()) controller->Previous();
        });
    }
    SetIndicator(_currentIndex, true);
    FireTrigger(_currentIndex, OfferPageAnimator::SHOW);
    UpdateArrows();
    if (autoSwap && PageCount() >= 2) _autoSwapRoutine = StartRoutine(AutoSwap());
}

void SubscriptionItemController::OnDisable() {
    StopRoutine(_autoSwapRoutine);
    _autoSwapRoutine = {};
}

void SubscriptionItemController::OnDestroy() {
    // A token of 0 means that Start never subscribed. The buttons may be gone before the
    // controller, hence the check on each.
    if (engine::Button* next = nextButton.Get(); next && _nextToken) next->Clicked.Unsubscribe(_nextToken);
    if (engine::Button* previous = previousButton.Get(); previous && _previousToken) previous->Clicked.Unsubscribe(_previousToken);
}

bool SubscriptionItemController::IsAutoSwapRunning() const { return engine::RoutineScheduler::IsRunning(_autoSwapRoutine); }

void SubscriptionItemController::Next() { ChangePage(1); }

void SubscriptionItemController::Previous() { ChangePage(-1); }

void SubscriptionItemController::ChangePage(int direction) {
    if (!_isTransitioning) StartRoutine(PageChange(direction));
    // The timer restarts even when the request was ignored because a change is running, so a press
    // always buys a full interval.
    ResetAutoSwapTimer();
    UpdateArrows();
}

void SubscriptionItemController::ResetAutoSwapTimer() {
    if (!autoSwap) return;
    StopRoutine(_autoSwapRoutine);
    _autoSwapRoutine = StartRoutine(AutoSwap());
}

// With three pages, page 0 shows only the next arrow, page 1 both and page 2 only the previous
// one. With one page or none, both are hidden.
void SubscriptionItemController::UpdateArrows() {
    Show(previousButton, _currentIndex > 0);
    Show(nextButton, _currentIndex < PageCount() - 1);
}

void SubscriptionItemController::FireTrigger(int page, const char* trigger) {
    if (page < 0 || page >= PageCount()) return;
    if (OfferPageAnimator* animator = snakes[static_cast<std::size_t>(page)].Get()) animator->SetTrigger(trigger);
}

void SubscriptionItemController::SetIndicator(int page, bool selected) {
    if (page < 0 || page >= static_cast<int>(pageIndicators.size())) return;
    PageIndicator* indicator = pageIndicators[static_cast<std::size_t>(page)].Get();
    if (!indicator) return;
    if (selected) indicator->Select();
    else indicator->Deselect();
}

engine::Routine SubscriptionItemController::AutoSwap() {
    while (true) {
        co_await engine::WaitForSecondsRealtime{autoSwapInterval};
        if (PageCount() >= 2) {
            // The direction turns only at the ends and is kept in between: with three pages, 0
            // goes to 1, 1 to 2, and at 2 the direction becomes -1 for the way back. A single page
            // never gets here.
            if (_currentIndex == PageCount() - 1) _autoDirection = -1;
            else if (_currentIndex == 0) _autoDirection = 1;
            // ChangePage would restart this very routine; the automatic change only starts a page change.
            if (!_isTransitioning) StartRoutine(PageChange(_autoDirection));
            UpdateArrows();
        }
    }
}

engine::Routine SubscriptionItemController::PageChange(int direction) {
    _isTransitioning = true;
    const int previous = _currentIndex;
    // The inner max keeps the upper bound at 0 for an empty carousel, since std::clamp needs its
    // bounds in order. Going back from page 0 clamps to 0 and ends without any trigger.
    const int next = std::clamp(previous + direction, 0, std::max(PageCount() - 1, 0));
    if (next == previous) {
        _isTransitioning = false;
        co_return;
    }
    FireTrigger(previous, OfferPageAnimator::HIDE);
    if (showDelayAfterHide > 0.0f) co_await engine::WaitForSecondsRealtime{showDelayAfterHide};
    // Until this point CurrentIndex still reports the old page, though it is already hiding.
    _currentIndex = next;
    UpdateArrows();
    FireTrigger(next, OfferPageAnimator::SHOW);
    SetIndicator(next, true);
    SetIndicator(previous, false);
    // At either end one arrow has just been hidden, so the selection moves to the arrow that is
    // left; otherwise keyboard or gamepad input could stay on an inactive button. On a middle page
    // the selection is not touched.
    if (engine::EventSystem* events = engine::EventSystem::current()) {
        if (!IsShown(previousButton) && nextButton.Get()) events->SetSelectedGameObject(nextButton.Get()->gameObject());
        else if (!IsShown(nextButton) && previousButton.Get()) events->SetSelectedGameObject(previousButton.Get()->gameObject());
    }
    _isTransitioning = false;
}

} // namespace game::SubscriptionScreenServerData::AnimatedIt1
