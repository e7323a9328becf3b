/*
 * Fills in the standard design events and names them. A builder writes its pairs into this event's
 * values, sets the event name, and returns a DesignEventExtended that shares those values, so
 * AddConnectionStatus on the result still lands in the same map. Two routes lead in:
 * SetCustomEvent merges a whole list and swaps it in, while the other builders go pair by pair
 * through AddKeyValue, directly or by way of SetValues. Since state stays in the object, callers
 * use a new DesignEventBasic for each event.
 */
#include "game/WexoToolKit/Runtime/Core/Analytics/DesignEventBasic.h"

#include "game/WexoToolKit/Runtime/Core/Analytics/DesignEventKeys.h"
#include "game/WexoToolKit/Runtime/Core/ApplicationStatus.h"

#include <fmt/format.h>

namespace game {

using Keys = DesignEventKeys;

// Reachability is read at the moment of the call, so call it just before sending. Returning *this
// lets the call sit inside the send expression.
DesignEventExtended& DesignEventExtended::AddConnectionStatus() {
    AddKeyValue("connection", ApplicationStatus::IsInternetReachable() ? "1" : "0");
    return *this;
}

// The number comes first: level 12 of type "hard" gives "12_level_hard".
std::string DesignEventBasic::LevelName(int levelNumber, const std::string& levelType) {
    return fmt::format("{0}_level_{1}", levelNumber, levelType);
}

// Works on a copy of the entries and installs it with one Replace, so the current pairs keep their
// places and new ones follow in the given order.
DesignEventExtended DesignEventBasic::SetCustomEvent(const std::string& eventName, const std::optional<DesignEventValueList>& values) {
    if (values) {
        DesignEventValueList merged = Values().Entries();
        for (const auto& pair : *values) {
            const std::string* existing = nullptr;
            for (const auto& entry : merged) {
                if (entry.first == pair.first) existing = &entry.second;
            }
            // Pairs appended earlier in this loop are searched too, so of two given pairs with one
            // key the first wins: ("a","1") then ("a","2") leaves "1".
            if (!existing) merged.push_back(pair);
        }
        Values().Replace(std::move(merged));
    }
    // Set even when no values were given, which makes the name alone a complete event.
    SetEventName(eventName);
    return DesignEventExtended(*this);
}

DesignEventExtended DesignEventBasic::SetVideoAdsAvailableEvent(const std::string& adType, const std::string& adPlacement, bool isAvailable) {
    AddKeyValue(Keys::AdType, adType);
    AddKeyValue(Keys::AdPlacement, adPlacement);
    // The flag becomes one of two fixed words, not "1" or "0" as the connection value does.
    AddKeyValue(Keys::Result, isAvailable ? "success" : "not_available");
    SetEventName("video_ads_available");
    return DesignEventExtended(*this);
}

DesignEventExtended DesignEventBasic::SetVideoAdsStarted(const std::string& adType, const std::string& adPlacement, bool isStarted) {
    AddKeyValue(Keys::AdType, adType);
    AddKeyValue(Keys::AdPlacement, adPlacement);
    AddKeyValue(Keys::Result, isStarted ? "start" : "cancel");
    SetEventName("video_ads_started");
    return DesignEventExtended(*this);
}

DesignEventExtended DesignEventBasic::SetVideoAdsWatched(const std::string& adType, const std::string& adPlacement, int levelNumber,
                                                         const std::string& result) {
    AddKeyValue(Keys::AdType, adType);
    AddKeyValue(Keys::AdPlacement, adPlacement);
    AddKeyValue(Keys::Result, result);
    AddKeyValue(Keys::LevelNumber, std::to_string(levelNumber));
    SetEventName("video_ads_watch");
    return DesignEventExtended(*this);
}

// Takes the pairs through AddKeyValue, not through the merge of SetCustomEvent.
DesignEventExtended DesignEventBasic::SetPaymentSuccess(const DesignEventValueList& values) {
    SetValues(values);
    SetEventName("payment_success");
    return DesignEventExtended(*this);
}

DesignEventExtended DesignEventBasic::SetLevelStartEvent(int levelNumber, int levelStartCount, const std::string& levelType, int cycleNumber,
                                                         int levelIndex, int previousLevelNumber) {
    AddKeyValue(Keys::LevelNumber, std::to_string(levelNumber));
    // Built from the same number and type that are also written on their own, so the three values
    // agree.
    AddKeyValue(Keys::LevelName, LevelName(levelNumber, levelType));
    AddKeyValue(Keys::LevelStartCount, std::to_string(levelStartCount));
    AddKeyValue(Keys::LevelType, levelType);
    AddKeyValue(Keys::LevelCycleNumber, std::to_string(cycleNumber));
    AddKeyValue(Keys::LevelIndex, std::to_string(levelIndex));
    AddKeyValue(Keys::LevelPreviousNumber, std::to_string(previousLevelNumber));
    SetEventName("level_start");
    return DesignEventExtended(*this);
}

// Shares its first six keys with the start event, then ends with the time spent and the result
// instead of the previous level number.
DesignEventExtended DesignEventBasic::SetLevelFinishEvent(int levelNumber, int levelStartCount, const std::string& levelType, int cycleNumber,
                                                          int levelIndex, int timeInSeconds, const std::string& result) {
    AddKeyValue(Keys::LevelNumber, std::to_string(levelNumber));
    AddKeyValue(Keys::LevelName, LevelName(levelNumber, levelType));
    AddKeyValue(Keys::LevelStartCount, std::to_string(levelStartCount));
    AddKeyValue(Keys::LevelType, levelType);
    AddKeyValue(Keys::LevelCycleNumber, std::to_string(cycleNumber));
    AddKeyValue(Keys::LevelIndex, std::to_string(levelIndex));
    AddKeyValue(Keys::LevelTime, std::to_string(timeInSeconds));
    AddKeyValue(Keys::Result, result);
    SetEventName("level_finish");
    return DesignEventExtended(*this);
}

DesignEventExtended DesignEventBasic::SetTutorialStepEvent(const std::string& tutorialName, const std::string& step) {
    AddKeyValue(Keys::TutorialName, tutorialName);
    AddKeyValue(Keys::TutorialStep, step);
    SetEventName("tutorial");
    return DesignEventExtended(*this);
}

DesignEventExtended DesignEventBasic::SetPurchaseStart(const DesignEventValueList& values) {
    SetValues(values);
    SetEventName("purchase_click");
    return DesignEventExtended(*this);
}

// An empty list adds nothing.
void DesignEventBasic::SetValues(const DesignEventValueList& values) {
    for (const auto& pair : values) AddKeyValue(pair.first, pair.second);
}

} // namespace game
