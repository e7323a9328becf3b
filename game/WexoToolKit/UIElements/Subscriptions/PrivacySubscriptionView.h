#pragma once

#include "game/WexoToolKit/UIElements/Subscriptions/SubscriptionView.h"

#include "engine/core/Object.h"

#include <string>

namespace engine {
class Button;
class Text;
class Transform;
} // namespace engine

namespace game {

// The offer screen with the weekly price of "subscription_main" and the privacy-policy and terms
// links. Its close button grows in only after `closeDelay` seconds; closing is immediate.
class PrivacySubscriptionView : public SubscriptionView {
public:
    static constexpr float CLOSE_BUTTON_GROW_SECONDS = 0.5f;

    float closeDelay = 1.0f;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Transform> holderTransform;
    engine::Ref<engine::Button> closeButton;
    std::string privacyPolicyLink;
    std::string termsOfServiceLink;

    void OnClickBuyButton();
    void OnClickPrivacyButton();
    void OnClickTermsOfServiceButton();
    void OnClickCloseButton();
    void Close() override;
    void Reenable() override {}

    // "<price>/Week" of the store product of "subscription_main"; empty without one.
    static std::string WeeklyPriceText();

protected:
    void Start() override;

private:
    bool _closed = false;
};

} // namespace game
