#pragma once

#include "game/WexoToolKit/Runtime/Core/Analytics/ITracker.h"

namespace game {

// The product-analytics service's trackers, one per event family the analytics settings can route
// to it. The service is not connected in this edition, so each reports nothing.
class DTDCustomEventTracker : public ITracker {
public:
    void TrackEvent(DesignEvent&) override {}
};
class DTDHardCurrencyTracker : public ITracker {
public:
    void TrackEvent(DesignEvent&) override {}
};
class DTDLevelCompleteTracker : public ITracker {
public:
    void TrackEvent(DesignEvent&) override {}
};
class DTDLevelFailTracker : public ITracker {
public:
    void TrackEvent(DesignEvent&) override {}
};
class DTDLevelStartTracker : public ITracker {
public:
    void TrackEvent(DesignEvent&) override {}
};
class DTDLevelUpTracker : public ITracker {
public:
    void TrackEvent(DesignEvent&) override {}
};
class DTDPurchaseSuccessTracker : public ITracker {
public:
    void TrackEvent(DesignEvent&) override {}
};
class DTDSendCurrentBalance : public ITracker {
public:
    void TrackEvent(DesignEvent&) override {}
};
class DTDSoftCurrencyTracker : public ITracker {
public:
    void TrackEvent(DesignEvent&) override {}
};
class DTDTutorialCompleteTracker : public ITracker {
public:
    void TrackEvent(DesignEvent&) override {}
};
class DTDTutorialStepTracker : public ITracker {
public:
    void TrackEvent(DesignEvent&) override {}
};

} // namespace game
