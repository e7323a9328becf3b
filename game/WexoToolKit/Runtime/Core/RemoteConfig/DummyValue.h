#pragma once

#include "game/WexoToolKit/Runtime/Core/RemoteConfig/IRemoteConfigFactory.h"
#include "game/WexoToolKit/Runtime/Core/RemoteConfig/IRemoteConfigValueGetter.h"

namespace game {

// The value getter of this edition: notes the key to the toolkit logger and answers the default.
class DummyValue : public IRemoteConfigValueGetter {
public:
    int TryGetValue(const std::string& id, int defaultValue) override;
    float TryGetValue(const std::string& id, float defaultValue) override;
    std::string TryGetValue(const std::string& id, const std::string& defaultValue) override;
    bool TryGetValue(const std::string& id, bool defaultValue) override;
};

// This edition's getter factory: every getter is a new DummyValue.
class RemoteConfigFactory : public IRemoteConfigFactory {
public:
    std::unique_ptr<IRemoteConfigValueGetter> CreateGetIntValue() override { return std::make_unique<DummyValue>(); }
    std::unique_ptr<IRemoteConfigValueGetter> CreateGetFloatValue() override { return std::make_unique<DummyValue>(); }
    std::unique_ptr<IRemoteConfigValueGetter> CreateGetStringValue() override { return std::make_unique<DummyValue>(); }
    std::unique_ptr<IRemoteConfigValueGetter> CreateGetBoolValue() override { return std::make_unique<DummyValue>(); }
    std::unique_ptr<IRemoteConfigValueGetter> CreateGetDummyValue() override { return std::make_unique<DummyValue>(); }
    std::unique_ptr<IRemoteConfigValueGetter> CreateGetDummyValueForABTesting() { return std::make_unique<DummyValue>(); }
};

} // namespace game
