#pragma once

#include "game/Modules/Tutorial/TutorialPopupEvent.h"
#include "game/Modules/UIModule/Scripts/Popups/ParamsPopup.h"

namespace game {

// The base of the tutorial's text popups: opened by a TutorialPopupEvent with its data. It sets
// itself up with openEvent when it wakes (unless it was set up already).
class TutorialPopupBase : public ParamsPopup<TutorialPopupData, TutorialPopupEvent> {
public:
    TutorialPopupEvent* openEvent = nullptr;

protected:
    void Awake() override {
        if (!initialised() && openEvent) Init(openEvent);
    }
};

} // namespace game
