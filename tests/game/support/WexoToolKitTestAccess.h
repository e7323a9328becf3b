#pragma once

#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"
#include "game/WexoToolKit/Runtime/Data/AnalyticsSettings.h"
#include "game/WexoToolKit/Runtime/Data/SDKSettings.h"
#include "game/WexoToolKit/Runtime/Data/TutorialAnalyticsStagesConfig.h"
#include "game/support/ApplovingInitTestAccess.h"
#include "game/support/EventsObserverTestAccess.h"

#include "sdk/AttributionSandbox.h"

#include <memory>

namespace game {

// What tests do to the toolkit that a run never does.
struct WexoToolKitTestAccess {
    // Drops the instance, its context and the bus, and forgets the settings assets and the SDK starts.
    static void Reset() {
        WexoToolKit::InstanceStorage().reset();
        EventsObserverTestAccess::Forget();
        ApplovingInitTestAccess::Forget();
        SDKSettings::SetInstance(nullptr);
        AnalyticsSettings::SetInstance(nullptr);
        TutorialAnalyticsStagesConfig::SetInstance(nullptr);
        sdk::AttributionSandbox::Reset();
    }
    // Replaces the toolkit's context.
    static void SetContext(WexoToolKit& toolkit, std::unique_ptr<WexoToolKitContext> context) { toolkit._contextStorage = std::move(context); }
    // Makes the next Initilize run `pipeline` instead of the default chain.
    static void SetPipelineForNextStart(WexoToolKit& toolkit, std::unique_ptr<BaseInitializationStep> pipeline) {
        toolkit._pendingPipeline = std::move(pipeline);
    }
};

} // namespace game
