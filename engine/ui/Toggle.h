#pragma once

#include "engine/signals/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;

// A selectable that flips isOn on a click or a submit; its graphic (the check mark) is shown only
// while on. ValueChanged carries the new value.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Signal<bool> ValueChanged;

    bool isOn() const { return _isOn; }
    // Sets the value; raises ValueChanged when it changed and `notify` is set.
    void SetIsOn(bool on, bool notify = true);
    Graphic* graphic() const { return _graphic.Get(); }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(BaseEventData& data) override;

private:
    void ShowGraphic();

    bool _isOn = true;
    Ref<Graphic> _graphic;
};

} // namespace engine
