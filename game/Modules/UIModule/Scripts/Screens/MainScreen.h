#pragma once

#include "game/Components/AudioComponent/Core/IAudioPlayer.h"
#include "game/Modules/UIModule/Scripts/Screens/BaseScreen.h"

#include "engine/async/Routine.h"
#include "engine/core/Object.h"

#include <functional>

namespace game {

class AssetState;
class ShopButtonView;
class ShopData;
class UIButton;

// The sample main screen: a press of the primary mouse button anywhere off the interface starts
// the game (enters the game state); the shop button enters the shop state.
class MainScreen : public BaseScreen {
public:
    // The shop button's click: the button's scale back to 1, then the shop action.
    void OnShop();

protected:
    // The base's; gives the shop button view its data and follows the shop button.
    void InitScreen() override;
    void OnDestroyed() override;
    // The base's, then waits for a press off the interface to start the game.
    void OnShown() override;
    // The base's, then stops the screen's routines.
    void OnHidden() override;

private:
    friend struct MainScreenTestAccess;

    engine::Routine WaitForPlay();
    static bool PointerOverInterface();

    engine::Ref<UIButton> _shopBtn;
    ShopData* _shopData = nullptr;
    engine::Ref<ShopButtonView> _shopButtonView;
    AssetState* _gameState = nullptr;
    AssetState* _shopState = nullptr;
    // Enter the game state and the shop state; replaceable.
    std::function<void()> _levelPlayDelegate;
    std::function<void()> _shopEnterDelegate;

    engine::SubscriptionToken _shopToken = 0;
};

} // namespace game
