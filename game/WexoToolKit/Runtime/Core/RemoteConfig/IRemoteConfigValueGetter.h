#pragma once

#include <string>

namespace game {

// Reads one kind of remote value by key: the provider's value, or the default.
class IRemoteConfigValueGetter {
public:
    virtual ~IRemoteConfigValueGetter() = default;
    virtual int TryGetValue(const std::string& id, int defaultValue) = 0;
    virtual float TryGetValue(const std::string& id, float defaultValue) = 0;
    virtual std::string TryGetValue(const std::string& id, const std::string& defaultValue) = 0;
    virtual bool TryGetValue(const std::string& id, bool defaultValue) = 0;
};

} // namespace game
