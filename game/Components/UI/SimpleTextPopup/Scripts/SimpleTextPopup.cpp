/*
 * Plays each message as a short tween on a pooled entry. Awake fills the pool before it
 * subscribes, since a raised event goes straight to ShowTextBlock, which takes an entry from that
 * pool. ShowTextBlock resets the entry, builds a sequence and leaves it to the completion callback
 * to hand the entry back, so an entry is in use for as long as its sequence runs.
 */
#include "game/Components/UI/SimpleTextPopup/Scripts/SimpleTextPopup.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace game {

void SimpleTextPopup::Awake() {
    _textBlockPool.Initialize(textBlockTemplate, PRE_CREATED, textBlockContainer.Get());
    if (showEvent) {
        _subscribed = showEvent;
        _token = showEvent->Subscribe([this](const std::string& message) { ShowTextBlock(message); });
    }
}

void SimpleTextPopup::OnDestroy() {
    // Uses the event remembered in Awake, because showEvent is public and may have been changed
    // since.
    if (_subscribed) _subscribed->Unsubscribe(_token);
    _subscribed = nullptr;
}

void SimpleTextPopup::ShowTextBlock(const std::string& message) {
    TextBlock* block = _textBlockPool.Get(false);
    if (!block) return;
    block->SetText(message);
    auto* rect = dynamic_cast<engine::RectTransform*>(block->transform());
    // A reused entry was left at animationYOffset with alpha 0 by its last run, so its placement
    // and alpha are set again before the new tween.
    if (rect) rect->SetAnchoredPosition({0.0f, 0.0f});
    block->transform()->SetLocalScale(engine::Vector3::one());
    block->gameObject()->SetActive(true);
    engine::CanvasGroup* group = block->GetCanvasGroup();
    if (group) group->SetAlpha(0.0f);

    auto sequence = engine::Tweens::MakeSequence();
    const float duration = std::max(0.0f, animationDuration);
    const float delay = std::max(0.0f, animationDelay);
    auto eased = [this](const std::shared_ptr<engine::Tween>& tween) {
        if (animationYOffsetEase != engine::Ease::Unset) tween->SetEase(animationYOffsetEase);
        return tween;
    };
    if (group) sequence->Insert(0.0f, engine::Tweens::Fade(static_cast<engine::ITweenAlpha*>(group), 1.0f, FADE_IN));
    // The move and the fade-out share one start time. With a delay of 1 and a duration of 0.5, the
    // fade-in runs from 0 to 0.2 and both of these from 1 to 1.5. A delay under 0.2 makes the two
    // fades overlap.
    if (rect) sequence->Insert(delay, eased(engine::Tweens::AnchorPos(rect, {0.0f, animationYOffset}, duration)));
    if (group) sequence->Insert(delay, eased(engine::Tweens::Fade(static_cast<engine::ITweenAlpha*>(group), 0.0f, duration)));
    engine::Ref<SimpleTextPopup> self(this);
    engine::Ref<TextBlock> entry(block);
    sequence->OnComplete([self, entry] {
        SimpleTextPopup* popup = self.Get();
        TextBlock* returned = entry.Get();
        if (popup && returned) popup->_textBlockPool.ReturnToPool(returned);
    });
    sequence->SetLink(gameObject());
}

} // namespace game
