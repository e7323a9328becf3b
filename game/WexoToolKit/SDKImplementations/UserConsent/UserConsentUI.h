#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/signals/Signal.h"

#include <functional>
#include <string>

namespace engine {
class Button;
}

namespace game {

// A simple consent popup with a privacy-policy link: continue runs the callback and closes the popup;
// the link opens in the browser and leaves the popup open. It survives scene loads.
class UserConsentUI : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    // Keeps the link and the callback and connects both buttons.
    void SetUp(std::string link, std::function<void()> callback);
    // Runs the callback when set, then destroys the popup's object.
    void OnContinuePressed();
    // Opens the stored link as an external address.
    void OnPrivacyPolicyPressed();

private:
    friend struct UserConsentUITestAccess;

    engine::Ref<engine::Button> _continue;
    engine::Ref<engine::Button> _privacyPolicy;

    void Disconnect();

    std::string _link;
    std::function<void()> _callback;
    engine::SubscriptionToken _continueToken = 0;
    engine::SubscriptionToken _privacyToken = 0;
};

} // namespace game
