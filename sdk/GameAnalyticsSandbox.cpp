/*
 * Reports a settable readiness flag, unless a stored reason makes the check throw first; both are
 * static, so they last until changed or Reset.
 */
#include "sdk/GameAnalyticsSandbox.h"

#include "sdk/Sandbox.h"

#include <stdexcept>
#include <utility>

namespace sdk {

bool GameAnalyticsSandbox::IsRemoteConfigsReady() {
    if (_failure) throw std::runtime_error("game analytics " + std::string(SANDBOX_LABEL) + ": " + *_failure);
    return _ready;
}

void GameAnalyticsSandbox::FailChecks(std::optional<std::string> reason) { _failure = std::move(reason); }

void GameAnalyticsSandbox::Reset() {
    _ready = false;
    _failure.reset();
}

} // namespace sdk
