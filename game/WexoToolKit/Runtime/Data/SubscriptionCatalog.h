#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/PrefabReference.h"

#include <string>
#include <vector>

namespace engine {
class AssetReader;
}

namespace game {

class SubscriptionView;

// An older store product that still counts for a subscription.
struct SubscriptionFallbackData {
    std::string Sku;
    std::string ParentSku;

    void Deserialize(const engine::AssetReader& reader);
};

// Where a downloadable version of an offer screen lives.
struct TemplateBundle {
    static constexpr const char* DEFAULT_VERSION = "1.0.0";

    std::string BundleName;
    // The template's name inside the bundle.
    std::string TemplateName;
    // Never empty once read: an empty version reads as DEFAULT_VERSION.
    std::string Version = DEFAULT_VERSION;

    void Deserialize(const engine::AssetReader& reader);
};

// One offer screen of a subscription, named inside it ("main" by default).
struct SubscriptionViewData {
    std::string Name;
    TemplateBundle RemoteSettings;

    // The screen to show: the downloaded one when it carries a SubscriptionView, else the shipped one.
    engine::PrefabReference ViewTemplate() const;
    // Sets (or, with none, clears) the downloaded screen.
    void SetRemoteTemplate(const engine::PrefabReference& remoteTemplate) { _remoteTemplate = remoteTemplate; }
    const engine::PrefabReference& RemoteTemplate() const { return _remoteTemplate; }

    void Deserialize(const engine::AssetReader& reader);

private:
    // The screen of the other store's build; this edition never reads it.
    engine::PrefabReference _amazonTemplate;
    // The screen shipped with this build.
    engine::PrefabReference _gpTemplate;

    engine::PrefabReference _remoteTemplate;
};

// One subscription of the catalogue: its toolkit id, its store product and the ad switches an active
// subscription brings, with its offer screens.
struct SubscriptionData {
    // The toolkit id every caller names the subscription by ("subscription_main").
    std::string Id;
    // The store product id; only the purchase facade is called with it.
    std::string Sku;
    // The parent product on a store that groups subscriptions.
    std::string ParentSku;
    std::vector<SubscriptionFallbackData> FallbackSkus;
    // An active subscription switches interstitials off.
    bool DisableInter = false;
    // An active subscription switches the banner off.
    bool DisableBanner = false;
    // An active subscription puts the less-ads limiter in force.
    bool LessAds = false;
    std::vector<SubscriptionViewData> ViewData;
    // Editor-only: the id of a default entry is not edited.
    bool IsDefault = false;

    // The first view data named `viewName`, or null.
    const SubscriptionViewData* FindView(const std::string& viewName) const;
    SubscriptionViewData* FindView(const std::string& viewName);

    void Deserialize(const engine::AssetReader& reader);
};

// The catalogue entry under its earlier name.
using SubscriptionCatalogEntry = SubscriptionData;

// The subscriptions the app sells (resource "ToolkitDataFiles/SubscriptionDataCatalog"), in order:
// every search walks them in this order and the first match wins.
class SubscriptionCatalog : public engine::Asset {
public:
    std::vector<SubscriptionData> Subscriptions;

    // True when no two entries share an Id.
    bool ValidateSubscriptionDublicateIds() const;
    // True when every entry has an Id and a Sku that are not empty or blank.
    bool ValidateFieldsFullness() const;
    // The entries whose LessAds is set, in catalogue order.
    std::vector<SubscriptionData> GetSubscriptionsByLessAds() const;

    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
