/*
 * Shows one reward and turns clicks on it into claim requests. Initialize binds the item to a set,
 * a tier and a track, and UpdateState then derives the whole look from three facts: tier reached,
 * set claimed, track owned. A click passes OnClick's checks, gives the currency rewards their
 * effect positions and raises OnClaimButtonClicked; the claim itself is left to the listeners. Two
 * subscriptions, to the button and to the set, live until the next Initialize or OnDestroy.
 */
#include "game/Scripts/UI/BattlePass/SingleTierRewardItem.h"

#include "game/Components/BattlePass/IPassComponent.h"
#include "game/Components/BattlePass/PassTrackConfig.h"
#include "game/Components/BattlePass/TierRewardsConfig.h"
#include "game/Components/UI/UiSprites.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"
#include "game/WexoToolKit/Runtime/Core/PurchaseManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* alive = object.Get()) alive->SetActive(on);
}

} // namespace

void SingleTierRewardItem::Construct(engine::Optional<IPassComponent> passComponent) { _passComponent = passComponent.Get(); }

void SingleTierRewardItem::Initialize(TierRewardsConfig* set, int tierIndex, PassTrackConfig* track) {
    // Must run before _set is replaced, because the old token can be given back only to the old
    // set.
    Unsubscribe();
    _set = set;
    _tierIndex = tierIndex;
    _passTrack = track;
    if (engine::Text* title = rewardTitleText.Get()) title->SetText(set ? set->MainRewardTitle() : std::string());
    if (engine::Image* icon = rewardIcon.Get(); icon && set) icon->SetSprite(UiSprites::Find(set->rewardIcon));
    UpdateState();
    // The handlers hold a Ref instead of this, so a signal raised after the item is gone does
    // nothing.
    engine::Ref<SingleTierRewardItem> self(this);
    if (engine::Button* button = claimButton.Get()) _buttonToken = button->Clicked.Subscribe([self] {
        if (SingleTierRewardItem* item = self.Get()) item->OnClick();
    });
    if (set) _setToken = set->OnValueChanged.Subscribe([self](const auto&) {
        if (SingleTierRewardItem* item = self.Get()) item->UpdateState();
    });
}

// Runs on setup, on a change of the set and after a click. Progress and track ownership are not
// subscribed to here, so after a change in either one this has to be called again.
void SingleTierRewardItem::UpdateState() {
    const bool reached = _passComponent && _passComponent->CanClaimRewardAccordingToProgress(_tierIndex);
    const bool claimed = _set && _set->IsClaimed();
    const bool owned = _passTrack && _passTrack->IsPurchased();
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(claimed ? CLAIMED_ALPHA : 1.0f);
    Show(claimedButtonState, claimed);
    // Needs a live buyTrackState object; a template without one falls back to the locked and
    // claimable states. Example: reached, unclaimed and not owned gives buying = true, which hides
    // both of those and shows the buy state, while the claimable effects still play.
    const bool buying = reached && !claimed && !owned && buyTrackState.IsAlive();
    // A claimed reward is unlocked even on a track not owned, but an unreached tier shows the lock
    // in either case.
    Show(lockedState, ((!claimed && !owned) || !reached) && !buying);
    Show(canBeClaimedState, reached && !claimed && !buying);
    Show(buyTrackState, buying);
    if (engine::Text* price = buyTrackPriceText.Get(); price && buying) price->SetText(BuyTrackText());
    for (const auto& effect : canBeClaimedEffects) Show(effect, reached && !claimed);
    Show(notEnoughProgressState, !reached);
}

std::string SingleTierRewardItem::BuyTrackText() const {
    const std::string& productId = _passTrack ? _passTrack->RuleParams().productId : std::string();
    const PurchaseManager* purchases = WexoToolKit::Instance().PurchaseManager();
    const std::optional<ProductData> product = purchases && !productId.empty() ? purchases->GetProductData(productId) : std::nullopt;
    return product && !product->LocalizedPriceString().empty() ? "Unlock " + product->LocalizedPriceString() : std::string("Unlock pass");
}

void SingleTierRewardItem::OnClick() {
    const bool reached = _passComponent && _passComponent->CanClaimRewardAccordingToProgress(_tierIndex);
    if (!_set || _set->IsClaimed() || !reached) return;
    // Comes before the signal, so the positions are already in place when a listener grants the
    // rewards.
    PointRewardEffects();
    OnClaimButtonClicked.Invoke();
    UpdateState();
}

// Relies on OnClick having checked _set. The start is the icon, or the item itself without one;
// the end comes from the currency, and rewards without a currency are skipped.
void SingleTierRewardItem::PointRewardEffects() {
    engine::Transform* from = rewardIcon.Get() ? rewardIcon->transform() : transform();
    for (const auto& reward : _set->currencyRewards) {
        if (reward && reward->Currency) reward->PositionData = PositionData(from, reward->Currency->EffectToTransform());
    }
}

void SingleTierRewardItem::ChangeHighlightState(bool on) { Show(tutorialHighlight, on); }

// Zero means no subscription, so repeated calls are harmless.
void SingleTierRewardItem::Unsubscribe() {
    if (engine::Button* button = claimButton.Get(); button && _buttonToken) button->Clicked.Unsubscribe(_buttonToken);
    if (_set && _setToken) _set->OnValueChanged.Unsubscribe(_setToken);
    _buttonToken = _setToken = 0;
}

void SingleTierRewardItem::OnDestroy() { Unsubscribe(); }

} // namespace game
