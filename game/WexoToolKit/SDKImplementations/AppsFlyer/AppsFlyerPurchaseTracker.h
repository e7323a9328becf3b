#pragma once

#include "game/WexoToolKit/Runtime/Core/Analytics/ITracker.h"

namespace game {

// Reports a purchase to the attribution service's purchase validation, as the purchase-success tracker does. Not registered: no setting selects it.
class AppsFlyerPurchaseTracker : public ITracker {
public:
    void TrackEvent(DesignEvent& designEvent) override;
};

} // namespace game
