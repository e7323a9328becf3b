#pragma once

#include "game/WexoToolKit/Runtime/Core/Analytics/DesignEventExtended.h"

#include <optional>
#include <string>

namespace game {

// A design event with the builders of the standard events. Each builder writes its keys in order,
// sets the name and returns an extended event sharing this one's values.
class DesignEventBasic : public DesignEvent {
public:
    DesignEventBasic() = default;
    // An event that takes `source`'s name and shares its values.
    explicit DesignEventBasic(const DesignEvent& source) : DesignEvent(source, ShareValues{}) {}

    // The given values merged after the current ones (a pair equal in key and value is taken once; a
    // given key that clashes with another value, only "ab_id" can, keeps the event's value); none
    // leaves the values as they are.
    DesignEventExtended SetCustomEvent(const std::string& eventName, const std::optional<DesignEventValueList>& values = std::nullopt);
    // "video_ads_available": "ad_type", "ad_placement", "result" "success" or "not_available".
    DesignEventExtended SetVideoAdsAvailableEvent(const std::string& adType, const std::string& adPlacement, bool isAvailable);
    // "video_ads_started": "ad_type", "ad_placement", "result" "start" or "cancel".
    DesignEventExtended SetVideoAdsStarted(const std::string& adType, const std::string& adPlacement, bool isStarted);
    // "video_ads_watch": "ad_type", "ad_placement", "result", "level_number".
    DesignEventExtended SetVideoAdsWatched(const std::string& adType, const std::string& adPlacement, int levelNumber,
                                           const std::string& result);
    // "payment_success" with the given values.
    DesignEventExtended SetPaymentSuccess(const DesignEventValueList& values);
    // "level_start".
    DesignEventExtended SetLevelStartEvent(int levelNumber, int levelStartCount, const std::string& levelType, int cycleNumber,
                                           int levelIndex, int previousLevelNumber);
    // "level_finish".
    DesignEventExtended SetLevelFinishEvent(int levelNumber, int levelStartCount, const std::string& levelType, int cycleNumber,
                                            int levelIndex, int timeInSeconds, const std::string& result);
    // "tutorial": "tutorial_name", "tutorial_step".
    DesignEventExtended SetTutorialStepEvent(const std::string& tutorialName, const std::string& step);
    // "purchase_click" with the given values.
    DesignEventExtended SetPurchaseStart(const DesignEventValueList& values);
    // Each pair through AddKeyValue, in order; the name is unchanged.
    void SetValues(const DesignEventValueList& values);

    // "{0}_level_{1}" of a level number and type.
    static std::string LevelName(int levelNumber, const std::string& levelType);
};

} // namespace game
