#pragma once

#include "game/WexoToolKit/Runtime/Core/Ads/IAdImplementations.h"
#include "game/WexoToolKit/Runtime/Core/Consent/IConsent.h"
#include "game/WexoToolKit/Runtime/Core/ISDKInit.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/IStoreHandler.h"
#include "game/WexoToolKit/Runtime/Core/RateUs/IRateUs.h"
#include "game/WexoToolKit/Runtime/Core/RemoteConfig/IRemoteConfig.h"
#include "game/WexoToolKit/Runtime/Core/Subscriptions/ISubscription.h"

#include "engine/core/EnumNames.h"

#include <memory>
#include <vector>

namespace game {

class ConsentInit;

// Whose adapters the factory hands out. This edition is Standard; the others' adapters are carried
// for the editions that choose them: Mock (on-screen ads and an in-memory store), Massive and Bright
// (bandwidth-sharing and web-indexing consents), IOS and GooglePlay (platform start-ups and reviews),
// Zelkin (the partner platform's wrapper SDK for ads, reviews, offers and trackers; purchases and
// remote configuration stay this edition's, since the partner's store and service are not connected),
// Dummy (the test doubles: nothing to start, dummy ads and a store that grants every purchase at once).
ENGINE_ENUM(ToolkitEdition, Standard = 0, Mock = 1, Massive = 2, Bright = 3, IOS = 4, GooglePlay = 5, Zelkin = 6, Dummy = 7)

// Decides, for this edition, which implementation stands behind each interface. An operation given a
// possible implementation returns it unchanged when it already implements the wanted interface.
class ImplementationsFactory {
public:
    // Also puts the partner wrapper's trackers among the selectable trackers while Zelkin is chosen.
    static void SelectEdition(ToolkitEdition edition);
    static ToolkitEdition SelectedEdition() { return _edition; }

    // Ad mediation, attribution, online services, then the store (on a new store listener).
    static std::vector<std::shared_ptr<ISDKInit>> CreateSDKinits();
    // The ad-mediation ads when ads are enabled in the settings, else the dummy ads.
    static std::shared_ptr<IInterstial> CreateInterstitialImplementation(std::shared_ptr<IInterstial> possible = nullptr);
    static std::shared_ptr<IRewardedAd> CreateRewardedImplementation(std::shared_ptr<IInterstial> possible = nullptr);
    // The ad-mediation ads, whatever the settings say.
    static std::shared_ptr<IBannerAd> CreateBannerImplementation(std::shared_ptr<IInterstial> possible = nullptr);
    // The offers when subscriptions are enabled; the dummy offers otherwise and until offer views exist.
    static std::unique_ptr<ISubscription> CreateSubscriptionImplementation();
    static std::unique_ptr<IRateUs> CreateRateUsImplementation();
    static std::unique_ptr<IRemoteConfig> CreateRemoteConfigImplementation();
    // A store handler on the listener; null (logged) when the listener is not the store's.
    static std::shared_ptr<IStoreHandler> CreateStoreHandlerImplementation(std::shared_ptr<IStoreEventListener> storeListener);
    // This edition's consent; the consent start-up is not used.
    static std::unique_ptr<IConsent> CreateConsentImplementation(ConsentInit* consentInit);

private:
    static inline ToolkitEdition _edition = ToolkitEdition::Standard;
};

} // namespace game
