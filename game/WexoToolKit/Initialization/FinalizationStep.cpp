/*
 * Closes the start-up chain, and its order matters: the completion flag is set first, so listeners
 * reached through InitializeInvoke already see start-up as complete.
 */
#include "game/WexoToolKit/Initialization/FinalizationStep.h"

#include "game/WexoToolKit/Runtime/Core/PurchaseManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKitContext.h"
#include "game/WexoToolKit/Runtime/Data/AnalyticsSettings.h"
#include "game/WexoToolKit/Runtime/Data/SDKSettings.h"
#include "game/WexoToolKit/UIElements/LoadingScreen.h"

namespace game {

engine::Task<bool> FinalizationStep::Execute() {
    WexoToolKitContext& context = *_context;
    context.IsInitializeCompleted = true;
    context.PushNotificationManager->Init();
    context.InitializeInvoke();
    // After Initialized, so that whatever grants a purchase (the subscription rewards) is listening.
    if (context.PurchaseManager) context.PurchaseManager->OpenUnfinishedGrants();
    // Both settings objects stay in place until the calls above return, so listeners run by them
    // can still read the settings.
    SDKSettings::SetInstance(nullptr);
    AnalyticsSettings::SetInstance(nullptr);
    if (UIElements::LoadingScreen* screen = context._loadingScreen.Get()) screen->Hide();
    co_return true;
}

} // namespace game
