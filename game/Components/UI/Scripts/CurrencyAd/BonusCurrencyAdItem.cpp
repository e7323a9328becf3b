/*
 * Runs one rewarded-ad offer from its label to the payout. Enabling the component hooks the
 * button, a click hands two callbacks to the ad manager, and these lead either to the grant or to
 * a log line. The amount comes from the subclass through GetRewardAmount and is read separately
 * for the label and for the grant, so a changed amount needs UpdateRewardAmount to keep the two
 * equal. Engine references are resolved and tested where they are used, so an unset one skips its
 * own step and the rest goes on.
 */
#include "game/Components/UI/Scripts/CurrencyAd/BonusCurrencyAdItem.h"

#include "game/Module/Utils/Scripts/Extensions/FloatToUiExtension.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"
#include "game/WexoToolKit/Runtime/Core/AdManager.h"
#include "game/WexoToolKit/Runtime/Core/AnalyticsManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <exception>
#include <optional>

namespace game {

void BonusCurrencyAdItem::Initialize() {
    UpdateRewardAmount();
    if (sendAnalyticsOnShow) SendAnalytics();
    OnInited();
}

void BonusCurrencyAdItem::SendAnalytics() {
    if (AnalyticsManager* analytics = WexoToolKit::Instance().analyticsManager()) analytics->SendRewardButtonAppear(adPlacementId);
}

void BonusCurrencyAdItem::UpdateRewardAmount() {
    if (engine::Text* text = extraCoinsButtonText.Get()) text->SetText("+" + FloatToUiExtension::ToUiFormat(GetRewardAmount(), "{0}"));
}

void BonusCurrencyAdItem::OnEnable() {
    if (engine::Button* button = extraCoinsButton.Get()) {
        // The button is kept beside its token because extraCoinsButton is public and may point
        // elsewhere by the time OnDisable runs; the token is only of use to the button that issued
        // it.
        _subscribedButton = button;
        _clickToken = button->Clicked.Subscribe([this] { OnExtraCoinsButtonClicked(); });
    }
}

void BonusCurrencyAdItem::OnDisable() {
    if (engine::Button* button = _subscribedButton.Get()) button->Clicked.Unsubscribe(_clickToken);
    _subscribedButton = nullptr;
    _clickToken = 0;
}

void BonusCurrencyAdItem::OnExtraCoinsButtonClicked() {
    engine::Log::Info("[BonusCurrencyAdItem] Button clicked, checking WexoToolKit...");
    try {
        AdManager* ads = WexoToolKit::Instance().adManager();
        if (!ads) {
            engine::Log::Warning("[BonusCurrencyAdItem] the toolkit has no ad manager yet: no ad");
            return;
        }
        // The ad may end after this item is gone: the callbacks hold a weak handle.
        engine::Ref<BonusCurrencyAdItem> self(this);
        ads->ShowRewardedAd(
            adPlacementId,
            [self] {
                if (BonusCurrencyAdItem* item = self.Get()) item->OnExtraCoinsRewardCompleted();
            },
            [self] {
                if (BonusCurrencyAdItem* item = self.Get()) item->OnAdFailed();
            });
    } catch (const std::exception& failure) {
        engine::Log::Error("[BonusCurrencyAdItem] Error in OnExtraCoinsButtonClicked: {}", failure.what());
    }
}

void BonusCurrencyAdItem::OnExtraCoinsRewardCompleted() {
    if (extraCoinsCurrency) {
        // The origin is set before the value changes, so that the effect passed to AddToValue can
        // start from this container.
        if (engine::GameObject* container = buttonContainer.Get()) extraCoinsCurrency->SetEffectFromTransform(container->transform());
        extraCoinsCurrency->AddToValue(GetRewardAmount(), extraCoinsCurrency->attractorFx, std::nullopt, currencySource);
    }
    // Stands outside the currency check, so a completed ad withdraws the offer even when no
    // currency is set.
    if (hideAfterReward) {
        if (engine::GameObject* container = buttonContainer.Get()) container->SetActive(false);
    }
}

void BonusCurrencyAdItem::OnAdFailed() { engine::Log::Info("[BonusCurrencyAdItem] Bonus currency ad failed to load or show"); }

void BonusCurrencyAdItem::TestReward() { OnExtraCoinsRewardCompleted(); }

// Leaves the label as it was last written; after a change of the reward, call UpdateRewardAmount
// as well.
void BonusCurrencyAdItem::Show() {
    if (engine::GameObject* container = buttonContainer.Get()) container->SetActive(true);
    if (sendAnalyticsOnShow) SendAnalytics();
}

void BonusCurrencyAdItem::Hide() {
    if (engine::GameObject* container = buttonContainer.Get()) container->SetActive(false);
}

} // namespace game
