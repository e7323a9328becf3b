#pragma once

#include "game/WexoToolKit/Runtime/Core/Consent/IConsent.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventPayload.h"
#include "game/WexoToolKit/Runtime/Core/Events/ObservableEnums.h"

#include "engine/signals/Signal.h"

#include <cstdint>
#include <memory>
#include <string>

namespace game {

class ConsentViewAutoPresenter;
class GameStatistic;

// The toolkit's one door to the monetisation consent: shows the consent dialog at a placement,
// applies or declines the consent, reports every outcome on the bus ("ConsentShown", "ConsentAgreed",
// "ConsentDeclined", "ConsentClosed"), remembers whether the first agreement of all runs happened in
// this run, and tells listeners when the consent state changes. The dialog and the state belong to
// the consent implementation; created in start-up on the placeholder, this edition's consent arrives
// with SetImplementation.
class MonetisationManager {
public:
    // Stored as 1 once the consent was agreed to in any run.
    static constexpr const char* UnderConsentKey = "underMonetizationConsent";

    // Makes the auto-presenter (which hears "Win" and "Fail" from now on) and subscribes to
    // "MonetizationConsent". The statistics are not owned.
    MonetisationManager(std::unique_ptr<IConsent> consentImplementation, GameStatistic* gameStatistic);
    ~MonetisationManager();
    MonetisationManager(const MonetisationManager&) = delete;
    MonetisationManager& operator=(const MonetisationManager&) = delete;

    // Installs the implementation and connects its outcomes; the view kind comes from the settings.
    void SetImplementation(std::unique_ptr<IConsent> consentImplementation);
    // Opens the custom view when the settings ask for one and give its template, else the default
    // view; then raises "ConsentShown".
    void ShowConsent(const std::string& placementId);
    // The implementation's opt-out confirmation.
    void ShowWarningPopUp();
    // Applies the consent through the implementation, then reports the state as on once more.
    void ApplyConsent(const std::string& placementId);
    // Declines through the implementation, then reports the state as off once more.
    void DeclineConsent(const std::string& placementId);
    // The implementation's answer (false without one).
    bool IsConsentApplyed() const;
    // Opens the dialog at "application_start" when the consent is not applied and the settings'
    // autoShowConsent is on.
    void TryAutoShowConsent();
    // Marks this run as the run of the first agreement when none was stored, then stores it.
    void SetAppliedInThiSession();

    // Raised with the new state (true = consent on).
    engine::Signal<bool> ConsentStateChanged;
    // True in the run of the first agreement of all runs, from that agreement on.
    bool IsAppliedInThisSession() const { return _isAppliedInThisSession; }

    IConsent* Implementation() const { return _consentImplementation.get(); }
    ConsentViewAutoPresenter* AutoPresenter() const { return _consentViewAutoPresenter.get(); }
    GameStatistic* gameStatistic() const { return _gameStatistic; }
    // "default" or "custom", as the consent events carry it.
    const std::string& ConsentType() const { return _consentType; }

private:
    friend struct MonetisationManagerTestAccess;

    void OnConsentAgreed(const std::string& placementId);
    void OnConsentDeclined(const std::string& placementId);
    void OnConsentBack(const std::string& placementId);
    void OnConsentUpdated(EventPayload* payload);
    void RaiseOutcome(MonetizationActionsEnum action, const std::string& placementId);
    void DisconnectImplementation();

    bool _isAppliedInThisSession = false;
    std::unique_ptr<ConsentViewAutoPresenter> _consentViewAutoPresenter;
    std::unique_ptr<IConsent> _consentImplementation;
    GameStatistic* _gameStatistic = nullptr;
    bool _isCustomView = false;
    std::string _consentType = "default";
    std::string _lastPlacementId;
    std::uint64_t _consentUpdatedToken = 0;
    engine::SubscriptionToken _agreeToken = 0;
    engine::SubscriptionToken _disagreeToken = 0;
    engine::SubscriptionToken _backToken = 0;
    int _autoShowAttempts = 0;
};

} // namespace game
