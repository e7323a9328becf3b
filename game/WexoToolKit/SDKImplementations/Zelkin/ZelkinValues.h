#pragma once

#include "game/WexoToolKit/Runtime/Core/RemoteConfig/IRemoteConfigValueGetter.h"

namespace game {

// The partner edition's value getters; its service is not connected in this edition, so each
// answers the default, whatever the type.
class ZelkinRemoteValue : public IRemoteConfigValueGetter {
public:
    int TryGetValue(const std::string&, int defaultValue) override { return defaultValue; }
    float TryGetValue(const std::string&, float defaultValue) override { return defaultValue; }
    std::string TryGetValue(const std::string&, const std::string& defaultValue) override { return defaultValue; }
    bool TryGetValue(const std::string&, bool defaultValue) override { return defaultValue; }
};

class ZelkinBoolValue : public ZelkinRemoteValue {};
class ZelkinFloatValue : public ZelkinRemoteValue {};
class ZelkinIntValue : public ZelkinRemoteValue {};
class ZelkinStringValue : public ZelkinRemoteValue {};

} // namespace game
