#pragma once

#include "game/WexoToolKit/Runtime/Core/Analytics/ITracker.h"

namespace game {

// Sends "af_subscribe_show" for a subscription offer, else "af_purchase_show", with all the event's values.
class AppsFlyerSubscriptionShowTracker : public ITracker {
public:
    void TrackEvent(DesignEvent& designEvent) override;
};

} // namespace game
