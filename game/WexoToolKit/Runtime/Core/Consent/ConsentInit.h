#pragma once

#include "game/WexoToolKit/Runtime/Core/ISDKInit.h"

namespace game {

// The base of consent start-ups; none stands in this edition's start-up list.
class ConsentInit : public ISDKInit {};

} // namespace game
