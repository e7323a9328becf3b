#pragma once

#include "game/WexoToolKit/Runtime/Core/Subscriptions/UniversalSubscription.h"

namespace game {

// The test doubles' offers: exactly this edition's offer screens, so a tester sees the real flow.
class MockSubscription : public UniversalSubscription {};

} // namespace game
