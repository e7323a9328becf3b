#pragma once

#include "game/WexoToolKit/Runtime/Core/Events/ObservableEnums.h"

#include <string>

namespace game {

// Builds bus event names from enumeration member names (never their numbers).
class EventsNameCreator {
public:
    // "Start", "Win", "RemoteConfigUpdated", ...
    static std::string GetName(GameLoopEnum action) { return EnumName(action); }
    // "InterstitialHidden", "RewardedRequest", ...
    static std::string GetName(AdTypes type, AdActionsEnum action) { return EnumName(type) + EnumName(action); }
    // "ConsentAgreed", ...
    static std::string GetName(AdTypes type, MonetizationActionsEnum action) { return EnumName(type) + EnumName(action); }
    // "PushNotificationPushOpened", ...
    static std::string GetName(GameLoopEnum family, PushActionsEnum action) { return EnumName(family) + EnumName(action); }
    // "PurchaseSuccess", ...
    static std::string GetName(PurchaseActions action) { return EnumName(action); }
    // "RequestNativeShow".
    static std::string GetName(RateUsEnum action) { return EnumName(action); }
    // "UserIdObtained".
    static std::string GetName(AnalyticsEventsEnum action) { return EnumName(action); }
};

} // namespace game
