#pragma once

#include "game/WexoToolKit/Runtime/Core/RemoteConfig/IRemoteConfigValueGetter.h"

namespace game {

// The value getters of the analytics-platform edition; its service is not connected in this edition, so each answers the
// default, whatever the type.
class GARemoteValue : public IRemoteConfigValueGetter {
public:
    int TryGetValue(const std::string&, int defaultValue) override { return defaultValue; }
    float TryGetValue(const std::string&, float defaultValue) override { return defaultValue; }
    std::string TryGetValue(const std::string&, const std::string& defaultValue) override { return defaultValue; }
    bool TryGetValue(const std::string&, bool defaultValue) override { return defaultValue; }
};

class GABoolValue : public GARemoteValue {};
class GAFloatValue : public GARemoteValue {};
class GAIntValue : public GARemoteValue {};
class GAStringValue : public GARemoteValue {};

} // namespace game
