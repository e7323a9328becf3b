/*
 * Picks the concrete adapter behind each toolkit interface from one static edition value, helped
 * by the enabled flags in the settings. The edition is read at each call, so it has to be selected
 * before anything is created; objects already handed out stay as they are. The start-up list also
 * creates the store listener, and the store handler made later must be given a listener of the
 * matching type. An ad object made for one ad kind can be passed in for the others, so that all of
 * them share it.
 */
#include "game/WexoToolKit/Runtime/Core/ImplementationsFactory.h"

#include "game/WexoToolKit/Runtime/Core/Ads/NoInternetAds.h"
#include "game/WexoToolKit/Runtime/Core/Consent/ConsentImplementations.h"
#include "game/WexoToolKit/Runtime/Core/RateUs/RateUsImplementations.h"
#include "game/WexoToolKit/Runtime/Core/RemoteConfig/DummyRemoteConfig.h"
#include "game/WexoToolKit/Runtime/Core/Subscriptions/SubscriptionImplementations.h"
#include "game/WexoToolKit/Runtime/Core/Subscriptions/UniversalSubscription.h"
#include "game/WexoToolKit/Runtime/Data/SDKSettings.h"
#include "game/WexoToolKit/SDKImplementations/Applovin/ApplovingAds.h"
#include "game/WexoToolKit/SDKImplementations/Applovin/ApplovingInit.h"
#include "game/WexoToolKit/SDKImplementations/AppsFlyer/AppsFlyerInit.h"
#include "game/WexoToolKit/SDKImplementations/EngineIAP/EngineGameServicesInit.h"
#include "game/WexoToolKit/SDKImplementations/EngineIAP/EngineSDKInit.h"
#include "game/WexoToolKit/SDKImplementations/EngineIAP/EngineStoreHandler.h"
#include "game/WexoToolKit/SDKImplementations/EngineIAP/EngineStoreListener.h"
#include "game/WexoToolKit/SDKImplementations/Bright/BrightConsent.h"
#include "game/WexoToolKit/SDKImplementations/Dummies/AndroidTune.h"
#include "game/WexoToolKit/SDKImplementations/Dummies/DummyAdsInit.h"
#include "game/WexoToolKit/SDKImplementations/Dummies/DummyPurchaseInit.h"
#include "game/WexoToolKit/SDKImplementations/Dummies/DummyStoreHandler.h"
#include "game/WexoToolKit/SDKImplementations/Dummies/DummyStoreListener.h"
#include "game/WexoToolKit/SDKImplementations/Bright/BrightSDKInit.h"
#include "game/WexoToolKit/SDKImplementations/GooglePlay/GooglePlayRateUs.h"
#include "game/WexoToolKit/SDKImplementations/IOS/IOSAttInit.h"
#include "game/WexoToolKit/SDKImplementations/IOS/IOSRateUs.h"
#include "game/WexoToolKit/SDKImplementations/Massive/MassiveSDKConsent.h"
#include "game/WexoToolKit/SDKImplementations/Massive/MassiveSDKInit.h"
#include "game/WexoToolKit/SDKImplementations/Mocks/MockAds.h"
#include "game/WexoToolKit/SDKImplementations/Mocks/MockPurchaseInit.h"
#include "game/WexoToolKit/SDKImplementations/Mocks/MockStoreHandler.h"
#include "game/WexoToolKit/SDKImplementations/Zelkin/OmniShimAds.h"
#include "game/WexoToolKit/SDKImplementations/Zelkin/OmniShimInit.h"
#include "game/WexoToolKit/SDKImplementations/Zelkin/OmniShimRateUs.h"
#include "game/WexoToolKit/SDKImplementations/Zelkin/OmniShimSubscription.h"
#include "game/WexoToolKit/SDKImplementations/Zelkin/OmniShimTrackers.h"

#include "engine/log/Log.h"

