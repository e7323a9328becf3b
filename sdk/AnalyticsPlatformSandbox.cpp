/*
 * Answers every integer read with 0 until FailReads stores a reason; while one is stored, each
 * read throws and names its key.
 */
#include "sdk/AnalyticsPlatformSandbox.h"

#include "sdk/Sandbox.h"

#include <stdexcept>
#include <utility>

namespace sdk {

int AnalyticsPlatformSandbox::GetIntValue(const std::string& key) {
    if (_failure) throw std::runtime_error("analytics platform " + std::string(SANDBOX_LABEL) + ": " + *_failure + " (" + key + ")");
    return 0;
}

void AnalyticsPlatformSandbox::FailReads(std::optional<std::string> reason) { _failure = std::move(reason); }

} // namespace sdk
