#pragma once

#include "game/WexoToolKit/Runtime/Core/Push/IPushNotificationService.h"

namespace game {

// The analytics-platform edition's push service; no such service is connected here, so its start does
// nothing.
class FirebasePushNotificationService : public IPushNotificationService {
public:
    void Init() override {}
};

} // namespace game