namespace game {

namespace {

// One object serves all three ad kinds.
std::shared_ptr<IInterstial> MakeAds(bool enabled) {
    // Mock and Dummy are settled before the enabled flag is looked at, so the ads setting has no
    // effect in those two editions. For the rest, false leads to the dummy ads whatever the
    // edition, Zelkin included.
    if (ImplementationsFactory::SelectedEdition() == ToolkitEdition::Mock) return std::make_shared<MockAds>();
    if (ImplementationsFactory::SelectedEdition() == ToolkitEdition::Dummy) return std::make_shared<DummyAdsImplementation>();
    if (ImplementationsFactory::SelectedEdition() == ToolkitEdition::Zelkin && enabled) return std::make_shared<OmniShimAds>();
    if (enabled) return std::make_shared<ApplovingAds>();
    return std::make_shared<DummyAdsImplementation>();
}

} // namespace

// Choosing any edition but Zelkin unregisters the wrapper's trackers, even if they were never
// registered, so the selectable trackers follow the latest choice.
void ImplementationsFactory::SelectEdition(ToolkitEdition edition) {
    _edition = edition;
    if (edition == ToolkitEdition::Zelkin) OmniShimTrackers::Register();
    else OmniShimTrackers::Unregister();
}

// Zelkin and Dummy return complete lists of their own. The other editions share the first three
// entries, add a store start-up and then at most one extra of their own: Standard ends with four
// entries, IOS with five, the last being IOSAttInit. The order of the list is the order in which
// the caller receives the services, so a new entry's position matters.
std::vector<std::shared_ptr<ISDKInit>> ImplementationsFactory::CreateSDKinits() {
    if (_edition == ToolkitEdition::Zelkin)
        return {std::make_shared<OmniShimInit>(), std::make_shared<EngineGameServicesInit>(), std::make_shared<EngineSDKInit>(std::make_shared<EngineStoreListener>())};
    if (_edition == ToolkitEdition::Dummy)
        return {std::make_shared<DummyAdsInit>(), std::make_shared<AndroidTune>(), std::make_shared<DummyPurchaseInit>()};
    std::vector<std::shared_ptr<ISDKInit>> inits{std::make_shared<ApplovingInit>(), std::make_shared<AppsFlyerInit>(),
                                                 std::make_shared<EngineGameServicesInit>()};
    // The listener type chosen here decides the store handler later:
    // CreateStoreHandlerImplementation makes the mock handler only for a MockPurchaseListener, and
    // the engine handler only for an EngineStoreListener.
    if (_edition == ToolkitEdition::Mock) inits.push_back(std::make_shared<MockPurchaseInit>(std::make_shared<MockPurchaseListener>()));
    else inits.push_back(std::make_shared<EngineSDKInit>(std::make_shared<EngineStoreListener>()));
    // CreateConsentImplementation looks for exactly these Massive and Bright start-up types.
    // Without the matching entry here there would be no such object to give it, and the edition
    // would end up with the dummy consent.
    if (_edition == ToolkitEdition::Massive) inits.push_back(std::make_shared<MassiveSDKInit>());
    if (_edition == ToolkitEdition::Bright) inits.push_back(std::make_shared<BrightSDKInit>());
    if (_edition == ToolkitEdition::IOS) inits.push_back(std::make_shared<IOSAttInit>());
    return inits;
}

std::shared_ptr<IInterstial> ImplementationsFactory::CreateInterstitialImplementation(std::shared_ptr<IInterstial> possible) {
    // A given implementation wins over both the edition and the ads setting.
    if (possible) return possible;
    return MakeAds(SDKSettings::Instance().adsSettings().isEnabled);
}

std::shared_ptr<IRewardedAd> ImplementationsFactory::CreateRewardedImplementation(std::shared_ptr<IInterstial> possible) {
    // The cast shares ownership of the same object, so no second ad object is made when the
    // interstitial one also serves rewarded ads. A null argument casts to null and falls through
    // to a new object.
    if (auto rewarded = std::dynamic_pointer_cast<IRewardedAd>(possible)) return rewarded;
    // MakeAds returns the interstitial side, so the rewarded side is reached by a cast across
    // interfaces. An ad class added to MakeAds must implement both, or the caller gets null here.
    return std::dynamic_pointer_cast<IRewardedAd>(MakeAds(SDKSettings::Instance().adsSettings().isEnabled));
}

std::shared_ptr<IBannerAd> ImplementationsFactory::CreateBannerImplementation(std::shared_ptr<IInterstial> possible) {
    if (auto banner = std::dynamic_pointer_cast<IBannerAd>(possible)) return banner;
    // MakeAds is not used for banners because it honours the ads setting. With ads disabled under
    // Standard, the interstitial and rewarded calls give dummy ads while this one still gives
    // ApplovingAds, hence the separate chain of editions.
    if (_edition == ToolkitEdition::Mock) return std::make_shared<MockAds>();
    if (_edition == ToolkitEdition::Dummy) return std::make_shared<DummyAdsImplementation>();
    if (_edition == ToolkitEdition::Zelkin) return std::make_shared<OmniShimAds>();
    return std::make_shared<ApplovingAds>();
}

std::unique_ptr<ISubscription> ImplementationsFactory::CreateSubscriptionImplementation() {
    // The setting is tested before the edition, so disabled subscriptions give the dummy offers
    // under Zelkin as well.
    if (!SDKSettings::Instance().subscriptionSettings().isEnabled) return std::make_unique<DummySubscription>();
    if (_edition == ToolkitEdition::Zelkin) return std::make_unique<OmniShimSubscription>();
    return std::make_unique<UniversalSubscription>();
}

std::unique_ptr<IRateUs> ImplementationsFactory::CreateRateUsImplementation() {
    // Only these three editions have a review adapter of their own; all others, Standard included,
    // get the dummy one.
    if (_edition == ToolkitEdition::IOS) return std::make_unique<IOSRateUs>();
    if (_edition == ToolkitEdition::GooglePlay) return std::make_unique<GooglePlayRateUs>();
    if (_edition == ToolkitEdition::Zelkin) return std::make_unique<OmniShimRateUs>();
    return std::make_unique<DummyRateUs>();
}

// The partner edition keeps this one too: its own provider reports no update when it starts, so the
// start-up would sit out the whole remote-configuration timeout.
std::unique_ptr<IRemoteConfig> ImplementationsFactory::CreateRemoteConfigImplementation() { return std::make_unique<DummyRemoteConfig>(); }

std::shared_ptr<IStoreHandler> ImplementationsFactory::CreateStoreHandlerImplementation(std::shared_ptr<IStoreEventListener> storeListener) {
    // Edition and listener type must both match for the mock or dummy handler. A mismatch is not
    // an error yet: under Mock, an EngineStoreListener falls through and gets the engine handler.
    if (_edition == ToolkitEdition::Mock && std::dynamic_pointer_cast<MockPurchaseListener>(storeListener))
        return std::make_shared<MockStoreHandler>(storeListener);
    if (_edition == ToolkitEdition::Dummy && std::dynamic_pointer_cast<DummyStoreListener>(storeListener))
        return std::make_shared<DummyStoreHandler>(storeListener);
    auto listener = std::dynamic_pointer_cast<EngineStoreListener>(storeListener);
    // A null listener ends here as well, since casting null yields null, and so does a mock
    // listener outside the Mock edition. The caller has to be ready for a null handler.
    if (!listener) {
        engine::Log::Error("[ImplementationsFactory] No store listener to make a store handler on");
        return nullptr;
    }
    return std::make_shared<EngineStoreHandler>(listener);
}

std::unique_ptr<IConsent> ImplementationsFactory::CreateConsentImplementation(ConsentInit* consentInit) {
    // The start-up object stays owned by the caller and is passed on as a raw pointer. A null
    // pointer or a start-up of another type fails the cast, so the edition alone is not enough and
    // the dummy consent is returned.
    if (_edition == ToolkitEdition::Massive && dynamic_cast<MassiveSDKInit*>(consentInit)) return std::make_unique<MassiveSDKConsent>(consentInit);
    if (_edition == ToolkitEdition::Bright && dynamic_cast<BrightSDKInit*>(consentInit)) return std::make_unique<BrightConsent>(consentInit);
    return std::make_unique<DummyConsent>();
}

} // namespace game
