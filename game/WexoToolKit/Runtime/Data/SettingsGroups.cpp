/*
 * Copies each settings group out of the asset, field by field. The quoted strings are the names
 * under which the asset stores the values, odd spellings and leading underscores included; a
 * changed string no longer finds its value in existing assets, and the member keeps its default.
 * The groups are plain structs, so unlike the asset classes they have no base Deserialize to call
 * first. A new field needs both a member with a default in the struct and a read here.
 */
#include "game/WexoToolKit/Runtime/Data/SettingsGroups.h"

namespace game {

// Values are taken as stored, with no range check, so a zero or negative level or interval reaches
// the code that uses it. An asset holding only minLevelToShowAd = 4 gives 4 there and leaves
// minPlaytimeToShowAd at 120.
void AdsSettings::Deserialize(const engine::AssetReader& reader) {
    reader.Read("isEnabled", isEnabled);
    reader.Read("useMinLevels", useMinLevels);
    reader.Read("minLevelToShowAd", minLevelToShowAd);
    reader.Read("minPlaytimeToShowAd", minPlaytimeToShowAd);
    reader.Read("interstitialCD_aInter", interstitialCD_aInter);
    reader.Read("interstitialCD_aRewarded", interstitialCD_aRewarded);
    reader.Read("interstitialCD_aInterDelta", interstitialCD_aInterDelta);
    reader.Read("ClosableBannerAMZ", ClosableBannerAMZ);
    reader.Read("ClosableBannerGP", ClosableBannerGP);
    reader.Read("isClosableBannerEnabled", isClosableBannerEnabled);
    reader.Read("AgeRestrictedUser", AgeRestrictedUser);
    reader.Read("DoNotSell", DoNotSell);
    reader.Read("MediatorDebbuging", MediatorDebbuging);
}

// The two links are private and have no setter, so apart from copying a whole record this read is
// how they get a value. Left out of the asset, they stay empty.
void UserConcentSettings::Deserialize(const engine::AssetReader& reader) {
    reader.Read("userConsentUITemplate", userConsentUITemplate);
    reader.Read("_privacyPolicyLink", _privacyPolicyLink);
    reader.Read("_termsOfServiceLink", _termsOfServiceLink);
}

// Describes one element of autoShowData. Neither string is checked here against the subscription
// catalogue.
void SubscriptionAutoShowData::Deserialize(const engine::AssetReader& reader) {
    reader.Read("subscriptionId", subscriptionId);
    reader.Read("viewName", viewName);
}

void SubscriptionSettings::Deserialize(const engine::AssetReader& reader) {
    reader.Read("isEnabled", isEnabled);
    reader.Read("showSubscriptionEvery", showSubscriptionEvery);
    reader.Read("showSubscriptionAfterNLaunches", showSubscriptionAfterNLaunches);
    reader.Read("cdShowSubscription", cdShowSubscription);
    reader.Read("remoteSubBundleName", remoteSubBundleName);
    reader.Read("remoteSubAssetName", remoteSubAssetName);
    reader.Read("remoteSubVersion", remoteSubVersion);
    reader.Read("remoteSubUrl", remoteSubUrl);
    // No host is built in, so an asset without this list leaves it empty.
    reader.Read("remoteSubAllowedHosts", remoteSubAllowedHosts);
    reader.Read("amazonViewTemplate", amazonViewTemplate);
    reader.Read("googleViewTemplate", googleViewTemplate);
    reader.Read("InputBlockLoading", InputBlockLoading);
    // FirstAvailable (0) is the one declared mode and also the default.
    reader.Read("autoShowSelectionMode", autoShowSelectionMode);
    reader.Read("autoShowData", autoShowData);
}

void IAPSettings::Deserialize(const engine::AssetReader& reader) {
    reader.Read("fakeStoreInDebug", fakeStoreInDebug);
    reader.Read("isPurchasedProductsInDummyStore", isPurchasedProductsInDummyStore);
}

// IsEnabled has a capital here, unlike isEnabled in the ads and subscription groups, and its
// string follows the member.
void RateUsSettings::Deserialize(const engine::AssetReader& reader) {
    reader.Read("IsEnabled", IsEnabled);
    reader.Read("FirstLevelAutoShow", FirstLevelAutoShow);
    reader.Read("AutoShow", AutoShow);
    reader.Read("NLevelToShow", NLevelToShow);
    reader.Read("NLaunchesToShow", NLaunchesToShow);
    reader.Read("ViewTemplate", ViewTemplate);
}

// A plain int can hold several flags at once: 9 is 1 + 8, Firebase with DevToDev.
void RemoteConfigSettings::Deserialize(const engine::AssetReader& reader) { reader.Read("SelectedSDK", SelectedSDK); }

// GetConsentCustomView returns customViewTemplate without looking at useCustomView or
// customViewTemplateTV, so a caller that cares about either must test it itself.
void MonetizationSettings::Deserialize(const engine::AssetReader& reader) {
    reader.Read("bandwidthViewTemplate", bandwidthViewTemplate);
    reader.Read("customViewTemplate", customViewTemplate);
    reader.Read("customViewTemplateTV", customViewTemplateTV);
    reader.Read("warningViewTemplate", warningViewTemplate);
    reader.Read("useCustomView", useCustomView);
    reader.Read("isBrightEnabled", isBrightEnabled);
    reader.Read("brightLaunchSession", brightLaunchSession);
    reader.Read("brightAdModifier", brightAdModifier);
    reader.Read("brightShowCd", brightShowCd);
    reader.Read("brightAdMultiplier", brightAdMultiplier);
    reader.Read("brightShowLevel", brightShowLevel);
    reader.Read("autoShowConsent", autoShowConsent);
    reader.Read("defaultViewTitle", defaultViewTitle);
    reader.Read("defaultViewAgreeButtonText", defaultViewAgreeButtonText);
    reader.Read("defaultViewDisagreeButtonText", defaultViewDisagreeButtonText);
}

void LoadingScreenSettings::Deserialize(const engine::AssetReader& reader) { reader.Read("_loadingScreen", _loadingScreen); }

void MockViewSettings::Deserialize(const engine::AssetReader& reader) {
    reader.Read("MockAdsView", MockAdsView);
    reader.Read("MockPurchaseView", MockPurchaseView);
}

void NoInternetConnectionSettings::Deserialize(const engine::AssetReader& reader) {
    reader.Read("NoInternetTemplate", NoInternetTemplate);
}

} // namespace game
