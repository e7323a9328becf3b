#pragma once

#include "game/WexoToolKit/Runtime/Core/Analytics/ITracker.h"

namespace game {

// Sends "af_subscribe_click" for a subscription's purchase click, else "af_purchase_click", with all the event's values.
class AppsFlyerPurchaseStartTracker : public ITracker {
public:
    void TrackEvent(DesignEvent& designEvent) override;
};

} // namespace game
