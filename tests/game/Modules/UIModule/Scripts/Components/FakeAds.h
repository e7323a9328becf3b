#pragma once

#include "game/WexoToolKit/Runtime/Core/AdManager.h"
#include "game/WexoToolKit/Runtime/Core/Ads/IAdImplementations.h"
#include "game/WexoToolKit/Runtime/Core/Ads/NoInternetAds.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKitContext.h"
#include "game/support/WexoToolKitTestAccess.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fakeads {

// A banner that shows while `visible`.
class Banner : public game::IBannerAd {
public:
    bool IsBannerVisible() override { return visible; }
    void ShowBanner() override { visible = true; }
    void HideBanner() override { visible = false; }
    bool IsBannerAvailable(const std::string&) override { return true; }
    bool visible = false;
};

// A rewarded ad that keeps each request; the test completes or closes it. Without a ready ad the
// request is dropped and neither action ever runs, as with the real ads.
class Rewarded : public game::IRewardedAd {
public:
    struct Request {
        std::string placement;
        std::function<void()> completed;
        std::function<void()> closed;
    };
    bool IsRewardedVideoReady() override { return ready; }
    void ShowRewarded(const std::string& placement, std::function<void()> completed, std::function<void()> closed) override {
        if (!ready) return;
        requests.push_back({placement, std::move(completed), std::move(closed)});
    }
    bool IsRewardedAvailable(const std::string&) override { return ready; }
    bool ready = true;
    std::vector<Request> requests;
};

// Installs an ad manager on these fakes into the toolkit's context (made when there is none) and
// answers it.
inline game::AdManager* Install(const std::shared_ptr<Banner>& banner, const std::shared_ptr<Rewarded>& rewarded) {
    game::WexoToolKit& toolkit = game::WexoToolKit::Instance();
    if (!toolkit._context()) game::WexoToolKitTestAccess::SetContext(toolkit, std::make_unique<game::WexoToolKitContext>());
    game::WexoToolKitContext* context = toolkit._context();
    context->adManager = std::make_unique<game::AdManager>(std::make_shared<game::NoInternetInterstitial>(), rewarded, nullptr, banner, nullptr);
    game::AdManager* ads = context->adManager.get();
    ads->SetImplementation(std::make_shared<game::NoInternetInterstitial>(), rewarded, banner);
    return ads;
}

} // namespace fakeads
