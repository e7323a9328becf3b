#pragma once

#include <string>

namespace engine {

// Hands a web address to the system's browser; false when none could be started.
bool OpenUrl(const std::string& url);

} // namespace engine
