/*
 * Drives one upgrade row: Initialize binds it to an UpgradeVariable, and from then on changes of
 * the upgrade or its currency lead to UpdateUI. UpdateUI also stores whether the currency
 * suffices, and a click reads that stored answer in TryUpgrade to choose between paying at once
 * and asking for an ad. Both ways meet in MakeUpgrade.
 */
#include "game/Components/SimpleUpgrades/UpgradeItem.h"

#include "game/Components/SimpleUpgrades/UpgradeVariable.h"
#include "game/Components/UI/Scripts/CurrencyItem.h"
#include "game/Components/UI/UiSprites.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"
#include "game/WexoToolKit/Runtime/Core/AdManager.h"
#include "game/WexoToolKit/Runtime/Core/AnalyticsManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace game {

namespace {

// The format is only known at run time: "Level +{0}" with level 3 gives "Level +3". A string that
// fmt rejects is logged and replaced by the bare number, so the exception does not break off
// UpdateUI.
std::string FormatLevel(const std::string& format, int level) {
    try {
        return fmt::format(fmt::runtime(format), level);
    } catch (const fmt::format_error&) {
        engine::Log::Error("[UpgradeItem] The level format \"{}\" is not a format; the level is shown alone", format);
        return std::to_string(level);
    }
}

} // namespace

void UpgradeItem::Initialize(UpgradeVariable* upgrade) {
    if (!upgrade) return;
    // Must come before _upgradeVariable is replaced, since Unfollow reaches the old upgrade and
    // its currency through it.
    Unfollow();
    _upgradeVariable = upgrade;
    if (engine::Button* button = upgradeButton.Get()) {
        // Kept apart from upgradeButton, so that Unfollow finds the button subscribed to even if
        // the public field is set to another one later.
        _followedButton = button;
        _clickToken = button->Clicked.Subscribe([this] { TryUpgrade(); });
    }
    _upgradeToken = upgrade->OnValueChanged.Subscribe([this](const auto&) { UpdateUI(); });
    if (Currency* currency = upgrade->Currency()) _currencyToken = currency->OnValueChanged.Subscribe([this](const auto&) { UpdateUI(); });
    SetupPersistentUI();
    UpdateUI();
    if (AnalyticsManager* analytics = WexoToolKit::Instance().analyticsManager()) analytics->SendRewardButtonAppear(upgrade->AdId());
}

void UpgradeItem::Unfollow() {
    if (engine::Button* button = _followedButton.Get(); button && _clickToken != 0) button->Clicked.Unsubscribe(_clickToken);
    if (_upgradeVariable && _upgradeToken != 0) _upgradeVariable->OnValueChanged.Unsubscribe(_upgradeToken);
    if (_upgradeVariable && _upgradeVariable->Currency() && _currencyToken != 0) _upgradeVariable->Currency()->OnValueChanged.Unsubscribe(_currencyToken);
    _followedButton = nullptr;
    // With the tokens at 0, a further call has nothing left to unsubscribe.
    _clickToken = _upgradeToken = _currencyToken = 0;
}

void UpgradeItem::SetupPersistentUI() {
    if (!_upgradeVariable) return;
    if (engine::Text* text = nameText.Get()) text->SetText(_upgradeVariable->Appellation());
    if (engine::Image* image = iconImage.Get(); image && !_upgradeVariable->Icon().empty()) image->SetSprite(UiSprites::Find(_upgradeVariable->Icon()));
}

void UpgradeItem::UpdateUI() {
    if (!_upgradeVariable) return;
    _hasEnoughCurrency = _upgradeVariable->HasEnoughCurrency();
    if (engine::Text* text = currentLevelText.Get()) text->SetText(FormatLevel(currentLevelFormat, _upgradeVariable->Level()));
    if (CurrencyItem* item = currencyItem.Get()) item->Initialize(_upgradeVariable->Currency(), _upgradeVariable->GetCurrentPrice(), "{0}");
    if (engine::GameObject* ad = adButton.Get()) ad->SetActive(!_hasEnoughCurrency);
    if (engine::GameObject* regular = regularButton.Get()) regular->SetActive(_hasEnoughCurrency);
}

void UpgradeItem::TryUpgrade() {
    if (!_upgradeVariable) return;
    if (_hasEnoughCurrency) MakeUpgrade(false);
    else if (_upgradeVariable->UseAdsWhenNotEnoughCurrency()) ShowAd();
}

void UpgradeItem::ShowAd() {
    AdManager* ads = WexoToolKit::Instance().adManager();
    if (!ads || !_upgradeVariable) return;
    // The ad completes later, perhaps after the row was destroyed. A captured this would then
    // dangle, while the reference gives null and the reward is dropped.
    const engine::Ref<UpgradeItem> self(this);
    ads->ShowRewardedAd(
        _upgradeVariable->AdId(),
        [self] {
            if (UpgradeItem* item = self.Get()) item->MakeUpgrade(true);
        },
        [] {});
}

void UpgradeItem::MakeUpgrade(bool useAds) {
    if (!_upgradeVariable) return;
    _upgradeVariable->Upgrade(useAds);
    // Raised after the upgrade, so listeners already read the new level.
    OnUpgraded.Invoke(_upgradeVariable);
}

} // namespace game
