#pragma once

#include "game/Modules/Tutorial/TutorialPopupData.h"

#include "engine/signals/GameEvent.h"

namespace game {

// Opens a tutorial popup with its data.   {"$type": "TutorialPopupEvent"}
class TutorialPopupEvent : public engine::GameEvent<TutorialPopupData> {};

} // namespace game
