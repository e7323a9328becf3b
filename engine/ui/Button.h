#pragma once

#include "engine/signals/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A selectable that raises Clicked on a left click or a submit while it is interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Signal<> Clicked;

    // Raises Clicked when active and interactable.
    void Press();

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(BaseEventData& data) override;
};

} // namespace engine
