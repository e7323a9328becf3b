#pragma once

#include "game/WexoToolKit/Runtime/Core/RemoteConfig/IRemoteConfigValueGetter.h"

namespace game {

// The value getters of the product-analytics edition; its service is not connected in this edition, so each answers the
// default, whatever the type.
class DevToDevRemoteValue : public IRemoteConfigValueGetter {
public:
    int TryGetValue(const std::string&, int defaultValue) override { return defaultValue; }
    float TryGetValue(const std::string&, float defaultValue) override { return defaultValue; }
    std::string TryGetValue(const std::string&, const std::string& defaultValue) override { return defaultValue; }
    bool TryGetValue(const std::string&, bool defaultValue) override { return defaultValue; }
    // The product-analytics SDK would take the local defaults here; nothing to hand them to.
    void SetDefaultValue() {}
};

class DevToDevBoolValue : public DevToDevRemoteValue {};
class DevToDevFloatValue : public DevToDevRemoteValue {};
class DevToDevIntValue : public DevToDevRemoteValue {};
class DevToDevStringValue : public DevToDevRemoteValue {};

} // namespace game
