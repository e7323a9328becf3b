/*
 * Declares one creator per value type plus a dummy, each handing the caller sole ownership of a
 * getter.
 */
#pragma once

#include "game/WexoToolKit/Runtime/Core/RemoteConfig/IRemoteConfigValueGetter.h"

#include <memory>

namespace game {

// Makes the typed value getters of one edition.
class IRemoteConfigFactory {
public:
    virtual ~IRemoteConfigFactory() = default;
    // The return type is the same for each creator, so the compiler does not stop a getter from
    // being asked for another type.
    virtual std::unique_ptr<IRemoteConfigValueGetter> CreateGetIntValue() = 0;
    virtual std::unique_ptr<IRemoteConfigValueGetter> CreateGetFloatValue() = 0;
    virtual std::unique_ptr<IRemoteConfigValueGetter> CreateGetStringValue() = 0;
    virtual std::unique_ptr<IRemoteConfigValueGetter> CreateGetBoolValue() = 0;
    virtual std::unique_ptr<IRemoteConfigValueGetter> CreateGetDummyValue() = 0;
};

} // namespace game
