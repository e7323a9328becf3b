/*
 * Keeps the equipped state of shop items whose purchase rule is Bright in step with the consent
 * signal of the monetisation manager. Listening happens in two stages: Construct waits for the
 * toolkit's Initialized signal, and that callback then joins the consent signal. A token of 0
 * means "not subscribed", which is what lets Dispose run at either stage.
 */
#include "game/Components/WTKExtensions/BrightListener.h"

#include "game/Scripts/Core/Shop/ShopData.h"
#include "game/Scripts/Core/Shop/ShopSaver.h"
#include "game/WexoToolKit/Runtime/Core/MonetisationManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/assets/AssetReader.h"

namespace game::Components::WTKExtensions {

void BrightListener::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.ReadRef("shopData", shopData);
}

void BrightListener::Construct() { _initializedToken = WexoToolKit::Instance().Initialized.Subscribe([this] { SubscribeToConsent(); }); }

void BrightListener::SubscribeToConsent() {
    WexoToolKit& toolkit = WexoToolKit::Instance();
    // One-shot: the callback drops its own subscription, so a later Initialized signal does not
    // add a second consent handler.
    toolkit.Initialized.Unsubscribe(_initializedToken);
    _initializedToken = 0;
    _consent = toolkit.MonetizationManager();
    if (_consent) _consentToken = _consent->ConsentStateChanged.Subscribe([this](bool applied) { OnConsentStateChanged(applied); });
}

void BrightListener::OnConsentStateChanged(bool isConsentApplied) {
    if (!shopData) return;
    for (ShopData::CategoryData& category : shopData->CategoriesList()) {
        for (ItemData& item : category.Items()) {
            if (item.GetPurchaseRuleParams().purchaseRuleType == PurchaseRuleType::Bright) item.SetEquip(isConsentApplied, true);
        }
    }
    // Runs after the loop so that the check sees every Bright item already taken off.
    if (!isConsentApplied) ShopSaver::CheckEquipItem(*shopData);
}

void BrightListener::Dispose() {
    WexoToolKit& toolkit = WexoToolKit::Instance();
    if (_initializedToken) toolkit.Initialized.Unsubscribe(_initializedToken);
    _initializedToken = 0;
    // The stored manager is compared with the toolkit's current one before it is touched, because
    // a restarted toolkit may have replaced it.
    if (_consentToken && _consent && toolkit.MonetizationManager() == _consent) _consent->ConsentStateChanged.Unsubscribe(_consentToken);
    _consentToken = 0;
    _consent = nullptr;
}

} // namespace game::Components::WTKExtensions
