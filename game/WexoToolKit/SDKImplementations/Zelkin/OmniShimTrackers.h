#pragma once

#include "game/WexoToolKit/Runtime/Core/Analytics/ITracker.h"

namespace game {

// The partner wrapper SDK's trackers, one per event family the analytics settings can route to it.
// The wrapper is not connected in this edition, so each reports nothing.
class OmniShimDesignEventTracker : public ITracker {
public:
    void TrackEvent(DesignEvent&) override {}
};
class OmniShimExtraLevelCompleteTracker : public ITracker {
public:
    void TrackEvent(DesignEvent&) override {}
};
class OmniShimExtraLevelFailTracker : public ITracker {
public:
    void TrackEvent(DesignEvent&) override {}
};
class OmniShimExtraLevelStartTracker : public ITracker {
public:
    void TrackEvent(DesignEvent&) override {}
};
class OmniShimHardCurrencyTracker : public ITracker {
public:
    void TrackEvent(DesignEvent&) override {}
};
class OmniShimLevelFailTracker : public ITracker {
public:
    void TrackEvent(DesignEvent&) override {}
};
class OmniShimLevelFinishTracker : public ITracker {
public:
    void TrackEvent(DesignEvent&) override {}
};
class OmniShimLevelStartTracker : public ITracker {
public:
    void TrackEvent(DesignEvent&) override {}
};
class OmniShimPurchaseFailTracker : public ITracker {
public:
    void TrackEvent(DesignEvent&) override {}
};
class OmniShimPurchaseSuccessTracker : public ITracker {
public:
    void TrackEvent(DesignEvent&) override {}
};
class OmniShimRewardButtonAppearTracker : public ITracker {
public:
    void TrackEvent(DesignEvent&) override {}
};
class OmniShimSoftCurrencyTracker : public ITracker {
public:
    void TrackEvent(DesignEvent&) override {}
};
class OmniShimStageCompleteTracker : public ITracker {
public:
    void TrackEvent(DesignEvent&) override {}
};
class OmniShimStageFailTracker : public ITracker {
public:
    void TrackEvent(DesignEvent&) override {}
};
class OmniShimStageStartTracker : public ITracker {
public:
    void TrackEvent(DesignEvent&) override {}
};
class OmniShimTutorialCompleteTracker : public ITracker {
public:
    void TrackEvent(DesignEvent&) override {}
};
class OmniShimTutorialStepTracker : public ITracker {
public:
    void TrackEvent(DesignEvent&) override {}
};
class OmniShimUserInfoTracker : public ITracker {
public:
    void TrackEvent(DesignEvent&) override {}
};

// Puts the wrapper's trackers among the trackers the analytics settings can select (each under its
// own class name), or takes them out again. Registering twice adds nothing.
struct OmniShimTrackers {
    static void Register();
    static void Unregister();
};

} // namespace game
