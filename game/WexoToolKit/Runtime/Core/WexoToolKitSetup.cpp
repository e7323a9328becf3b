/*
 * Makes the toolkit's types known to the asset registry, first the data assets directly and then
 * ads, purchases and views through their own registration functions. It ends by capturing the main
 * thread.
 */
#include "game/WexoToolKit/Runtime/Core/WexoToolKitSetup.h"

#include "game/WexoToolKit/Runtime/Core/Ads/AdsSetup.h"
#include "game/WexoToolKit/Runtime/Core/MainThreadDispatcher.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/PurchasesSetup.h"
#include "game/WexoToolKit/Runtime/Data/AnalyticsSettings.h"
#include "game/WexoToolKit/Runtime/Data/EncryptedKeys.h"
#include "game/WexoToolKit/Runtime/Data/KeyStoreCipherSettings.h"
#include "game/WexoToolKit/Runtime/Data/SDKSettings.h"
#include "game/WexoToolKit/Runtime/Data/TutorialAnalyticsStagesConfig.h"
#include "game/WexoToolKit/UIElements/Consent/ConsentViewTemplate.h"
#include "game/WexoToolKit/UIElements/RateUs/RateUsViewTemplate.h"
#include "game/WexoToolKit/UIElements/Subscriptions/SubscriptionViewsSetup.h"

#include "engine/assets/AssetRegistry.h"

namespace game {

void RegisterWexoToolKit() {
    // The name is passed as a string apart from the class, so renaming a class leaves the
    // registered name as it was.
    engine::AssetRegistry::RegisterType<SDKSettings>("SDKSettings");
    engine::AssetRegistry::RegisterType<AnalyticsSettings>("AnalyticsSettings");
    engine::AssetRegistry::RegisterType<EncryptedKeys>("EncryptedKeys");
    engine::AssetRegistry::RegisterType<KeyStoreCipherSettings>("KeyStoreCipherSettings");
    engine::AssetRegistry::RegisterType<TutorialAnalyticsStagesConfig>("TutorialAnalyticsStagesConfig");
    RegisterAds();
    RegisterPurchases();
    RateUsViewTemplate::Register();
    ConsentViewTemplate::Register();
    RegisterSubscriptionViews();
    // No thread is passed in, so the caller must already be on the main thread when it runs this
    // function.
    MainThreadDispatcher::CaptureMainThread();
}

} // namespace game
