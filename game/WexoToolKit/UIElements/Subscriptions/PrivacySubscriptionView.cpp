/*
 * Runs an offer screen that sells one weekly subscription. On start it copies the two link
 * addresses from the SDK settings, fills in the price and sets the panel and the close button to
 * zero scale, then lets the close button grow back after a delay. Buying raises OnContinue and
 * leaves the screen open, while closing raises OnClose and then destroys the object.
 */
#include "game/WexoToolKit/UIElements/Subscriptions/PrivacySubscriptionView.h"

#include "game/WexoToolKit/Runtime/Core/PurchaseManager.h"
#include "game/WexoToolKit/Runtime/Core/SubscriptionsManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"
#include "game/WexoToolKit/Runtime/Data/SDKSettings.h"
#include "game/WexoToolKit/Runtime/Core/ExternalLink.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace game {

std::string PrivacySubscriptionView::WeeklyPriceText() {
    WexoToolKit& toolkit = WexoToolKit::Instance();
    const SubscriptionsManager* subscriptions = toolkit.subscriptionManager();
    const PurchaseManager* purchases = toolkit.PurchaseManager();
    // Each lookup feeds the next, and a missing manager, SKU or product ends in an empty string. A
    // localized price of "$4.99" gives "$4.99/Week".
    const std::optional<std::string> sku = subscriptions ? subscriptions->GetSku(SubscriptionsManager::SUBSCRIPTION_DEFAULT_ID) : std::nullopt;
    const std::optional<ProductData> product = sku && purchases ? purchases->GetProductData(*sku) : std::nullopt;
    return product ? product->localizedPriceString + "/Week" : std::string();
}

void PrivacySubscriptionView::Start() {
    const UserConcentSettings& consent = SDKSettings::Instance().userConcentSettings();
    privacyPolicyLink = consent.privacyPolicyLink();
    termsOfServiceLink = consent.termsOfServiceLink();
    engine::GameObject::DontDestroyOnLoad(gameObject());
    if (engine::Text* price = priceText.Get()) price->SetText(WeeklyPriceText());
    if (engine::Canvas* canvas = gameObject()->GetComponent<engine::Canvas>()) canvas->SetWorldCamera(engine::Camera::main());
    if (engine::Transform* holder = holderTransform.Get()) holder->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    if (engine::Button* button = closeButton.Get()) {
        button->transform()->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
        // A negative delay counts as zero. With the default of 1 s the button reaches full size
        // 1.5 s after Start.
        engine::Tweens::Scale(button->transform(), 1.0f, CLOSE_BUTTON_GROW_SECONDS)
            ->SetEase(engine::Ease::InOutQuad)
            .SetDelay(std::max(0.0f, closeDelay))
            .SetLink(button->gameObject());
    }
}

void PrivacySubscriptionView::OnClickBuyButton() { OnContinue.Invoke(); }

void PrivacySubscriptionView::OnClickPrivacyButton() { ExternalLink::Open(privacyPolicyLink); }

void PrivacySubscriptionView::OnClickTermsOfServiceButton() { ExternalLink::Open(termsOfServiceLink); }

void PrivacySubscriptionView::OnClickCloseButton() { Close(); }

void PrivacySubscriptionView::Close() {
    if (_closed) return;
    // Set before the signal is raised, so a listener that calls Close again returns early and
    // OnClose is raised once.
    _closed = true;
    OnClose.Invoke();
    engine::GameObject::Destroy(gameObject());
}

} // namespace game
