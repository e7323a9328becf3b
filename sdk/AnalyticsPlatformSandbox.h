#pragma once

#include <optional>
#include <string>

namespace sdk {

// A local stand-in for the analytics platform's remote-value reads: every integer reads as 0, as
// an edition with no platform connected sees it. A test can make reads fail to reach a reader's
// error path. Its failures name it a sandbox.
class AnalyticsPlatformSandbox {
public:
    // The integer remote value of `key`: 0; throws std::runtime_error while reads are made to fail.
    static int GetIntValue(const std::string& key);
    // Makes every read throw with a message naming the sandbox and `reason`; none reads again.
    static void FailReads(std::optional<std::string> reason);
    // Back to plain reads.
    static void Reset() { FailReads(std::nullopt); }

private:
    static inline std::optional<std::string> _failure;
};

} // namespace sdk
