/*
 * Runs a consent popup whose buttons do nothing until SetUp connects them. Continue ends the popup
 * by destroying its object, while the privacy button only opens the stored link. OnDestroy drops
 * the subscriptions.
 */
#include "game/WexoToolKit/SDKImplementations/UserConsent/UserConsentUI.h"

#include "game/WexoToolKit/Runtime/Core/ExternalLink.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

void UserConsentUI::Awake() { engine::GameObject::DontDestroyOnLoad(gameObject()); }

void UserConsentUI::OnDestroy() { Disconnect(); }

void UserConsentUI::SetUp(std::string link, std::function<void()> callback) {
    _link = std::move(link);
    _callback = std::move(callback);
    // Clears the connections of an earlier SetUp, so that one press does not run its handler
    // twice.
    Disconnect();
    if (engine::Button* button = _continue.Get()) _continueToken = button->Clicked.Subscribe([this] { OnContinuePressed(); });
    if (engine::Button* button = _privacyPolicy.Get()) _privacyToken = button->Clicked.Subscribe([this] { OnPrivacyPolicyPressed(); });
}

void UserConsentUI::Disconnect() {
    // The handlers hold a plain this, so they must not stay subscribed after the popup is
    // destroyed.
    if (engine::Button* button = _continue.Get()) button->Clicked.Unsubscribe(_continueToken);
    if (engine::Button* button = _privacyPolicy.Get()) button->Clicked.Unsubscribe(_privacyToken);
    _continueToken = _privacyToken = 0;
}

void UserConsentUI::OnContinuePressed() {
    if (_callback) _callback();
    engine::GameObject::Destroy(gameObject());
}

void UserConsentUI::OnPrivacyPolicyPressed() { ExternalLink::Open(_link); }

} // namespace game
