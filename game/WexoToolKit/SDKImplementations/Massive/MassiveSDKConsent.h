#pragma once

#include "game/WexoToolKit/Runtime/Core/Consent/IConsent.h"
#include "game/WexoToolKit/SDKImplementations/Android/AndroidBridge.h"

#include <memory>
#include <string>

namespace game {

class ConsentInit;

// The bandwidth-sharing SDK's consent. Its dialogs do not exist on this platform: every dialog
// operation stores the placement and then throws NotImplementedError. The consent given is stored
// under Key (1 or 0) and never read back.
class MassiveSDKConsent : public IConsent {
public:
    static constexpr const char* Key = "MASSIVE_CONSENT_MONETIZATION_STATUS_KEY";

    // Logs when `consentInit` is not a MassiveSDKInit; takes nothing from it.
    explicit MassiveSDKConsent(ConsentInit* consentInit);
    ~MassiveSDKConsent() override;

    void ShowWarningPopUp() override;
    void ShowCustomView(const std::string& placement) override;
    void ShowDefaultView(const std::string& placement) override;
    bool IsConsentApplyed() override { return _monetizationConsent; }
    void ApplyConsent(const std::string& placement) override;
    void DeclineConsent(const std::string& placement) override;
    void CloseWithoutConsent();
    // The custom dialog with agree, disagree and back connected; nothing calls it.
    void CreateConsentView();
    // Stores the consent, logs it and raises OnAgree or OnDisagree with the stored placement.
    void OnConsentUpdated(bool consent);

    bool MonetizationConsent() const { return _monetizationConsent; }
    void SetMonetizationConsent(bool consent);
    const std::string& CurrentPlacementId() const { return _currentPlacementId; }

    std::shared_ptr<AndroidJavaObject> massiveApi;
    std::shared_ptr<AndroidJavaObject> settings;

private:
    [[noreturn]] void NotImplemented(const std::string& placement, const char* message);
    // A dialog's handler: the operation's not-implemented error is logged rather than thrown into the frame.
    std::function<void()> Guarded(void (MassiveSDKConsent::*operation)(const std::string&));
    std::function<void()> GuardedClose();

    bool _monetizationConsent = false;
    std::string _currentPlacementId;
    std::shared_ptr<AndroidJavaObject> _currentActivity;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace game
