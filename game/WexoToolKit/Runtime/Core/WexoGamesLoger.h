#pragma once

#include <functional>
#include <string_view>

namespace game {

// The toolkit's logger, also used by the state machine. Both entries print nothing; they are
// kept so that the texts handed to them stay where they are written. A hook (diagnostics, tests)
// sees every text all the same.
class WexoGamesLoger {
public:
    using Hook = std::function<void(bool isError, std::string_view text)>;

    static void DebugLog(std::string_view text);
    static void DebugError(std::string_view text);
    // Replaces the hook; an empty function removes it.
    static void SetHook(Hook hook);
};

} // namespace game
