/*
 * Runs a callback after a delay unless cancelled. The coroutine holds its own share of State, so
 * it can outlive the handler; Cancel only marks that state, and the coroutine checks the mark when
 * it wakes.
 */
#include "game/WexoToolKit/Runtime/Core/RemoteConfig/ConfigUpdatedTimeoutHandler.h"

#include "engine/async/Delay.h"

namespace game {

namespace {

engine::Task<void> Wait(std::shared_ptr<ConfigUpdatedTimeoutHandler::State> state);

} // namespace

void ConfigUpdatedTimeoutHandler::Start(std::function<void()> onTimeout) {
    // The state is never reset, so one handler serves one wait, even after Cancel.
    if (_state) return;
    _state = std::make_shared<State>();
    _state->onTimeout = std::move(onTimeout);
    Wait(_state).Forget();
}

void ConfigUpdatedTimeoutHandler::Cancel() {
    if (!_state) return;
    _state->cancelled = true;
    _state->onTimeout = nullptr;
}

namespace {

engine::Task<void> Wait(std::shared_ptr<ConfigUpdatedTimeoutHandler::State> state) {
    co_await engine::Delay(ConfigUpdatedTimeoutHandler::CONFIG_UPDATE_TIMEOUT_SECONDS * 1000);
    if (state->cancelled) co_return;
    state->ranOut = true;
    // Moved to a local first, so a callback that calls Cancel does not destroy itself while
    // running.
    if (auto onTimeout = std::move(state->onTimeout)) onTimeout();
}

} // namespace

} // namespace game
