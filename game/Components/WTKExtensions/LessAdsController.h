#pragma once

#include "game/Components/WTKExtensions/IapAdsController.h"

#include <memory>

namespace game {
class AdsLimiter;
}

namespace game::Components::WTKExtensions {

// Puts the ad manager on a lighter limiter when a paid-shop product that reduces ads is owned at
// start (the longer interstitial cool-down), and on one without interstitials for the rest of the
// run when such a product is bought. Fields: "iapItemWithLessAds" ([{"$ref"}]), "purchaseMadeEvent".
class LessAdsController : public IapAdsController {
public:
    std::vector<IapShopItemConfig*> iapItemWithLessAds;

    bool IsLessAdsActive() const { return IsActive(); }

    void Deserialize(const engine::AssetReader& reader) override;

protected:
    const std::vector<IapShopItemConfig*>& Items() const override { return iapItemWithLessAds; }
    std::string_view Name() const override { return "LessAdsController"; }
    std::string_view Feature() const override { return "LessAds"; }
    void ApplyOwned() override;
    void ApplyBought() override;

private:
    // The toolkit keeps the limiter; the ad manager uses it from now on.
    static void InstallLimiter(std::unique_ptr<AdsLimiter> limiter);
};

} // namespace game::Components::WTKExtensions
