#pragma once

#include <string_view>

namespace sdk {

// Every outside service on this machine is a local sandbox; this is how they name themselves.
inline constexpr std::string_view SANDBOX_LABEL = "sandbox";

bool IsSandbox();

} // namespace sdk
