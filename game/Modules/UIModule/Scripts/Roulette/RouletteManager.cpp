/*
 * Passes clients' calls on to the wheel and puts a rewarded ad between the claim press and the
 * payout. The wheel is reached through a Ref checked at each use, since it may be gone when the ad
 * ends.
 */
#include "game/Modules/UIModule/Scripts/Roulette/RouletteManager.h"

#include "game/Modules/Roulette/Scripts/BaseRoulette.h"
#include "game/WexoToolKit/Runtime/Core/AdManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include <memory>

namespace game {

void RouletteManager::SetListener(IRouletteListener* listener) {
    _listener = listener;
    // A wheel assigned to roulette after this call is not given the listener by it.
    if (BaseRoulette* wheel = roulette.Get()) wheel->SetActionImplementation(listener);
}

void RouletteManager::Activate() {
    ++_activations;
    if (BaseRoulette* wheel = roulette.Get()) wheel->Activate();
}

void RouletteManager::OnClickResult() {
    AdManager* ads = WexoToolKit::Instance().adManager();
    if (!ads || !ads->IsAdAvailable(AdTypes::Rewarded, AD_PLACEMENT)) return;
    // The press chooses the slot: the arrow stands still under the ad, and the multiplier paid is
    // the one the player saw when pressing.
    engine::Ref<BaseRoulette> wheel = roulette;
    if (BaseRoulette* alive = wheel.Get()) alive->Hold();
    // Shared by both callbacks: completion followed by closing finds true and leaves the arrow
    // held, while closing alone finds false and lets it sweep on.
    auto completed = std::make_shared<bool>(false);
    ads->ShowRewardedAd(
        AD_PLACEMENT,
        [wheel, completed] {
            *completed = true;
            if (BaseRoulette* alive = wheel.Get()) alive->GetResultAction();
        },
        [wheel, completed] {
            if (BaseRoulette* alive = wheel.Get(); alive && !*completed) alive->Resume();
        });
}

void RouletteManager::OnClickDecline() {
    // The wheel handles the decline when there is one; otherwise the listener is told directly.
    if (BaseRoulette* wheel = roulette.Get()) wheel->DeclineAction();
    else ReportDecline();
}

} // namespace game
