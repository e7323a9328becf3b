#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/signals/Signal.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace game {

class CurrencyItem;
class UpgradeVariable;

// One upgrade row of the lobby: name, icon, level, price and a buy button that pays with the
// currency, or with a rewarded ad when the currency does not suffice and the upgrade allows it. The
// row follows its upgrade's and its currency's changes until it is destroyed.
class UpgradeItem : public engine::Component {
public:
    std::string currentLevelFormat = "Level +{0}";
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> currentLevelText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Button> upgradeButton;
    // Shown when the currency does not suffice.
    engine::Ref<engine::GameObject> adButton;
    // Shown when it does.
    engine::Ref<engine::GameObject> regularButton;
    engine::Ref<CurrencyItem> currencyItem;

    // Raised after each upgrade with the upgrade.
    engine::Signal<UpgradeVariable*> OnUpgraded;

    // Shows the upgrade and follows it (again from scratch when called twice); reports the ad
    // button's appearance at the upgrade's adId. Null is ignored.
    void Initialize(UpgradeVariable* upgrade);
    // Name and icon (each only when present).
    void SetupPersistentUI();
    // Level, price and which button shows; nothing without an upgrade.
    void UpdateUI();
    // Enough currency: upgrades with it; else, when the upgrade allows ads, shows a rewarded ad;
    // else nothing.
    void TryUpgrade();
    // A rewarded ad at adId; only its completion upgrades (not after the row is gone).
    void ShowAd();
    void MakeUpgrade(bool useAds);

    UpgradeVariable* Upgrade() const { return _upgradeVariable; }
    bool HasEnoughCurrency() const { return _hasEnoughCurrency; }

protected:
    void OnDestroy() override { Unfollow(); }
    bool WantsUpdate() const override { return false; }

private:
    void Unfollow();

    UpgradeVariable* _upgradeVariable = nullptr;
    bool _hasEnoughCurrency = false;
    engine::Ref<engine::Button> _followedButton;
    engine::SubscriptionToken _clickToken = 0;
    engine::SubscriptionToken _upgradeToken = 0;
    engine::SubscriptionToken _currencyToken = 0;
};

} // namespace game
