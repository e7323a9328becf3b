/*
 * Ties a toggle and a status text to one stored sound switch. Start copies the stored value into
 * both, and later toggle changes run OnToggle, which writes the text and the switch together,
 * until OnDestroy ends the subscription.
 */
#include "game/Modules/UIModule/Scripts/UIItems/BindSoundVariable.h"

#include "game/Components/AudioComponent/Core/SoundTypeVariable.h"

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace game {

void BindSoundVariable::Start() {
    if (!soundTypeVariable) return;
    const bool active = soundTypeVariable->IsActive();
    OnToggle(active);
    if (engine::Toggle* target = toggle.Get()) {
        // Remembers the toggle that issued the token, since the public field may point elsewhere
        // by OnDestroy.
        _subscribed = target;
        _token = target->ValueChanged.Subscribe([this](bool on) { OnToggle(on); });
        target->SetIsOn(active);
    }
}

void BindSoundVariable::OnDestroy() {
    if (engine::Toggle* target = _subscribed.Get()) target->ValueChanged.Unsubscribe(_token);
    _subscribed = nullptr;
}

void BindSoundVariable::OnToggle(bool on) {
    if (engine::Text* text = statusText.Get()) text->SetText(on ? "On" : "Off");
    if (soundTypeVariable) soundTypeVariable->SetActive(on);
}

} // namespace game
