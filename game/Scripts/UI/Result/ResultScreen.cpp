/*
 * Runs the screen that closes a round: each showing pays the round's rewards at once, then starts
 * a roulette whose result pays the boosted part on top. The continue button and, after a short
 * wait, a roulette result both end in OnDecline, which stops the wheel, loads the lobby and asks
 * for an interstitial ad. The flags _boosted and _declined are cleared at each showing and limit
 * it to one boosted payout and one exit.
 */
#include "game/Scripts/UI/Result/ResultScreen.h"

#include "game/Components/UI/Scripts/CurrencyItem.h"
#include "game/Module/Utils/Scripts/Extensions/FloatToUiExtension.h"
#include "game/Modules/Roulette/Scripts/BaseRoulette.h"
#include "game/Modules/UIModule/Scripts/Roulette/RouletteManager.h"
#include "game/Modules/LevelModule/LevelController.h"
#include "game/Modules/UIModule/Scripts/Screens/AdPlacementIDs.h"
#include "game/Scripts/Core/Gameplay/Rewards/SnakeRoundRewards.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"
#include "game/Scripts/UI/ScreenNavigation.h"
#include "game/WexoToolKit/Runtime/Core/AdManager.h"
#include "game/WexoToolKit/Runtime/Core/AnalyticsManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/signals/Variable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace game {

namespace {

// Joins the rewards for the log; an entry without a currency reads like "none x5".
std::string Describe(const std::vector<CurrencyRewardData>& rewards) {
    std::string text;
    for (const CurrencyRewardData& reward : rewards) {
        if (!text.empty()) text += ", ";
        text += (reward.Currency ? reward.Currency->path() : std::string("none")) + " x" + std::to_string(reward.Amount);
    }
    return text;
}

} // namespace

void ResultScreen::Construct(engine::Optional<LevelController> levelController) { _levelController = levelController.Get(); }

std::vector<engine::GameObject*> ResultScreen::rewardItems() const {
    std::vector<engine::GameObject*> alive;
    for (const auto& item : _items) {
        if (engine::GameObject* object = item.Get()) alive.push_back(object);
    }
    return alive;
}

void ResultScreen::SubscribeToStateEvents() {
    BaseScreen::SubscribeToStateEvents();
    // The flag keeps repeated calls from adding a second click handler, whose token would
    // overwrite the first one.
    if (_ownSubscribed) return;
    _ownSubscribed = true;
    engine::Ref<ResultScreen> self(this);
    if (engine::Button* button = continueButton.Get()) _continueToken = button->Clicked.Subscribe([self] {
        if (ResultScreen* screen = self.Get()) screen->OnDecline();
    });
}

void ResultScreen::UnsubscribeFromStateEvents() {
    BaseScreen::UnsubscribeFromStateEvents();
    if (!_ownSubscribed) return;
    _ownSubscribed = false;
    if (engine::Button* button = continueButton.Get()) button->Clicked.Unsubscribe(_continueToken);
}

// Ignored currencies still get their item on the screen; only the payment leaves them out.
bool ResultScreen::IsIgnored(const Currency* currency) const {
    return std::find(currenciesToIgnoreWhenTakingReward.begin(), currenciesToIgnoreWhenTakingReward.end(), currency) !=
           currenciesToIgnoreWhenTakingReward.end();
}

// The order matters: the flags are reset before StartRoulette, which reads _boosted on the way,
// and the initial amount is found before the wheel starts, since the text of the boosted reward is
// computed from it. The continue button is shown again because a boosted payout hides it.
void ResultScreen::OnStartedShowing() {
    BaseScreen::OnStartedShowing();
    _declined = false;
    _boosted = false;
    if (engine::Button* button = continueButton.Get()) button->gameObject()->SetActive(true);
    ShowAndPayRewards();
    FindInitialRewardAmount();
    StartRoulette();
    if (AnalyticsManager* analytics = WexoToolKit::Instance().analyticsManager()) analytics->SendRewardButtonAppear(ROULETTE_PLACEMENT);
}

void ResultScreen::StartRoulette() {
    RouletteManager* manager = rouletteManager.Get();
    if (!manager) return;
    // Drops the subscription of an earlier showing first, so that one wheel does not report twice.
    StopFollowingRoulette();
    if (BaseRoulette* wheel = manager->roulette.Get()) {
        _followedRoulette = wheel;
        engine::Ref<ResultScreen> self(this);
        // Subscribed before Activate, so that values reported during activation reach the text as
        // well.
        _rouletteToken = wheel->OnValueChanged.Subscribe([self](int boost) {
            if (ResultScreen* screen = self.Get()) screen->OnRouletteValueChanged(boost);
        });
    }
    manager->SetListener(this);
    manager->Activate();
}

