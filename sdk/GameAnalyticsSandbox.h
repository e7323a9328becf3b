#pragma once

#include <optional>
#include <string>

namespace sdk {

// A local stand-in for the game-analytics SDK's remote-configuration readiness: never ready, as an
// edition with no SDK connected sees it. A test can make it ready or make the check fail. Its
// failures name it a sandbox.
class GameAnalyticsSandbox {
public:
    // Whether the SDK's remote configuration has arrived; throws std::runtime_error while the check
    // is made to fail.
    static bool IsRemoteConfigsReady();
    static void SetRemoteConfigsReady(bool ready) { _ready = ready; }
    // Makes every check throw with a message naming the sandbox and `reason`; none checks again.
    static void FailChecks(std::optional<std::string> reason);
    // Not ready, checks that work.
    static void Reset();

private:
    static inline bool _ready = false;
    static inline std::optional<std::string> _failure;
};

} // namespace sdk
