/*
 * Drives one text object from a timer's two signals, using it both for the formatted time and for
 * a short bonus flash. Start subscribes to the signals and OnDestroy drops them. Both handlers
 * write to the same text, and the flash ends through a delayed call that hides it and restores its
 * colour.
 */
#include "game/Scripts/UI/InGame/BindTimerText.h"

#include "game/Components/GameLoop/TimerVariable.h"
#include "game/Components/Helpers/TextHelper.h"
#include "game/Components/IapShop/BonusTimeProductConfig.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

void BindTimerText::Start() {
    SetTextShown(false);
    engine::Ref<BindTimerText> self(this);
    if (timerVariable) {
        _timerToken = timerVariable->OnValueChanged.Subscribe([self](const float& seconds) {
            if (BindTimerText* bind = self.Get()) bind->OnTimerChanged(seconds);
        });
        _bonusToken = timerVariable->OnBonusTimeAdded.Subscribe([self] {
            if (BindTimerText* bind = self.Get()) bind->OnBonusTimeAdded();
        });
    }
    // Read once, so a purchase made later does not change this countdown.
    _bonusTimeProductPurchased = bonusTimeProductConfig && bonusTimeProductConfig->IsPurchased();
}

void BindTimerText::OnDestroy() {
    if (timerVariable) {
        timerVariable->OnValueChanged.Unsubscribe(_timerToken);
        timerVariable->OnBonusTimeAdded.Unsubscribe(_bonusToken);
    }
    if (_hideTween) _hideTween->Kill();
}

void BindTimerText::OnTimerChanged(float seconds) {
    // With a threshold of 5, a value of 5.0 is shown and 5.1 returns early; returning leaves the
    // text as it is and does not hide it.
    if (seconds > showThreshold) return;
    if (_bonusTimeProductPurchased && !(timerVariable && timerVariable->bonusTimeAdded)) return;
    engine::Text* text = timerText.Get();
    if (!text) return;
    text->SetText(TextHelper::FormatTime(seconds));
    SetTextShown(true);
}

void BindTimerText::OnBonusTimeAdded() {
    engine::Text* text = timerText.Get();
    if (!text) return;
    const int bonus = bonusTimeProductConfig ? bonusTimeProductConfig->bonusTime : 0;
    text->SetText("+" + std::to_string(bonus) + "sec");
    text->SetColor(bonusTimeColor);
    SetTextShown(true);
    // A second bonus restarts the full second: with adds at 0 s and 0.6 s the text hides at 1.6 s,
    // not at 1.0 s.
    if (_hideTween) _hideTween->Kill();
    engine::Ref<BindTimerText> self(this);
    _hideTween = engine::Tweens::DelayedCall(BONUS_FLASH_SECONDS, [self] {
        BindTimerText* bind = self.Get();
        if (!bind) return;
        bind->SetTextShown(false);
        if (engine::Text* shown = bind->timerText.Get()) shown->SetColor(bind->defaultColor);
    });
    _hideTween->SetLink(gameObject());
}

void BindTimerText::SetTextShown(bool shown) {
    if (engine::Text* text = timerText.Get()) text->gameObject()->SetActive(shown);
}

} // namespace game
