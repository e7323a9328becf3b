#pragma once

#include "engine/assets/Asset.h"
#include "engine/di/IDisposable.h"
#include "engine/signals/Signal.h"

namespace game {
class MonetisationManager;
class ShopData;
} // namespace game

namespace game::Components::WTKExtensions {

// Equips the shop items that the monetisation consent unlocks when the consent is applied, and
// takes them off when it is withdrawn (the category check then equips a replacement where a
// category is left bare). It starts listening once the toolkit has initialised.
class BrightListener : public engine::Asset, public engine::IDisposable {
public:
    ShopData* shopData = nullptr;

    void Construct();
    void OnConsentStateChanged(bool isConsentApplied);
    void Dispose() override;

    void Deserialize(const engine::AssetReader& reader) override;

private:
    void SubscribeToConsent();

    engine::SubscriptionToken _initializedToken = 0;
    engine::SubscriptionToken _consentToken = 0;
    MonetisationManager* _consent = nullptr;
};

} // namespace game::Components::WTKExtensions
