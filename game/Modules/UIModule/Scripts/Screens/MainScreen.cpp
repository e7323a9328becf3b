/*
 * Leads from the main screen into either the game or the shop. InitScreen prepares one action for
 * each; the shop action runs from the button's click, the play action from a routine that lives
 * only while the screen is shown.
 */
#include "game/Modules/UIModule/Scripts/Screens/MainScreen.h"

#include "game/Modules/UIModule/Scripts/Components/UIButton.h"
#include "game/Modules/UIModule/Scripts/UIItems/ShopButtonView.h"
#include "game/Scripts/Services/StateMachine/States/AssetState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerPolling.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

#include <vector>

namespace game {

void MainScreen::InitScreen() {
    // Filled only when empty, so an action set before this step is kept. The state pointer is read
    // when the action runs, not here.
    if (!_levelPlayDelegate) _levelPlayDelegate = [this] {
        if (_gameState) _gameState->Enter();
    };
    if (!_shopEnterDelegate) _shopEnterDelegate = [this] {
        if (_shopState) _shopState->Enter();
    };
    BaseScreen::InitScreen();
    if (ShopButtonView* view = _shopButtonView.Get()) view->Init(_shopData);
    if (UIButton* shop = _shopBtn.Get()) _shopToken = shop->Clicked.Subscribe([this] { OnShop(); });
}

void MainScreen::OnDestroyed() {
    if (UIButton* shop = _shopBtn.Get(); shop && _shopToken) shop->Clicked.Unsubscribe(_shopToken);
    _shopToken = 0;
    BaseScreen::OnDestroyed();
}

void MainScreen::OnShown() {
    BaseScreen::OnShown();
    StartRoutine(WaitForPlay());
}

void MainScreen::OnHidden() {
    BaseScreen::OnHidden();
    // Ends a wait still in progress; without this a press made after the screen was hidden would
    // start the game.
    StopAllRoutines();
}

void MainScreen::OnShop() {
    if (UIButton* shop = _shopBtn.Get()) shop->transform()->SetLocalScale(engine::Vector3::one());
    if (_shopEnterDelegate) _shopEnterDelegate();
}

// A press over the interface does not end the wait. The action runs once, and the next OnShown
// starts a new wait.
engine::Routine MainScreen::WaitForPlay() {
    while (!(engine::PointerPolling::GetMouseButtonDown(0) && !PointerOverInterface())) co_await engine::NextFrame{};
    if (_levelPlayDelegate) _levelPlayDelegate();
}

bool MainScreen::PointerOverInterface() {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return false;
    std::vector<engine::UiRaycastHit> hits;
    events->RaycastAll(engine::PointerPolling::mousePosition(), hits);
    return !hits.empty();
}

} // namespace game
