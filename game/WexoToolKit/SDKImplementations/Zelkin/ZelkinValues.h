#pragma once

#include "game/WexoToolKit/Runtime/Core/RemoteConfig/DefaultRemoteValue.h"

namespace game {

// The partner edition's value getters; its service is not connected in this edition, so each
// answers the default, whatever the type.
class ZelkinRemoteValue : public DefaultRemoteValue {};

class ZelkinBoolValue : public ZelkinRemoteValue {};
class ZelkinFloatValue : public ZelkinRemoteValue {};
class ZelkinIntValue : public ZelkinRemoteValue {};
class ZelkinStringValue : public ZelkinRemoteValue {};

} // namespace game
