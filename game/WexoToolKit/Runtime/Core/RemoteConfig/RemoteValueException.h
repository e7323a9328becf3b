#pragma once

#include <exception>
#include <string>

namespace game {

// How a value getter reports a remote value it could not read.
class RemoteValueException {
public:
    // "[<className>] incorrect Id <the error's message> id: <id>" to the toolkit logger.
    static void Show(const std::string& className, const std::exception& exception, const std::string& id);
};

} // namespace game
