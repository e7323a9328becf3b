/*
 * Offers a retry and a skip, both of which end in the menu state once the level controller calls
 * back. Construct turns the controller into two stored actions; OnRetry runs one directly, while
 * OnSkipLevel leaves the other to the rewarded ad's callback. Being shown starts a routine that
 * brings in the retry button, and being hidden hides that button again.
 */
#include "game/Modules/UIModule/Scripts/Screens/LoseScreen.h"

#include "game/Modules/LevelModule/LevelController.h"
#include "game/Modules/UIModule/Scripts/Components/AppearAllItemsAnim.h"
#include "game/Modules/UIModule/Scripts/Screens/AdPlacementIDs.h"
#include "game/Modules/UIModule/Scripts/UIItems/ScaleAnimation.h"
#include "game/Scripts/Services/StateMachine/States/AssetState.h"
#include "game/WexoToolKit/Runtime/Core/AdManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace game {

void LoseScreen::Construct(engine::Optional<LevelController> levelController) {
    LevelController* controller = levelController.Get();
    if (!controller) return;
    _retryLevelDelegate = [this, controller] {
        controller->LoadCurrentLevel(true, [this] {
            if (_menuState) _menuState->Enter();
        });
    };
    _skipLevelDelegate = [this, controller] {
        controller->LoadNextLevel(true, [this] {
            if (_menuState) _menuState->Enter();
        });
    };
}

void LoseScreen::OnInited() { _appearAnim = gameObject()->GetComponent<AppearAllItemsAnim>(); }

void LoseScreen::OnRetry() {
    if (_retryLevelDelegate) _retryLevelDelegate();
}

void LoseScreen::OnSkipLevel() {
    AdManager* ads = WexoToolKit::Instance().adManager();
    if (!ads) {
        engine::Log::Warning("[LoseScreen] The toolkit has no ad manager: no skip");
        return;
    }
    // The callback may run after the screen is gone, so it keeps a Ref and looks the screen up
    // again instead of capturing this.
    engine::Ref<LoseScreen> self(this);
    ads->ShowRewardedAd(
        AdPlacementIDs::SkipLevel,
        [self] {
            if (LoseScreen* screen = self.Get(); screen && screen->_skipLevelDelegate) screen->_skipLevelDelegate();
        },
        nullptr);
}

void LoseScreen::OnShown() {
    BaseScreen::OnShown();
    StartRoutine(ShowRetry());
}

engine::Routine LoseScreen::ShowRetry() {
    // The fraction of a millisecond is cut off: 1.2345 s becomes 1234 and a wait of 1.234 s. With
    // no animation, or one under 1 ms, the button shows without waiting.
    const int milliseconds = _appearAnim ? static_cast<int>(_appearAnim->GetAnimationTime() * 1000.0f) : 0;
    if (milliseconds > 0) co_await engine::WaitForSecondsRealtime{static_cast<float>(milliseconds) / 1000.0f};
    if (ScaleAnimation* retry = _retryBtn.Get()) retry->Show();
}

void LoseScreen::OnHidden() {
    BaseScreen::OnHidden();
    if (ScaleAnimation* retry = _retryBtn.Get()) retry->Hide();
}

} // namespace game
