#pragma once

#include "game/WexoToolKit/Runtime/Core/Push/IPushNotificationService.h"

namespace game {

// The product-analytics edition's push service; no such service is connected here, so its start does
// nothing.
class DevToDevPushNotificationService : public IPushNotificationService {
public:
    void Init() override {}
};

} // namespace game
