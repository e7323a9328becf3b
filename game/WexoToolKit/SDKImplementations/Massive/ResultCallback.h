#pragma once

#include <optional>
#include <string>

namespace game {

// The SDK's answer to one call: success, or the failure's exception (which may carry no message).
struct MassiveResult {
    bool isSuccess = false;
    bool hasException = false;
    std::optional<std::string> exceptionMessage;
};

// The bandwidth-sharing SDK's result callback (a "kotlin.jvm.functions.Function1" proxy) for one
// named action; logs the outcome.
class ResultCallback {
public:
    static constexpr const char* INTERFACE_NAME = "kotlin.jvm.functions.Function1";
    static constexpr const char* UNKNOWN_ERROR = "Unknown error";

    explicit ResultCallback(std::string actionName) : ActionName(std::move(actionName)) {}

    void invoke(const MassiveResult& result) const;

    std::string ActionName;
};

} // namespace game
