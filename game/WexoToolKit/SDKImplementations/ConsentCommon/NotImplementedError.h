#pragma once

#include <stdexcept>
#include <string>

namespace game {

// Thrown by consent dialogs that this platform does not have; callers of an edition that selects
// them catch it.
class NotImplementedError : public std::logic_error {
public:
    explicit NotImplementedError(const std::string& message) : std::logic_error(message) {}
};

} // namespace game
