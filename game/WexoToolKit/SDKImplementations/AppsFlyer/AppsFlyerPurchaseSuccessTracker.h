#pragma once

#include "game/WexoToolKit/Runtime/Core/Analytics/ITracker.h"

namespace game {

// Reports a successful purchase ("payment_success") to the attribution service's purchase validation.
class AppsFlyerPurchaseSuccessTracker : public ITracker {
public:
    void TrackEvent(DesignEvent& designEvent) override;
};

} // namespace game
