#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/signals/Signal.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace game {

class Currency;

// A button offering currency for watching a rewarded ad: its text reads "+" and the reward; a
// click asks the toolkit's ad manager for a rewarded ad at adPlacementId, and only the ad's
// completion grants the reward (flying from the button's container to the currency's counter),
// then hides the container when hideAfterReward. Its appearance is reported to analytics on its
// first frame and on every Show when sendAnalyticsOnShow. The click is followed while enabled.
// An ad that completes after the item was destroyed grants nothing.
class BonusCurrencyAdItem : public engine::Component {
public:
    static constexpr const char* DEFAULT_PLACEMENT = "lobby_coins";
    static constexpr const char* DEFAULT_SOURCE = "lobby_ad";

    // Shown and hidden as the offer.
    engine::Ref<engine::GameObject> buttonContainer;
    engine::Ref<engine::Button> extraCoinsButton;
    engine::Ref<engine::Text> extraCoinsButtonText;
    // The currency granted; not owned.
    game::Currency* extraCoinsCurrency = nullptr;
    std::string adPlacementId = DEFAULT_PLACEMENT;
    // The analytics place of the currency change.
    std::string currencySource = DEFAULT_SOURCE;
    bool hideAfterReward = true;
    bool sendAnalyticsOnShow = true;

    // The reward of one ad.
    virtual int GetRewardAmount() const = 0;

    // Writes the button text, reports the appearance (when asked), then OnInited.
    void Initialize();
    // Reports the button's appearance at adPlacementId (nothing without an analytics manager).
    void SendAnalytics();
    // Writes the button text again ("+" and the reward in the short number format).
    void UpdateRewardAmount();
    // Grants the reward as a completed ad would.
    void TestReward();
    // Activates the container and reports the appearance (when asked).
    void Show();
    void Hide();
    void SetAdPlacementId(const std::string& placement) { adPlacementId = placement; }
    void SetCurrencySource(const std::string& source) { currencySource = source; }

protected:
    void Start() override { Initialize(); }
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

    // After Initialize; does nothing here.
    virtual void OnInited() {}

    void OnExtraCoinsButtonClicked();
    void OnExtraCoinsRewardCompleted();
    void OnAdFailed();

private:
    engine::Ref<engine::Button> _subscribedButton;
    engine::SubscriptionToken _clickToken = 0;
};

} // namespace game
