/*
 * Animates the filled image of one star and reports the end of each animation through a completion
 * callback. PlayFilled, PlayLastFilled and PlayEmpty build their tweens and pass them to Run,
 * which keeps the current one in _running. The image's scale is itself the filled state that
 * RateUsView reads through IsFilled, so no separate flag has to be kept in step.
 */
#include "game/WexoToolKit/UIElements/RateUs/StarView.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

void StarView::Awake() {
    if (engine::Image* filled = _filledStar.Get()) filled->transform()->SetLocalScale(engine::Vector3::zero());
    engine::Ref<StarView> self(this);
    if (engine::Button* button = _button.Get()) {
        _clickToken = button->Clicked.Subscribe([self] {
            if (StarView* star = self.Get()) star->OnRateClicked();
        });
    }
}

void StarView::OnDestroy() {
    if (engine::Button* button = _button.Get(); button && _clickToken) button->Clicked.Unsubscribe(_clickToken);
    _clickToken = 0;
    if (_running) _running->Kill();
}

bool StarView::IsFilled() const {
    const engine::Image* filled = _filledStar.Get();
    // The empty scale must have x at 0, or an emptied star would still count as filled and be
    // skipped by the next selection.
    return filled && filled->transform()->localScale().x > 0.0f;
}

void StarView::PlayFilled(Completion done) { PlayFill(_fillSettings, 0.05f, std::move(done)); }

void StarView::PlayLastFilled(Completion done) { PlayFill(_lastSettings, 0.1f, std::move(done)); }

void StarView::PlayFill(const ScaleAnimationSettings& settings, float settleDuration, Completion done) {
    engine::Image* filled = _filledStar.Get();
    if (!filled) {
        // Completion is reported even without an image, or RateUsView's chain would stop here and
        // ignore later clicks.
        if (done) done();
        return;
    }
    auto grow = engine::Tweens::Scale(filled->transform(), settings.Scale, settings.Duration);
    grow->SetDelay(settings.Delay).SetEase(settings.Ease);
    auto settle = engine::Tweens::Scale(filled->transform(), engine::Vector3::one(), settleDuration);
    settle->SetEase(engine::Ease::InOutQuad);
    auto sequence = engine::Tweens::MakeSequence();
    sequence->Append(grow);
    sequence->Append(settle);
    Run(sequence, std::move(done));
}

void StarView::PlayEmpty(Completion done) {
    engine::Image* filled = _filledStar.Get();
    if (!filled) {
        if (done) done();
        return;
    }
    auto shrink = engine::Tweens::Scale(filled->transform(), _emptySettings.Scale, _emptySettings.Duration);
    shrink->SetDelay(_emptySettings.Delay).SetEase(_emptySettings.Ease);
    Run(shrink, std::move(done));
}

void StarView::Run(const std::shared_ptr<engine::Tween>& tween, Completion done) {
    _running = tween;
    tween->SetUpdate(true).SetLink(gameObject());
    engine::Ref<StarView> self(this);
    tween->OnComplete([self, done = std::move(done)] {
        // Released before done runs, so an animation that done starts on this star is not dropped
        // from _running afterwards.
        if (StarView* star = self.Get()) star->_running.reset();
        if (done) done();
    });
}

} // namespace game
