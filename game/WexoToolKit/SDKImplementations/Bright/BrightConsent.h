#pragma once

#include "game/WexoToolKit/Runtime/Core/Consent/IConsent.h"
#include "game/WexoToolKit/SDKImplementations/Android/AndroidBridge.h"
#include "game/WexoToolKit/SDKImplementations/Bright/ChoiceListener.h"

#include <memory>
#include <string>

namespace game {

class ConsentInit;

// The web-indexing SDK's consent. It follows the player's choice through its start's listener; its
// dialogs do not exist on this platform: every dialog operation stores the placement and then throws
// NotImplementedError.
class BrightConsent : public IConsent {
public:
    static constexpr const char* Key = "BRIGHT_CONSENT_MONETIZATION_STATUS_KEY";

    // Follows the listener of `consentInit` when it is a BrightSDKInit (made after that start began);
    // logs otherwise and has no listener.
    explicit BrightConsent(ConsentInit* consentInit);
    ~BrightConsent() override;
    BrightConsent(const BrightConsent&) = delete;
    BrightConsent& operator=(const BrightConsent&) = delete;

    void ShowWarningPopUp() override;
    void ShowCustomView(const std::string& placement) override;
    void ShowDefaultView(const std::string& placement) override;
    bool IsConsentApplyed() override { return _monetizationConsent; }
    void ApplyConsent(const std::string& placement) override;
    void DeclineConsent(const std::string& placement) override;
    void CloseWithoutConsent();
    // The custom dialog with agree, disagree and back connected; nothing calls it.
    void CreateConsentView();
    // Sets the consent, logs it and raises OnAgree or OnDisagree with the stored placement.
    void OnConsentUpdated(bool consent);
    // Asks the SDK for the stored choice; true when it is 1. Throws here: no Android runtime.
    bool SetConsentFromNativeAPI();

    bool MonetizationConsent() const { return _monetizationConsent; }
    void SetMonetizationConsent(bool consent) { _monetizationConsent = consent; }
    const std::string& CurrentPlacementId() const { return _currentPlacementId; }
    bool HasListener() const { return _choiceListener != nullptr; }

private:
    [[noreturn]] void NotImplemented(const std::string& placement);
    std::function<void()> Guarded(void (BrightConsent::*operation)(const std::string&));
    std::function<void()> GuardedClose();

    bool _monetizationConsent = false;
    std::shared_ptr<AndroidJavaObject> _brightApi;
    std::shared_ptr<AndroidJavaObject> _enginePlayerClass;
    std::shared_ptr<AndroidJavaObject> _currentActivity;
    std::shared_ptr<AndroidJavaObject> _settings;
    std::shared_ptr<ChoiceListener> _choiceListener;
    engine::SubscriptionToken _choiceToken = 0;
    std::string _currentPlacementId;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace game
