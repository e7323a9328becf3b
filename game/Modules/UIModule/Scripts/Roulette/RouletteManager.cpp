#include "game/Modules/UIModule/Scripts/Roulette/RouletteManager.h"

#include "game/Modules/Roulette/Scripts/BaseRoulette.h"
#include "game/WexoToolKit/Runtime/Core/AdManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

namespace game {

void RouletteManager::SetListener(IRouletteListener* listener) {
    _listener = listener;
    if (BaseRoulette* wheel = roulette.Get()) wheel->SetActionImplementation(listener);
}

void RouletteManager::Activate() {
    ++_activations;
    if (BaseRoulette* wheel = roulette.Get()) wheel->Activate();
}

void RouletteManager::OnClickResult() {
    AdManager* ads = WexoToolKit::Instance().adManager();
    if (!ads) return;
    engine::Ref<BaseRoulette> wheel = roulette;
    ads->ShowRewardedAd(AD_PLACEMENT, [wheel] {
        if (BaseRoulette* alive = wheel.Get()) alive->GetResultAction();
    }, nullptr);
}

void RouletteManager::OnClickDecline() {
    if (BaseRoulette* wheel = roulette.Get()) wheel->DeclineAction();
    else ReportDecline();
}

} // namespace game
