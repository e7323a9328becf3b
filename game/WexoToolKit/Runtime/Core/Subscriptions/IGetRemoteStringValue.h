#pragma once

#include "engine/async/Task.h"

#include <string>

namespace game {

// A remote text value, as the offer-screen downloader reads it.
class IGetRemoteStringValue {
public:
    virtual ~IGetRemoteStringValue() = default;
    virtual engine::Task<std::string> GetRemoteStringValue(std::string key, std::string defaultValue) = 0;
};

} // namespace game
