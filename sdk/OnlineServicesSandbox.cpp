/*
 * InitializeAsync waits a frame before it looks at the failure reason, so one set meanwhile still
 * counts; a failed start leaves the initialized flag and environment untouched.
 */
#include "sdk/OnlineServicesSandbox.h"

#include "sdk/Sandbox.h"

#include "engine/async/NextFrame.h"

#include <stdexcept>

namespace sdk {

engine::Task<void> OnlineServicesSandbox::InitializeAsync(InitializationOptions options) {
    co_await engine::NextFrame();
    if (_failure) throw std::runtime_error(std::string(SANDBOX_LABEL) + " online services: " + *_failure);
    _initialized = true;
    _environment = options.environmentName;
}

void OnlineServicesSandbox::Reset() {
    _initialized = false;
    _environment.clear();
    _failure.reset();
}

} // namespace sdk
