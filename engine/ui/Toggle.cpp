/*
 * Keeps an on/off value and its graphic in step: clicks and submits both go through SetIsOn, which
 * updates the graphic before listeners hear of the change.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool on, bool notify) {
    // Setting the same value raises nothing.
    if (on == _isOn) return;
    _isOn = on;
    ShowGraphic();
    if (notify) ValueChanged.Invoke(_isOn);
}

void Toggle::SetGraphic(Graphic* graphic) {
    _graphic = Ref<Graphic>(graphic);
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = _graphic.Get()) g->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::OnSubmit(BaseEventData&) {
    if (IsInteractable()) SetIsOn(!_isOn);
}

} // namespace engine
