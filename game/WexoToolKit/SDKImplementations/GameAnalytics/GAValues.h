#pragma once

#include "game/WexoToolKit/Runtime/Core/RemoteConfig/DefaultRemoteValue.h"

namespace game {

// The analytics-platform edition's value getters; its service is not connected in this edition.
class GABoolValue : public DefaultRemoteValue {};
class GAFloatValue : public DefaultRemoteValue {};
class GAIntValue : public DefaultRemoteValue {};
class GAStringValue : public DefaultRemoteValue {};

} // namespace game
