#pragma once

#include "game/Components/AudioComponent/Core/IAudioPlayer.h"
#include "game/Components/BattlePass/IPassComponent.h"
#include "game/Scripts/Core/Gameplay/Snake/ISnakesGetters.h"
#include "game/Modules/UIModule/Scripts/Screens/BaseScreen.h"

#include "engine/core/Object.h"
#include "engine/di/DiContainer.h"
#include "engine/math/Color.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace game {

class AssetState;
class ILocalSnakeGetter;
class IPassComponent;

// The screen of the revive state: it names the snake that killed the player, counts reviveTime
// seconds down once it has shown, and offers three ways on: revive (after a rewarded ad at
// "revive"; free for subscribers) into the game state, decline (also at time-out) into the
// battle-pass state or, once the pass is complete, the result state, or the subscription offer,
// which pauses the countdown and restarts it in full when it closes. One action per showing.
class ReviveScreen : public BaseScreen {
public:
    ENGINE_INJECT_CONSTRUCT(BaseScreen)

    static constexpr const char* REVIVE_PLACEMENT = "revive";
    static constexpr const char* SUBSCRIPTION_ID = "subscription_main";

    AssetState* resultState = nullptr;
    AssetState* battlePassState = nullptr;
    AssetState* gameState = nullptr;
    engine::Ref<engine::Button> reviveButton;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> subscriptionButton;
    engine::Ref<engine::Image> timerIcon;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::GameObject> reviveButtonNotSub;
    engine::Ref<engine::GameObject> reviveButtonSub;
    engine::Ref<engine::GameObject> subscriptionObject;
    engine::Ref<engine::Text> killerByText;
    // One {0}: the killer's coloured nickname.
    std::string killerByTextFormat;
    engine::Color killerByTextColor = engine::Color::white();
    float reviveTime = 5.0f;

    // The revive button: nothing once an action was made; a subscriber revives at once, anyone
    // else after the rewarded ad completes (a refused ad changes nothing).
    void OnReviveClicked();
    // The continue button and the time-out: nothing once an action was made.
    void OnContinueClicked();
    // Opens the subscription offer and pauses the countdown until it closes.
    void OnSubscriptionClicked();
    // Asked afresh on every use: the subscription "subscription_main" is active.
    static bool IsSubscribed();
    // "<color=#RRGGBB>" + name + "</color>".
    static std::string ColoredName(const std::string& name, const engine::Color& color);

    float timerLeft() const { return _timerLeft; }
    bool actionMade() const { return _actionMade; }
    bool isTimerActive() const { return _isTimerActive; }

protected:
    void SubscribeToStateEvents() override;
    void UnsubscribeFromStateEvents() override;
    // After the base's: a fresh countdown and faces, the killer's name, the reward-button report.
    void OnStartedShowing() override;
    void OnShown() override;
    // The countdown (once shown) and its text and fill.
    void Update() override;
    bool WantsUpdate() const override { return true; }

private:
    void Construct(engine::Optional<ILocalSnakeGetter> localSnakeGetter, engine::Optional<IPassComponent> passComponent);
    void RefreshButtonFaces();
    void Decline();
    void ReviveNow();
    void OnSubscriptionClosed();

    ILocalSnakeGetter* _localSnakeGetter = nullptr;
    IPassComponent* _passComponent = nullptr;
    float _timerLeft = 0.0f;
    bool _actionMade = false;
    // This showing's fade-in has completed (the base's shown mark stays set after the first one).
    bool _showFinished = false;
    bool _isTimerActive = true;
    bool _ownSubscribed = false;
    engine::SubscriptionToken _reviveToken = 0;
    engine::SubscriptionToken _continueToken = 0;
    engine::SubscriptionToken _subscriptionToken = 0;
};

} // namespace game
