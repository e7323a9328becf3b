#pragma once

#include "game/Components/AudioComponent/Core/IAudioPlayer.h"
#include "game/Modules/LevelModule/LevelController.h"
#include "game/Modules/UIModule/Scripts/Screens/BaseScreen.h"

#include "engine/async/Routine.h"
#include "engine/core/Object.h"

#include <functional>

namespace game {

class AppearAllItemsAnim;
class AssetState;
class ScaleAnimation;

// The sample lose screen: retry the level or skip it after a rewarded ad ("VALUE"); either loads
// a level behind the loading screen and then enters the menu state. The retry button grows in
// once the screen's items have popped in.
class LoseScreen : public BaseScreen {
public:
    ENGINE_INJECT_CONSTRUCT(BaseScreen)

    // Runs the retry action.
    void OnRetry();
    // Asks for the rewarded ad; its completion runs the skip action.
    void OnSkipLevel();

protected:
    void OnInited() override;
    // The base's, then the retry button grows in after the appear animation.
    void OnShown() override;
    // The base's, then the retry button hides.
    void OnHidden() override;

private:
    friend struct LoseScreenTestAccess;

    void Construct(engine::Optional<LevelController> levelController);
    engine::Routine ShowRetry();

    AssetState* _menuState = nullptr;
    engine::Ref<ScaleAnimation> _retryBtn;
    // Made by Construct from the level controller; replaceable (a screen without one does nothing).
    std::function<void()> _retryLevelDelegate;
    std::function<void()> _skipLevelDelegate;

    engine::Ref<AppearAllItemsAnim> _appearAnim;
};

} // namespace game
