#pragma once

#include "game/WexoToolKit/Runtime/Core/RemoteConfig/RemoteConfigValues.h"

namespace game {

// The remote rules of the consent dialog's automatic show, read at every use.
class ConsentShowRules {
public:
    // "bright_launch_session": the first launch from which the dialog may open by itself.
    static int Session() { return RemoteConfigValues::bright_launch_session(); }
    // "bright_show_level_cycle": the dialog may open after every n-th level of a run.
    static int Level() { return RemoteConfigValues::bright_show_level_cycle(); }
    // "bright_show_cd": whole seconds after the local midnight before it may open.
    static int Cooldown() { return RemoteConfigValues::bright_show_cd(); }
};

} // namespace game