void ResultScreen::StopFollowingRoulette() {
    // Unsubscribes from the wheel that was actually followed, even if the manager holds another
    // one by now. Calling this with no followed wheel does nothing.
    if (BaseRoulette* wheel = _followedRoulette.Get()) {
        wheel->OnValueChanged.Unsubscribe(_rouletteToken);
        // The hidden screen's wheel stops sweeping (a result has stopped it already).
        if (Arrow* arrow = wheel->arrow(); arrow && !_boosted) arrow->DisableForce();
    }
    _followedRoulette = nullptr;
    _rouletteToken = 0;
}

void ResultScreen::OnRouletteValueChanged(int boost) {
    // Shows only what the boost adds: with 50 as the initial amount and a boost of 3 it is 50 * 2
    // = 100, the same extra that OnGetResult pays.
    if (engine::Text* text = _boostedRewardText.Get()) text->SetText("+" + FloatToUiExtension::ToUiFormat(_initialRewardAmount * (boost - 1), "{0}"));
}

void ResultScreen::OnShown() {
    BaseScreen::OnShown();
    if (engine::Button* button = continueButton.Get()) ScreenNavigation::PreferSelection(button->gameObject());
}

void ResultScreen::ShowAndPayRewards() {
    // The screen outlives the levels: the items of the last showing go first.
    for (engine::GameObject* item : rewardItems()) engine::GameObject::Destroy(item);
    _items.clear();
    if (!snakeRoundRewards) {
        engine::Log::Error("[ResultScreen] No round rewards to show");
        return;
    }
    const std::vector<CurrencyRewardData> rewards = snakeRoundRewards->Rewards();
    for (const CurrencyRewardData& reward : rewards) {
        engine::GameObject* object = currencyItemTemplate.empty() ? nullptr : engine::Prefab::Instantiate(currencyItemTemplate, currencyItemsContainer.Get());
        if (object) {
            _items.emplace_back(object);
            if (auto* item = object->GetComponent<CurrencyItem>()) item->Initialize(reward.Currency, reward.Amount, "{0}");
        }
        // The payment does not depend on the item above: with no template, or if it cannot be
        // instantiated, the player is still paid.
        if (reward.Currency && !IsIgnored(reward.Currency)) reward.Currency->AddToValue(reward.Amount, FxEnum::None, std::nullopt, REWARD_SOURCE);
    }
    engine::Log::Info("[ResultScreen] Currency rewards: {0}", Describe(rewards));
}

void ResultScreen::FindInitialRewardAmount() {
    if (!snakeRoundRewards) return;
    for (const CurrencyRewardData& reward : snakeRoundRewards->Rewards()) {
        if (reward.Currency && reward.Currency == _boostedRewardCurrency) {
            _initialRewardAmount = reward.Amount;
            return;
        }
    }
    engine::Log::Error("[ResultScreen] No currency reward found for {0}", _boostedRewardCurrency ? _boostedRewardCurrency->path() : "none");
}

void ResultScreen::OnGetResult(int boost) {
    // One boosted payout per showing, and none once the player went on.
    if (_declined || _boosted || !snakeRoundRewards) return;
    _boosted = true;
    // The plain rewards were paid at the start of the showing, so a boost of 3 adds 2 more shares
    // for 3 in total. A boost of 1 or less adds nothing.
    const int extra = std::max(0, boost - 1);
    const std::vector<CurrencyRewardData> rewards = snakeRoundRewards->Rewards();
    for (const CurrencyRewardData& reward : rewards) {
        if (reward.Currency && !IsIgnored(reward.Currency)) reward.Currency->AddToValue(reward.Amount * extra, FxEnum::None, std::nullopt, REWARD_SOURCE);
    }
    engine::Log::Info("[ResultScreen] Get rewards with boost: {0}", boost);
    // The screen is locked and its continue button hidden, so from here the delayed routine hands
    // over to the lobby.
    SetInteraction(false);
    if (engine::Button* button = continueButton.Get()) button->gameObject()->SetActive(false);
    StartRoutine(DeclineLater());
}

engine::Routine ResultScreen::DeclineLater() {
    // Waits in real time, so a paused or slowed game does not hold the screen up.
    co_await engine::WaitForSecondsRealtime{BOOSTED_HAND_OVER_SECONDS};
    OnDecline();
}

void ResultScreen::OnDecline() {
    // A click and the delayed routine may both arrive here; the first one goes through and the
    // other stops.
    if (_declined) return;
    _declined = true;
    StopFollowingRoulette();
    SetInteraction(false);
    if (_levelController) _levelController->LoadLobby(false, nullptr);
    else engine::Log::Error("[ResultScreen] No level controller; the lobby cannot be loaded");
    // A missing win variable counts as a loss and picks the ad placement for a failed level.
    const bool won = levelWinVariable && levelWinVariable->Value();
    if (AdManager* ads = WexoToolKit::Instance().adManager()) ads->ShowInterstitialAd(won ? AdPlacementIDs::LevelComplete : AdPlacementIDs::LevelFail);
}

} // namespace game
