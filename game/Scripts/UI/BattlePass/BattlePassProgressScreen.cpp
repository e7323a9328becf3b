/*
 * Runs one showing of the after-level animation. OnStartedShowing draws the values from before the
 * level's points, adds the points and starts a routine, which tweens the chest and the bar from
 * the drawn values to the new ones. The tween's completion raises the popup event if the tier is
 * done and starts the delayed move to the result state. _initialTierIndex ties these steps to one
 * tier even when the current tier moves on.
 */
#include "game/Scripts/UI/BattlePass/BattlePassProgressScreen.h"

#include "game/Components/BattlePass/IPassComponent.h"
#include "game/Components/Helpers/UIHelper.h"
#include "game/Module/Utils/Scripts/Extensions/FloatToUiExtension.h"
#include "game/Scripts/Core/Gameplay/Rewards/SnakeRoundRewards.h"
#include "game/Scripts/Services/StateMachine/States/AssetState.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"
#include "game/Scripts/UI/BattlePass/BattlePassPopupEvent.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/NumberFormat.h"
#include "engine/render/UiParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace game {

void BattlePassProgressScreen::Construct(engine::Optional<IPassComponent> passComponent) {
    _passComponent = passComponent.Get();
    // The fill has to be wired by now, or the full width stays 0 and so does the bar. The width is
    // taken here because SetProgressBar overwrites it: read later, a partly filled bar would count
    // as full.
    if (engine::RectTransform* fill = progressBarFillRect.Get()) _maxProgressBarRectSize = static_cast<int>(fill->sizeDelta().x);
    if (_passComponent) _initialTierIndex = _passComponent->GetCurrentTierIndex();
}

void BattlePassProgressScreen::SetProgressBar(float progress) {
    if (engine::RectTransform* fill = progressBarFillRect.Get()) {
        // With a full width of 520, a progress of 0.25 gives 130.
        fill->SetSizeDelta({static_cast<float>(_maxProgressBarRectSize) * progress, fill->sizeDelta().y});
    }
    if (engine::Text* text = progressBarPercentageText.Get()) text->SetText(engine::NumberFormat::Format(progress * 100.0f, "F0") + "%");
}

void BattlePassProgressScreen::OnStartedShowing() {
    BaseScreen::OnStartedShowing();
    // Ends what an earlier showing may have left running, so that two animations don't drive the
    // same bar.
    StopShowing();
    // The screen outlives the levels: the tier in progress is the one before this level's points.
    if (_passComponent) _initialTierIndex = _passComponent->GetCurrentTierIndex();
    FindReward();
    // Has to be read before AddToValue below, as do the chest and the level: read afterwards, they
    // would start at the new values and leave the tween nothing to show.
    const float tierProgress = _passComponent ? _passComponent->GetTierProgress(-1) : 0.0f;
    SetProgressBar(tierProgress);
    if (engine::Image* chest = chestFillImage.Get()) chest->SetFillAmount(_passComponent ? _passComponent->GetTierProgress(_initialTierIndex) : 0.0f);
    if (engine::Text* level = progressBarLevelText.Get()) {
        level->SetText("Level " + std::to_string((_passComponent ? _passComponent->GetCurrentTierIndex() : 0) + 1));
    }
    // Without a reward nothing is added, but the routine still runs, since the way to the result
    // state goes through the end of its tween.
    if (_reward && battlePassProgressCurrency) battlePassProgressCurrency->AddToValue(*_reward, FxEnum::None, std::nullopt, "");
    _animation = StartRoutine(RewardingAnimation());
}

