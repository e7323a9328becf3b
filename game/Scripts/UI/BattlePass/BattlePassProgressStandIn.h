#pragma once

#include "game/Components/AudioComponent/Core/IAudioPlayer.h"
#include "game/Modules/UIModule/Scripts/Screens/BaseScreen.h"

#include "engine/core/Object.h"

namespace engine {
class Button;
}

namespace game {

class AssetState;

// Takes the battle-pass progress screen's place in the battle-pass state until that screen is
// built: it shows the state and its continue button enters the result state (once per showing).
class BattlePassProgressStandIn : public BaseScreen {
public:
    AssetState* resultState = nullptr;
    engine::Ref<engine::Button> continueButton;

    // Enters the result state; nothing after the first press of a showing.
    void Continue();

protected:
    void SubscribeToStateEvents() override;
    void UnsubscribeFromStateEvents() override;
    void OnStartedShowing() override;
    void OnShown() override;

private:
    bool _continued = false;
    bool _ownSubscribed = false;
    engine::SubscriptionToken _continueToken = 0;
};

} // namespace game
