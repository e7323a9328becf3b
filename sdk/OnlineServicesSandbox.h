#pragma once

#include "engine/async/Task.h"

#include <optional>
#include <string>

// The store's online-services core as a local sandbox: it starts on the next frame in the environment
// it is given, or fails with the message a test sets. Its failures name it a sandbox.
namespace sdk {

struct InitializationOptions {
    std::string environmentName;
    InitializationOptions& SetEnvironmentName(std::string name) {
        environmentName = std::move(name);
        return *this;
    }
};

class OnlineServicesSandbox {
public:
    // Completes on the next frame; throws std::runtime_error while starts are made to fail.
    static engine::Task<void> InitializeAsync(InitializationOptions options);
    static bool IsInitialized() { return _initialized; }
    // The environment of the last successful start ("" before one).
    static const std::string& Environment() { return _environment; }
    // Makes every start fail with a message naming the sandbox and `reason`; none fails again.
    static void FailStarts(std::optional<std::string> reason) { _failure = std::move(reason); }
    // Not started, starts that work.
    static void Reset();

private:
    static inline bool _initialized = false;
    static inline std::string _environment;
    static inline std::optional<std::string> _failure;
};

} // namespace sdk
