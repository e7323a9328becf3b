#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Button;
class GameObject;

// Cancel (Escape, the remote's and the gamepad's back) presses `button` while a control under
// this object is selected: the close button of a pop-up, the back button of a screen. A button
// that cannot be pressed now (hidden, not interactable) ignores it, as it would a click.
class PressOnCancel : public Component, public ICancelHandler {
public:
    Ref<Button> button;

    // Puts the component on `root` (once) and points it at `button`; null without a root.
    static PressOnCancel* Attach(GameObject* root, Button* button);

    void OnCancel(BaseEventData& data) override;

protected:
    bool WantsUpdate() const override { return false; }
};

} // namespace engine