// Takes the first entry in the pass currency. The null check on the entry's currency keeps an
// entry without one from matching an unset battlePassProgressCurrency.
void BattlePassProgressScreen::FindReward() {
    _reward.reset();
    if (snakeRoundRewards) {
        for (const CurrencyRewardData& reward : snakeRoundRewards->Rewards()) {
            if (reward.Currency && reward.Currency == battlePassProgressCurrency) {
                _reward = reward.Amount;
                break;
            }
        }
    }
    if (!_reward) {
        engine::Log::Error("[BattlePassProgressScreen] No reward found for {0}", battlePassProgressCurrency ? battlePassProgressCurrency->name() : "none");
        return;
    }
    if (engine::Text* text = rewardAmountText.Get()) {
        text->SetText(FloatToUiExtension::ToUiFormat(*_reward, "{0}"));
        text->rectTransform()->SetSizeDelta(UIHelper::SetupTextRectSize(text->fontSize(), text->text(), text->rectTransform()->sizeDelta()));
    }
}

engine::Routine BattlePassProgressScreen::RewardingAnimation() {
    if (rewardingAnimationDelay > 0.0f) co_await engine::WaitForSeconds{rewardingAnimationDelay};
    if (engine::UiParticleSystem* particles = chestParticles.Get()) particles->Play();
    engine::Image* chest = chestFillImage.Get();
    const float from = chest ? chest->fillAmount() : 0.0f;
    // The cap keeps the chest and bar from going past full. Without a pass component the target
    // equals the start, so nothing moves but the tween still completes.
    const float to = std::min(1.0f, _passComponent ? _passComponent->GetTierProgress(_initialTierIndex) : from);
    // The callbacks outlive this routine, so they share ownership of the value and hold the screen
    // and image as refs that are checked on each use.
    auto value = std::make_shared<float>(from);
    engine::Ref<engine::Image> chestRef(chest);
    engine::Ref<BattlePassProgressScreen> self(this);
    // Kept in a member so StopShowing can kill it. With the default timings the chest is full 0.5
    // + 0.3 + 1.0 = 1.8 seconds after the showing starts.
    _chestTween = engine::Tweens::To([value] { return *value; },
                                     [value, self, chestRef](float next) {
                                         *value = next;
                                         if (BattlePassProgressScreen* screen = self.Get()) screen->SetProgressBar(next);
                                         if (engine::Image* image = chestRef.Get()) image->SetFillAmount(next);
                                     },
                                     to, chestAnimationDuration)
                      ->SetEase(engine::Ease::OutSine)
                      .SetDelay(chestParticlesReachBarDelay)
                      .SetLink(gameObject())
                      .OnComplete([self] {
                          if (BattlePassProgressScreen* screen = self.Get()) screen->OnChestFilled();
                      })
                      .shared_from_this();
}

void BattlePassProgressScreen::OnChestFilled() {
    // The popup is asked for first, but the move to the result state starts either way and doesn't
    // wait for the popup to close.
    if (_passComponent && _passComponent->IsTierCompleted(_initialTierIndex) && battlePassPopupEvent) battlePassPopupEvent->Raise(BattlePassPopupData{});
    _handOver = StartRoutine(EnterResultLater());
}

engine::Routine BattlePassProgressScreen::EnterResultLater() {
    // Waits in real time, so a slowed or stopped game time doesn't hold the transition back.
    co_await engine::WaitForSecondsRealtime{changeStateDelay};
    // Only while the battle-pass state is still the current one: a later level's showing starts afresh.
    if (_state && resultState) resultState->Enter();
}

void BattlePassProgressScreen::OnStartedHiding() {
    BaseScreen::OnStartedHiding();
    StopShowing();
}

void BattlePassProgressScreen::StopShowing() {
    // Stopping the routines isn't enough: the tween runs on by itself, and its completion would
    // start a new hand-over after the showing has ended.
    if (_chestTween) _chestTween->Kill();
    _chestTween.reset();
    StopRoutine(_animation);
    StopRoutine(_handOver);
    _animation = {};
    _handOver = {};
}

void BattlePassProgressScreen::OnDestroy() {
    if (_chestTween) _chestTween->Kill();
    BaseScreen::OnDestroy();
}

} // namespace game
