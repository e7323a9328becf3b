#pragma once

#include <string_view>

namespace game {

// The toolkit's logger, also used by the state machine. Both entries print nothing; they are
// kept so that the texts handed to them stay where they are written.
class WexoGamesLoger {
public:
    static void DebugLog(std::string_view text);
    static void DebugError(std::string_view text);
};

} // namespace game
