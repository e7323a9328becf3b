#pragma once

#include "game/WexoToolKit/Runtime/Core/Subscriptions/UniversalSubscription.h"

namespace game {

// The other store's offers: the same offer screens as this edition's store.
class AmazonSubscription : public UniversalSubscription {};

} // namespace game
