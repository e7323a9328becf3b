#pragma once

#include "game/WexoToolKit/Runtime/Core/RemoteConfig/IRemoteConfigValueGetter.h"

namespace game {

// The analytics platform's value getters. The platform's reads are not connected in this edition,
// except the integer read, which goes to the platform (a sandbox here).

// Answers the default, whatever the type.
class FBDefaultValue : public IRemoteConfigValueGetter {
public:
    int TryGetValue(const std::string&, int defaultValue) override { return defaultValue; }
    float TryGetValue(const std::string&, float defaultValue) override { return defaultValue; }
    std::string TryGetValue(const std::string&, const std::string& defaultValue) override { return defaultValue; }
    bool TryGetValue(const std::string&, bool defaultValue) override { return defaultValue; }
};

class FBBoolValue : public FBDefaultValue {};
class FBFloatValue : public FBDefaultValue {};
class FBStringValue : public FBDefaultValue {};

// Answers the platform's integer for the key; when the read fails it reports the key through
// RemoteValueException and answers the default. It serves integers only: asking it for another
// type throws std::bad_cast.
class FBIntValue : public IRemoteConfigValueGetter {
public:
    int TryGetValue(const std::string& id, int defaultValue) override;
    float TryGetValue(const std::string& id, float defaultValue) override;
    std::string TryGetValue(const std::string& id, const std::string& defaultValue) override;
    bool TryGetValue(const std::string& id, bool defaultValue) override;

    // The platform's integer remote value of `key`; throws when the platform cannot read it.
    static int GetIntValue(const std::string& key);
};

} // namespace game
