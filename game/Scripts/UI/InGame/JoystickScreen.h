#pragma once

#include "game/Components/AudioComponent/Core/IAudioPlayer.h"
#include "game/Modules/UIModule/Scripts/Screens/BaseScreen.h"

namespace game {

// The screen that carries the on-screen stick of a running level, shown and hidden with its state.
class JoystickScreen : public BaseScreen {};

} // namespace game
