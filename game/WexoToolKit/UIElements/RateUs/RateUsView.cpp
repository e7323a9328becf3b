/*
 * Runs the prompt from opening to destruction as a chain of tween callbacks. Show stores the
 * caller's two callbacks and scales the panel in; a star click starts SetFilledStars, which
 * animates one star and is called again from that star's completion until the chosen star is
 * reached. _fillFinished holds off a new selection while such a chain runs, and _closing holds off
 * a second close. The callbacks reach the view through an engine::Ref, because a tween or signal
 * may fire after the view is gone.
 */
#include "game/WexoToolKit/UIElements/RateUs/RateUsView.h"

#include "game/WexoToolKit/UIElements/RateUs/RateUsScaleAnimation.h"
#include "game/WexoToolKit/UIElements/RateUs/StarView.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace game {

void RateUsView::Awake() {
    gameObject()->SetActive(false);
    engine::Ref<RateUsView> self(this);
    if (RateUsScaleAnimation* ok = _okButtonAnimation.Get()) {
        _okButton = ok->gameObject()->GetComponent<engine::Button>();
        _okToken = ok->AnimationComplete.Subscribe([self] {
            if (RateUsView* view = self.Get()) view->OnOkButtonClicked();
        });
    }
    if (RateUsScaleAnimation* close = _closeButtonAnimation.Get()) {
        _closeToken = close->AnimationComplete.Subscribe([self] {
            if (RateUsView* view = self.Get()) view->OnCloseClicked();
        });
    }
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void RateUsView::OnDestroy() {
    if (RateUsScaleAnimation* ok = _okButtonAnimation.Get(); ok && _okToken) ok->AnimationComplete.Unsubscribe(_okToken);
    if (RateUsScaleAnimation* close = _closeButtonAnimation.Get(); close && _closeToken) close->AnimationComplete.Unsubscribe(_closeToken);
    // Tokens and stars are paired by index. The tokens exist only after the first Show, so the
    // loop is bounded by both sizes.
    for (std::size_t i = 0; i < _starTokens.size() && i < _starViews.size(); ++i) {
        if (StarView* star = _starViews[i].Get()) star->RateClicked.Unsubscribe(_starTokens[i]);
    }
    _starTokens.clear();
    if (_panelTween) _panelTween->Kill();
}

engine::Button* RateUsView::OkButton() const { return _okButton.Get(); }

StarView* RateUsView::Star(int index) const {
    return index >= 0 && index < static_cast<int>(_starViews.size()) ? _starViews[static_cast<std::size_t>(index)].Get() : nullptr;
}

void RateUsView::Show(Submitted rateUsSubmitted, Closed rateClosed) {
    gameObject()->SetActive(true);
    if (engine::Button* ok = _okButton.Get()) ok->SetInteractable(false);
    if (engine::Transform* holder = _viewHolder.Get()) holder->SetLocalScale(engine::Vector3::zero());
    TweenPanel(1.0f, nullptr);
    _fillFinished = true;
    _closing = false;
    engine::Ref<RateUsView> self(this);
    // Only the first Show subscribes; subscribing again would make one click arrive twice.
    if (_starTokens.empty()) {
        for (std::size_t i = 0; i < _starViews.size(); ++i) {
            StarView* star = _starViews[i].Get();
            if (!star) {
                // A star that is gone still takes a place, so token i keeps belonging to star i in
                // OnDestroy.
                _starTokens.push_back(0);
                continue;
            }
            star->Init(static_cast<int>(i));
            _starTokens.push_back(star->RateClicked.Subscribe([self](int index) {
                if (RateUsView* view = self.Get()) view->OnStarClicked(index);
            }));
        }
    }
    _rateUsSubmitted = std::move(rateUsSubmitted);
    _rateClosed = std::move(rateClosed);
}

void RateUsView::OnStarClicked(int index) {
    if (engine::Button* ok = _okButton.Get()) ok->SetInteractable(true);
    // A click during a running fill is dropped, not queued; two chains at once would animate the
    // same stars in opposite directions.
    if (!_fillFinished) return;
    _fillFinished = false;
    SetFilledStars(_currentStarIndex, index);
}

// Moves one star per call. From 0 to 3 with no star filled, stars 0, 1 and 2 play PlayFilled and
// star 3 plays PlayLastFilled. A later click on star 1 empties stars 3 and 2, then replays star 1
// as the last one. Going up, stars already filled are skipped, so from 3 to 4 only star 4 moves.
void RateUsView::SetFilledStars(int from, int to) {
    while (from < to && Star(from) && Star(from)->IsFilled()) ++from;
    StarView* star = Star(from);
    engine::Ref<RateUsView> self(this);
    if (!star) {
        // A star missing from the template ends the selection where it stands.
        _currentStarIndex = std::min(from, to);
        _fillFinished = true;
        return;
    }
    if (from == to) {
        // The index is stored before the last animation and _fillFinished is set after it, so OK
        // pressed in between already submits the new star.
        _currentStarIndex = to;
        star->PlayLastFilled([self] {
            if (RateUsView* view = self.Get()) view->_fillFinished = true;
        });
    } else if (from < to) {
        star->PlayFilled([self, from, to] {
            if (RateUsView* view = self.Get()) view->SetFilledStars(from + 1, to);
        });
    } else {
        star->PlayEmpty([self, from, to] {
            if (RateUsView* view = self.Get()) view->SetFilledStars(from - 1, to);
        });
    }
}

void RateUsView::OnOkButtonClicked() {
    // A press during the closing animation must not send the rating a second time.
    if (_closing) return;
    // Taken out of the member before the call, so one Show leads to one submission at most, even
    // if the callback reaches OK again.
    Submitted submitted = std::move(_rateUsSubmitted);
    _rateUsSubmitted = nullptr;
    if (submitted) submitted(_currentStarIndex + 1);
    Close();
}

void RateUsView::Close() {
    // The panel scales out once; a second close while it does would call back twice.
    if (_closing) return;
    _closing = true;
    if (engine::Button* ok = _okButton.Get()) ok->SetInteractable(false);
    engine::Ref<RateUsView> self(this);
    TweenPanel(0.0f, [self] {
        RateUsView* view = self.Get();
        if (!view) return;
        // Called from a local, so the function object stays alive whatever the callback does to
        // the view. Destruction comes last, so the callback still finds the view in place.
        Closed closed = std::move(view->_rateClosed);
        view->_rateClosed = nullptr;
        if (closed) closed();
        engine::GameObject::Destroy(view->gameObject());
    });
}

// Kills the tween before it, so that opening and closing never pull the scale two ways. Without a
// view holder the view's own transform is scaled. With the delay, a run takes 0.2 + 0.3 = 0.5 s.
void RateUsView::TweenPanel(float to, std::function<void()> done) {
    if (_panelTween) _panelTween->Kill();
    engine::Transform* holder = _viewHolder.Get();
    if (!holder) holder = transform();
    auto tween = engine::Tweens::Scale(holder, to, PANEL_DURATION);
    tween->SetDelay(PANEL_DELAY).SetEase(engine::Ease::InOutQuad).SetUpdate(true).SetLink(gameObject());
    if (done) tween->OnComplete(std::move(done));
    _panelTween = tween;
}

} // namespace game
