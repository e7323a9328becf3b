#pragma once

#include "game/WexoToolKit/Runtime/Data/SettingsGroups.h"

#include "engine/assets/Asset.h"

#include <map>
#include <string>

namespace game {

class EncryptedKeys;

// The toolkit's settings asset (resource "ToolkitDataFiles/SdkKeySettings"): one group per feature and
// the enciphered key store from which the SDK start-ups read their keys by name.
class SDKSettings : public engine::Asset {
public:
    static constexpr const char* RESOURCE_PATH = "ToolkitDataFiles/SdkKeySettings";

    // The loaded settings, loading them on first use. A missing asset logs an error and answers a
    // default-made one, so readers always get the defaults.
    static SDKSettings& Instance();
    // Null forgets the held settings (the next read loads them again); anything else is refused.
    static void SetInstance(SDKSettings* settings);

    AdsSettings& adsSettings() { return _adsSettings; }
    UserConcentSettings& userConcentSettings() { return _userConcentSettings; }
    SubscriptionSettings& subscriptionSettings() { return _subscriptionSettings; }
    IAPSettings& StoreSettings() { return _StoreSettings; }
    RateUsSettings& rateUsSettings() { return _rateUsSettings; }
    RemoteConfigSettings& remoteConfigSettings() { return _remoteConfigSettings; }
    MonetizationSettings& monetizationSettings() { return _monetizationSettings; }
    LoadingScreenSettings& loadingScreenSettings() { return _loadingScreenSettings; }
    MockViewSettings& mockViewSettings() { return _mockViewSettings; }
    NoInternetConnectionSettings& noInternetConnectionSettings() { return _noInternetConnectionSettings; }
    bool isAmazon = true;

    // The key stored under `keyName`, deciphered anew on every call; "" when the store has no such name
    // or cannot be read.
    std::string GetKey(const std::string& keyName) const;
    // The deciphered store, name to key. A name repeated in the store keeps its first key and logs an
    // error naming it; an unreadable store answers an empty map (logged).
    std::map<std::string, std::string> Decrypt() const;
    void Deserialize(const engine::AssetReader& reader) override;

private:
    friend struct SDKSettingsTestAccess;

    EncryptedKeys* _textKeys = nullptr;
    AdsSettings _adsSettings;
    UserConcentSettings _userConcentSettings;
    SubscriptionSettings _subscriptionSettings;
    IAPSettings _StoreSettings;
    RateUsSettings _rateUsSettings;
    RemoteConfigSettings _remoteConfigSettings;
    MonetizationSettings _monetizationSettings;
    LoadingScreenSettings _loadingScreenSettings;
    MockViewSettings _mockViewSettings;
    NoInternetConnectionSettings _noInternetConnectionSettings;
};

} // namespace game
