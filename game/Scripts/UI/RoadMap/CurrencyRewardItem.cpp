/*
 * Keeps a running total for one reward, shows it and finally requests its payout. Initialize binds
 * the currency that CanClaim matches against, AddAmount grows the total, and Claim raises the
 * take-reward event with it, so both earlier steps must come first.
 */
#include "game/Scripts/UI/RoadMap/CurrencyRewardItem.h"

#include "game/Components/Rewards/AssetTakeRewardEvent.h"
#include "game/Components/Rewards/CurrencyRewardData.h"
#include "game/Components/UI/UiSprites.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void CurrencyRewardItem::Initialize(const BaseRewardData* data) {
    const auto* reward = dynamic_cast<const CurrencyRewardData*>(data);
    // A reward of another kind leaves _currency null, which makes CanClaim false and Claim do
    // nothing, while AddAmount still counts.
    if (!reward || !reward->Currency) return;
    _currency = reward->Currency;
    if (engine::Image* image = icon.Get()) {
        if (auto sprite = UiSprites::Find(_currency->CurrencySprite)) image->SetSprite(std::move(sprite));
    }
}

void CurrencyRewardItem::AddAmount(int amount) {
    // The text shows the sum and not the last addition: 10 and then 15 reads 25.
    _amount += amount;
    if (engine::Text* text = amountText.Get()) text->SetText(std::to_string(_amount));
    engine::Image* image = icon.Get();
    if (!image) return;
    engine::Transform* target = image->transform();
    // A pulse still running from the last chest ends at its rest scale before the next one starts.
    engine::TweenManager::Kill(target, true);
    // Two yoyo loops scale the icon up to 1.3 and back, 0.15 s each way. The link ties the tween
    // to the icon's object.
    engine::Tweens::Scale(target, PULSE_SCALE, PULSE_DURATION)->SetLoops(2, engine::LoopType::Yoyo).SetLink(image->gameObject());
}

bool CurrencyRewardItem::CanClaim(const BaseRewardData* data) const {
    const auto* reward = dynamic_cast<const CurrencyRewardData*>(data);
    // The _currency test keeps a reward without a currency from matching an item without one.
    return reward && _currency && reward->Currency == _currency;
}

void CurrencyRewardItem::Claim(int modifier) {
    if (!_currency || !takeRewardEvent) return;
    // The effect's starting point is set before the event is raised, so it is in place when
    // listeners handle the payout.
    if (engine::Image* image = icon.Get()) _currency->SetEffectFromTransform(image->transform());
    TakeRewardEventData data;
    // A total of 25 with modifier 2 asks for 50.
    data.rewardData = std::make_shared<CurrencyRewardData>(_currency, modifier * _amount, std::nullopt, CLAIM_SOURCE, _currency->attractorFx);
    takeRewardEvent->Raise(data);
}

} // namespace game
