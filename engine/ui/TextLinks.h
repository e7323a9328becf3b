#pragma once

#include "engine/signals/Signal.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"

#include <string>

namespace engine {

// Raises LinkClicked with the id of the <link> under a click on the Text of its object.
class TextLinks : public UIBehaviour, public IPointerClickHandler {
public:
    Signal<const std::string&> LinkClicked;

    void OnPointerClick(PointerEventData& data) override;
};

} // namespace engine
