#pragma once

#include "engine/assets/AssetReader.h"
#include "engine/assets/PrefabReference.h"
#include "engine/core/EnumNames.h"

#include <string>
#include <vector>

namespace game {

// The settings groups of the toolkit's settings asset. Each is a plain record inside the asset; a
// field the asset leaves out keeps the default written here. Several fields are read by no code of
// this edition and are kept so the asset's shape stays whole.

// Ads.
struct AdsSettings {
    bool isEnabled = true;
    bool useMinLevels = true;
    int minLevelToShowAd = 2;
    int minPlaytimeToShowAd = 120;
    int interstitialCD_aInter = 30;
    int interstitialCD_aRewarded = 30;
    int interstitialCD_aInterDelta = 5;
    engine::PrefabReference ClosableBannerAMZ;
    engine::PrefabReference ClosableBannerGP;
    bool isClosableBannerEnabled = true;
    bool AgeRestrictedUser = false;
    bool DoNotSell = true;
    bool MediatorDebbuging = false;

    void Deserialize(const engine::AssetReader& reader);
};

// The consent popup and its links.
struct UserConcentSettings {
    engine::PrefabReference userConsentUITemplate;

    const std::string& privacyPolicyLink() const { return _privacyPolicyLink; }
    const std::string& termsOfServiceLink() const { return _termsOfServiceLink; }
    void Deserialize(const engine::AssetReader& reader);

private:
    std::string _privacyPolicyLink;
    std::string _termsOfServiceLink;
};

ENGINE_ENUM(AutoShowSelectionMode, FirstAvailable = 0)

// One offer shown automatically: which subscription, in which view.
struct SubscriptionAutoShowData {
    std::string subscriptionId;
    std::string viewName;

    void Deserialize(const engine::AssetReader& reader);
};

// Subscriptions and the downloadable offer screens.
struct SubscriptionSettings {
    bool isEnabled = true;
    int showSubscriptionEvery = 5;
    int showSubscriptionAfterNLaunches = 1;
    int cdShowSubscription = 0;
    std::string remoteSubBundleName = "subscriptionbundle";
    std::string remoteSubAssetName = "SubscriptionRemoteTemplate";
    std::string remoteSubVersion = "1.0.0";
    // The offer-screen file server's base address; the remote value "bundleUrl" overrides it.
    std::string remoteSubUrl;
    // The only hosts offer screens are downloaded from (over https), whatever address is set.
    std::vector<std::string> remoteSubAllowedHosts;
    engine::PrefabReference amazonViewTemplate;
    engine::PrefabReference googleViewTemplate;
    engine::PrefabReference InputBlockLoading;
    AutoShowSelectionMode autoShowSelectionMode = AutoShowSelectionMode::FirstAvailable;
    std::vector<SubscriptionAutoShowData> autoShowData;

    void Deserialize(const engine::AssetReader& reader);
};

// Store test options (read by no code of this edition).
struct IAPSettings {
    bool fakeStoreInDebug = true;
    bool isPurchasedProductsInDummyStore = false;

    // Always false in this edition.
    bool UseFakeStore() const { return false; }
    bool IsPurchasedProductsInDummyStore() const { return isPurchasedProductsInDummyStore; }
    void Deserialize(const engine::AssetReader& reader);
};

// Rate-us.
struct RateUsSettings {
    bool IsEnabled = true;
    bool FirstLevelAutoShow = true;
    bool AutoShow = true;
    int NLevelToShow = 7;
    int NLaunchesToShow = 3;
    engine::PrefabReference ViewTemplate;

    void Deserialize(const engine::AssetReader& reader);
};

// Which remote-configuration services other editions use (flags Firebase 1, GameAnalytics 2,
// OmniShim 4, DevToDev 8); this edition does not read it.
struct RemoteConfigSettings {
    int SelectedSDK = 0;

    void Deserialize(const engine::AssetReader& reader);
};

// Monetisation consent.
struct MonetizationSettings {
    engine::PrefabReference bandwidthViewTemplate;
    engine::PrefabReference customViewTemplate;
    engine::PrefabReference customViewTemplateTV;
    engine::PrefabReference warningViewTemplate;
    bool useCustomView = false;
    bool isBrightEnabled = true;
    int brightLaunchSession = 1;
    int brightAdModifier = 5;
    int brightShowCd = 0;
    int brightAdMultiplier = 2;
    int brightShowLevel = 5;
    bool autoShowConsent = false;
    std::string defaultViewTitle = "Get special reward!";
    std::string defaultViewAgreeButtonText = "Get reward!";
    std::string defaultViewDisagreeButtonText = "No, thanks";

    const engine::PrefabReference& GetConsentCustomView() const { return customViewTemplate; }
    const engine::PrefabReference& GetConsentWarningView() const { return warningViewTemplate; }
    void Deserialize(const engine::AssetReader& reader);
};

// The toolkit's own loading screen, never enabled in this edition.
struct LoadingScreenSettings {

    const engine::PrefabReference& loadingScreen() const { return _loadingScreen; }
    // Always false in this edition.
    bool isLoadingScreenEnabled() const { return false; }
    void Deserialize(const engine::AssetReader& reader);

private:
    engine::PrefabReference _loadingScreen;
};

// Views of the test doubles.
struct MockViewSettings {
    engine::PrefabReference MockAdsView;
    engine::PrefabReference MockPurchaseView;

    void Deserialize(const engine::AssetReader& reader);
};

// The view shown while start-up waits for the network.
struct NoInternetConnectionSettings {
    engine::PrefabReference NoInternetTemplate;

    void Deserialize(const engine::AssetReader& reader);
};

} // namespace game
