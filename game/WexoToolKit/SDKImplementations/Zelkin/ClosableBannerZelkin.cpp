#include "game/WexoToolKit/SDKImplementations/Zelkin/ClosableBannerZelkin.h"

#include "game/WexoToolKit/Runtime/Core/RateUsManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

namespace game {

void ClosableBannerZelkin::Awake() {
    ClosableBanner::Awake();
    _waiting = true;
    engine::RoutineHandle handle = StartRoutine(WaitForFirstLevel());
    // The routine may already have ended at its first check, before StartRoutine returned.
    if (_waiting) _waitForFirstLevelRoutine = handle;
}

void ClosableBannerZelkin::OnDestroy() {
    if (_waitForFirstLevelRoutine.IsValid()) {
        StopRoutine(_waitForFirstLevelRoutine);
        _waitForFirstLevelRoutine = {};
        _waiting = false;
    }
    ClosableBanner::OnDestroy();
}

engine::Routine ClosableBannerZelkin::WaitForFirstLevel() {
    while (!IsFirstLevelShowed()) co_await engine::WaitForSeconds{1.0f};
    _waitForFirstLevelRoutine = {};
    _waiting = false;
    ClosableBanner::OnBannerShown(nullptr);
}

void ClosableBannerZelkin::OnBannerShown(EventPayload* payload) {
    if (IsFirstLevelShowed()) ClosableBanner::OnBannerShown(payload);
}

void ClosableBannerZelkin::OnBannerHidden(EventPayload* payload) {
    if (IsFirstLevelShowed()) ClosableBanner::OnBannerHidden(payload);
}

bool ClosableBannerZelkin::IsFirstLevelShowed() {
    // Before the toolkit has made its rate-us rules there is no prompt, so it counts as not shown.
    const RateUsManager* rateUs = WexoToolKit::Instance().RateUsManager();
    return rateUs && rateUs->IsFirstLevelShowed();
}

} // namespace game
