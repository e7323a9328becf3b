/*
 * Runs one booster button, from showing its config to counting down and hiding. A press only
 * raises OnClick with the item; the listener decides whether to call Activate. The remaining time
 * lives in _timeLeft, which a tween reads and writes while it refreshes the label.
 */
#include "game/Scripts/UI/InGame/BoosterItem.h"

#include "game/Components/UI/UiSprites.h"
#include "game/Scripts/Core/Gameplay/Boosters/SnakeBoosterConfig.h"

#include "engine/core/GameObject.h"
#include "engine/math/NumberFormat.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// The button must be assigned before this runs, or presses are not forwarded.
void BoosterItem::Awake() {
    engine::Ref<BoosterItem> self(this);
    if (engine::Button* pressed = button.Get()) _clickToken = pressed->Clicked.Subscribe([self] {
        if (BoosterItem* item = self.Get()) item->OnClick.Invoke(item);
    });
}

void BoosterItem::OnDestroy() {
    if (engine::Button* pressed = button.Get()) pressed->Clicked.Unsubscribe(_clickToken);
    if (_countdown) _countdown->Kill();
}

void BoosterItem::Initialize(SnakeBoosterConfig* config) {
    _boosterConfig = config;
    // A null config is stored, but the icon, texts and button keep their state.
    if (!config) return;
    if (engine::Image* image = icon.Get(); image && !config->boosterIcon.empty()) image->SetSprite(UiSprites::Find(config->boosterIcon));
    if (engine::Text* title = titleText.Get()) title->SetText(config->boosterTitle);
    SetTime(config->duration);
    SetButtonInteractable(true);
}

void BoosterItem::SetTime(float seconds) {
    if (engine::Text* text = timeLeftText.Get()) text->SetText(engine::NumberFormat::Format(seconds, "F0") + "s");
}

void BoosterItem::Activate() {
    _isActive = true;
    SetButtonInteractable(false);
    const float duration = _boosterConfig ? _boosterConfig->duration : 0.0f;
    // Set before the tween is made, because the tween's getter reads its start value from here.
    _timeLeft = duration;
    // A repeated activation drops the running countdown, so two tweens never write the same time.
    if (_countdown) _countdown->Kill();
    engine::Ref<BoosterItem> self(this);
    _countdown = engine::Tweens::To([self] { BoosterItem* item = self.Get(); return item ? item->_timeLeft : 0.0f; },
                                    [self](float value) {
                                        if (BoosterItem* item = self.Get()) {
                                            item->_timeLeft = value;
                                            item->SetTime(value);
                                        }
                                    },
                                    0.0f, duration);
    // Linear easing makes the label follow real progress: with a duration of 10, it shows "6s"
    // after 4 seconds.
    _countdown->SetEase(engine::Ease::Linear);
    _countdown->OnComplete([self] {
        if (BoosterItem* item = self.Get()) item->Hide();
    });
    _countdown->SetLink(gameObject());
}

void BoosterItem::Hide() {
    // Cleared first, so IsActive is already false when the object is switched off.
    _isActive = false;
    gameObject()->SetActive(false);
}

void BoosterItem::SetButtonInteractable(bool interactable) {
    if (engine::Button* pressed = button.Get()) pressed->SetInteractable(interactable);
}

} // namespace game
