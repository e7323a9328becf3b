#pragma once

#include "engine/core/EnumNames.h"

namespace game {

// Enumerations whose member names make the toolkit's bus event names.
ENGINE_ENUM(GameLoopEnum, Start = 0, Win = 1, Fail = 2, Init = 3, Leaved = 4, RemoteConfigUpdated = 5, RemoteConfigInited = 6,
            PushNotification = 7)
ENGINE_ENUM(AdTypes, Banner = 0, Interstitial = 1, Rewarded = 2, Subscription = 3, Consent = 4)
ENGINE_ENUM(AdActionsEnum, Undefined = 0, Clicked = 1, Shown = 2, Failed = 3, RewardRecieved = 4, Request = 5, Loaded = 6, Hidden = 7,
            AvailabilityStatus = 8, Watched = 9, Cancelled = 10, Updated = 11, ButtonAppeared = 12)
ENGINE_ENUM(MonetizationActionsEnum, Agreed = 0, Closed = 1, Declined = 2, Shown = 3)
ENGINE_ENUM(PushActionsEnum, PushOpened = 0, PushReceived = 1, PushRegisteredSuccess = 2, PushRegisteredError = 3)
ENGINE_ENUM(PurchaseActions, PurchaseSuccess = 0, PurchaseFailed = 1, DeferredPurchase = 2, PurchaseStarted = 3, PurchaseRestoreAllowed = 4,
            PurchaseRestored = 5, PurchaseProcessing = 6)
ENGINE_ENUM(RateUsEnum, RequestNativeShow = 0)
ENGINE_ENUM(AnalyticsEventsEnum, UserIdObtained = 0)
// Result codes that a purchase report may carry under "wexo_status_code".
ENGINE_ENUM(ToolkitStatusCodes, Success = 0, Failed = 1, PurchaseForceFulfillment = 100)

} // namespace game
