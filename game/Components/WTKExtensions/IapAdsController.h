#pragma once

#include "engine/assets/Asset.h"
#include "engine/di/IDisposable.h"
#include "engine/signals/Signal.h"

#include <string_view>
#include <vector>

namespace game {
class IapShopItemConfig;
class PurchaseMadeEvent;
struct PurchaseMadeEventData;
} // namespace game

namespace game::Components::WTKExtensions {

// Changes the ads once a listed paid-shop product is owned: checked when the toolkit has
// initialised, and on every purchase the paid shop announces until the change is made. The change
// is made once per run (the flag only goes from off to on and is not saved).
class IapAdsController : public engine::Asset, public engine::IDisposable {
public:
    PurchaseMadeEvent* purchaseMadeEvent = nullptr;

    void Construct();
    void OnToolkitInitialized();
    void OnPurchaseMade(const PurchaseMadeEventData& data);
    void Dispose() override;

    bool IsActive() const { return _isActive; }

protected:
    virtual const std::vector<IapShopItemConfig*>& Items() const = 0;
    // The class name and the feature name of the log lines: "[Name] Feature is active".
    virtual std::string_view Name() const = 0;
    virtual std::string_view Feature() const = 0;
    // The change for a product owned when the toolkit starts, and for one bought in this run.
    virtual void ApplyOwned() = 0;
    virtual void ApplyBought() = 0;

    bool _isActive = false;

private:
    engine::SubscriptionToken _initializedToken = 0;
    engine::SubscriptionToken _purchaseToken = 0;
    PurchaseMadeEvent* _subscribedEvent = nullptr;
};

} // namespace game::Components::WTKExtensions
