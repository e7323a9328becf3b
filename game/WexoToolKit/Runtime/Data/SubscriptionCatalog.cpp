/*
 * Reads the subscription catalogue and answers questions about it: which screen an offer view
 * shows, whether ids clash, whether required fields are filled and which entries reduce ads.
 * Records nest from catalogue to subscription to view to bundle. The downloaded screen is not read
 * from the asset; SetRemoteTemplate supplies it at run time, and ViewTemplate probes it before
 * preferring it to the shipped one. The two Validate methods only report, and Deserialize does not
 * call them, so a catalogue with clashing ids still loads.
 */
#include "game/WexoToolKit/Runtime/Data/SubscriptionCatalog.h"

#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"
#include "game/WexoToolKit/UIElements/Subscriptions/SubscriptionView.h"

#include "engine/assets/AssetReader.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Prefab.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace game {

namespace {

// An empty string counts as blank, since all_of is true for an empty range. The unsigned char
// parameter matters: isspace is undefined for negative values, which bytes above 127 become where
// char is signed.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Whether the prefab's root carries an offer screen. It is built under an inactive holder, so none
// of its components wakes, and dropped with the holder at the end of the frame.
bool CarriesSubscriptionView(const std::string& prefab) {
    engine::GameObject* holder = engine::GameObject::Create("SubscriptionViewProbe");
    // Must come before Instantiate; afterwards the components could already have woken.
    holder->SetActive(false);
    engine::GameObject* probe = engine::Prefab::Instantiate(prefab, holder->transform());
    // A prefab that cannot be instantiated counts as carrying no screen.
    const bool carries = probe && probe->GetComponent<SubscriptionView>() != nullptr;
    engine::GameObject::Destroy(holder);
    return carries;
}

} // namespace

void SubscriptionFallbackData::Deserialize(const engine::AssetReader& reader) {
    reader.Read("Sku", Sku);
    reader.Read("ParentSku", ParentSku);
}

void TemplateBundle::Deserialize(const engine::AssetReader& reader) {
    reader.Read("BundleName", BundleName);
    reader.Read("TemplateName", TemplateName);
    reader.Read("Version", Version);
    // An empty string read from the asset overwrites the member's initial value, so the default is
    // put back after the read.
    if (Version.empty()) Version = DEFAULT_VERSION;
}

// With a remote template set, each call builds and drops a probe, as the result is not remembered.
// A rejected template stays set, so the error is logged again on the next call.
engine::PrefabReference SubscriptionViewData::ViewTemplate() const {
    if (!_remoteTemplate.IsSet()) return _gpTemplate;
    if (CarriesSubscriptionView(_remoteTemplate.name)) return _remoteTemplate;
    WexoGamesLoger::DebugError("SubscriptionView with name " + Name + " has no SubscriptionView component");
    return _gpTemplate;
}

void SubscriptionViewData::Deserialize(const engine::AssetReader& reader) {
    reader.Read("Name", Name);
    reader.Read("RemoteSettings", RemoteSettings);
    reader.Read("_amazonTemplate", _amazonTemplate);
    reader.Read("_gpTemplate", _gpTemplate);
}

const SubscriptionViewData* SubscriptionData::FindView(const std::string& viewName) const {
    auto it = std::find_if(ViewData.begin(), ViewData.end(), [&](const SubscriptionViewData& view) { return view.Name == viewName; });
    // The pointer leads into ViewData, so adding or removing views can leave it dangling.
    return it == ViewData.end() ? nullptr : &*it;
}

SubscriptionViewData* SubscriptionData::FindView(const std::string& viewName) {
    // as_const picks the const overload; without it this method would call itself without end. The
    // cast only takes off the const added here.
    return const_cast<SubscriptionViewData*>(std::as_const(*this).FindView(viewName));
}

void SubscriptionData::Deserialize(const engine::AssetReader& reader) {
    reader.Read("Id", Id);
    reader.Read("Sku", Sku);
    reader.Read("ParentSku", ParentSku);
    reader.Read("FallbackSkus", FallbackSkus);
    reader.Read("DisableInter", DisableInter);
    reader.Read("DisableBanner", DisableBanner);
    reader.Read("LessAds", LessAds);
    reader.Read("ViewData", ViewData);
    reader.Read("IsDefault", IsDefault);
}

bool SubscriptionCatalog::ValidateSubscriptionDublicateIds() const {
    std::set<std::string> seen;
    for (const SubscriptionData& entry : Subscriptions) {
        // insert reports false for a value already present: ids a, b, a stop at the third entry.
        // Two empty ids clash as well.
        if (!seen.insert(entry.Id).second) return false;
    }
    return true;
}

bool SubscriptionCatalog::ValidateFieldsFullness() const {
    // An empty catalogue passes, and ParentSku is not examined.
    return std::none_of(Subscriptions.begin(), Subscriptions.end(), [](const SubscriptionData& entry) { return IsBlank(entry.Id) || IsBlank(entry.Sku); });
}

std::vector<SubscriptionData> SubscriptionCatalog::GetSubscriptionsByLessAds() const {
    std::vector<SubscriptionData> lessAds;
    // The entries are copies, so changing them leaves the catalogue as it was.
    std::copy_if(Subscriptions.begin(), Subscriptions.end(), std::back_inserter(lessAds), [](const SubscriptionData& entry) { return entry.LessAds; });
    return lessAds;
}

void SubscriptionCatalog::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("Subscriptions", Subscriptions);
}

} // namespace game
