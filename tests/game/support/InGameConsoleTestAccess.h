#pragma once

#include "game/WexoToolKit/Runtime/Core/DebugConsole/InGameConsole.h"

#include <utility>

namespace game {

// What tests set on the in-game console in place of a builder.
struct InGameConsoleTestAccess {
    static void SetLabel(InGameConsole& console, engine::Ref<engine::Text> value) { console._label = std::move(value); }
    static const engine::Ref<engine::Text>& Label(const InGameConsole& console) { return console._label; }
};

} // namespace game
