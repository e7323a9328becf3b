#pragma once

#include "game/Components/WTKExtensions/IapAdsController.h"

namespace game::Components::WTKExtensions {

// Switches interstitial ads off for the run when a paid-shop product that removes ads is owned at
// start or bought. Fields: "iapItemWithDisableAds" ([{"$ref"}]), "purchaseMadeEvent" ({"$ref"}).
class DisableAdsController : public IapAdsController {
public:
    std::vector<IapShopItemConfig*> iapItemWithDisableAds;

    bool IsDisableAdsActive() const { return IsActive(); }

    void Deserialize(const engine::AssetReader& reader) override;

protected:
    const std::vector<IapShopItemConfig*>& Items() const override { return iapItemWithDisableAds; }
    std::string_view Name() const override { return "DisableAdsController"; }
    std::string_view Feature() const override { return "DisableAds"; }
    void ApplyOwned() override { SwitchInterstitialsOff(); }
    void ApplyBought() override { SwitchInterstitialsOff(); }

private:
    static void SwitchInterstitialsOff();
};

} // namespace game::Components::WTKExtensions
