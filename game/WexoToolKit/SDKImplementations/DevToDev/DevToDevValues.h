#pragma once

#include "game/WexoToolKit/Runtime/Core/RemoteConfig/DefaultRemoteValue.h"

namespace game {

// The product-analytics edition's value getters; its service is not connected in this edition.
class DevToDevRemoteValue : public DefaultRemoteValue {
public:
    // The product-analytics SDK would take the local defaults here; nothing to hand them to.
    void SetDefaultValue() {}
};

class DevToDevBoolValue : public DevToDevRemoteValue {};
class DevToDevFloatValue : public DevToDevRemoteValue {};
class DevToDevIntValue : public DevToDevRemoteValue {};
class DevToDevStringValue : public DevToDevRemoteValue {};

} // namespace game
