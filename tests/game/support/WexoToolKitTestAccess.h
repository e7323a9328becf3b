#pragma once

#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"
#include "game/WexoToolKit/Runtime/Data/AnalyticsSettings.h"
#include "game/WexoToolKit/Runtime/Data/SDKSettings.h"
#include "game/WexoToolKit/Runtime/Data/TutorialAnalyticsStagesConfig.h"
#include "game/support/ApplovingInitTestAccess.h"

#include "sdk/AttributionSandbox.h"

namespace game {

// What tests do to the toolkit that a run never does.
struct WexoToolKitTestAccess {
    // Drops the instance, its context and the bus, and forgets the settings assets and the SDK starts.
    static void Reset() {
        WexoToolKit::InstanceStorage().reset();
        EventsObserver::ResetInstance();
        ApplovingInitTestAccess::Forget();
        SDKSettings::SetInstance(nullptr);
        AnalyticsSettings::SetInstance(nullptr);
        TutorialAnalyticsStagesConfig::SetInstance(nullptr);
        sdk::AttributionSandbox::Reset();
    }
};

} // namespace game
