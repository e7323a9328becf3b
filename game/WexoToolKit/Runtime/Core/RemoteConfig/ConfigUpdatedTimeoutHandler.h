#pragma once

#include <functional>
#include <memory>

namespace game {

// The remote configuration's fallback: a 30-second wait on the unscaled clock, resumed on the main
// thread, after which `onTimeout` runs unless the wait was cancelled first.
class ConfigUpdatedTimeoutHandler {
public:
    static constexpr int CONFIG_UPDATE_TIMEOUT_SECONDS = 30;

    ConfigUpdatedTimeoutHandler() = default;
    ~ConfigUpdatedTimeoutHandler() { Cancel(); }
    ConfigUpdatedTimeoutHandler(const ConfigUpdatedTimeoutHandler&) = delete;
    ConfigUpdatedTimeoutHandler& operator=(const ConfigUpdatedTimeoutHandler&) = delete;

    // Starts the wait; a second Start does nothing.
    void Start(std::function<void()> onTimeout);
    // The pending wait ends without running anything.
    void Cancel();
    // True once the wait ran to its end.
    bool HasRunOut() const { return _state && _state->ranOut; }

    // What the wait shares with its handler.
    struct State {
        bool cancelled = false;
        bool ranOut = false;
        std::function<void()> onTimeout;
    };

private:
    std::shared_ptr<State> _state;
};

} // namespace game
