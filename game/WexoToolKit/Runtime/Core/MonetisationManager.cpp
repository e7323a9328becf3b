/*
 * Connects a replaceable consent implementation to the rest of the toolkit. Changes come in by two
 * routes, the implementation's agree, disagree and back signals and a bus message, and state
 * changes from both leave through ConsentStateChanged. Only the signal route also raises an
 * outcome message on the bus. The signals are connected in SetImplementation, not in the
 * constructor, so outcomes are heard from that call on. The last shown placement is kept so that
 * outcomes arriving without one can still be attributed.
 */
#include "game/WexoToolKit/Runtime/Core/MonetisationManager.h"

#include "game/WexoToolKit/Runtime/Core/Consent/ConsentViewAutoPresenter.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsNameCreator.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/Events/ObservableEventKeys.h"
#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"
#include "game/WexoToolKit/Runtime/Data/SDKSettings.h"

#include "engine/storage/StoredSettings.h"

namespace game {

namespace {
constexpr const char* MONETIZATION_CONSENT_EVENT = "MonetizationConsent";
} // namespace

MonetisationManager::MonetisationManager(std::unique_ptr<IConsent> consentImplementation, GameStatistic* gameStatistic)
    : _gameStatistic(gameStatistic) {
    _consentType = "default";
    _lastPlacementId.clear();
    _consentViewAutoPresenter = std::make_unique<ConsentViewAutoPresenter>(this);
    _consentImplementation = std::move(consentImplementation);
    // The callback captures this, so the token is kept and the destructor must unsubscribe with
    // it.
    _consentUpdatedToken =
        EventsObserver::Instance().SubscribeToEvent(MONETIZATION_CONSENT_EVENT, [this](EventPayload* payload) { OnConsentUpdated(payload); });
}

// Both sources of callbacks are cut first, so none can reach a manager that is being torn down.
// The presenter is then reset by hand: it is declared before the implementation, so default
// destruction would remove it after the implementation, although it was given this manager to work
// with.
MonetisationManager::~MonetisationManager() {
    EventsObserver::Instance().UnsubscribeFromEvent(MONETIZATION_CONSENT_EVENT, _consentUpdatedToken);
    DisconnectImplementation();
    _consentViewAutoPresenter.reset();
}

void MonetisationManager::DisconnectImplementation() {
    if (!_consentImplementation) return;
    _consentImplementation->OnAgree.Unsubscribe(_agreeToken);
    _consentImplementation->OnDisagree.Unsubscribe(_disagreeToken);
    _consentImplementation->OnBack.Unsubscribe(_backToken);
    _agreeToken = _disagreeToken = _backToken = 0;
}

void MonetisationManager::SetImplementation(std::unique_ptr<IConsent> consentImplementation) {
    // The tokens belong to the old implementation's signals, so they must be released before the
    // next line destroys it.
    DisconnectImplementation();
    _consentImplementation = std::move(consentImplementation);
    // Read once per installation: a later change of useCustomView takes effect only at the next
    // SetImplementation, whereas ShowConsent checks the template each time.
    _isCustomView = SDKSettings::Instance().monetizationSettings().useCustomView;
    _consentType = _isCustomView ? "custom" : "default";
    if (!_consentImplementation) return;
    _agreeToken = _consentImplementation->OnAgree.Subscribe([this](const std::string& placement) { OnConsentAgreed(placement); });
    _disagreeToken = _consentImplementation->OnDisagree.Subscribe([this](const std::string& placement) { OnConsentDeclined(placement); });
    _backToken = _consentImplementation->OnBack.Subscribe([this](const std::string& placement) { OnConsentBack(placement); });
}

void MonetisationManager::ShowConsent(const std::string& placementId) {
    _lastPlacementId = placementId;
    WexoGamesLoger::DebugLog("MonetizationManager: ShowConsent: " + placementId);
    if (_consentImplementation) {
        if (_isCustomView && SDKSettings::Instance().monetizationSettings().customViewTemplate.IsSet()) {
            _consentImplementation->ShowCustomView(placementId);
        } else {
            _consentImplementation->ShowDefaultView(placementId);
        }
    }
    EventsObserver::Instance().RaiseEvent(EventsNameCreator::GetName(AdTypes::Consent, MonetizationActionsEnum::Shown),
                                          EventPayload{{ObservableEventKeys::ConsentPlacement, placementId}, {ObservableEventKeys::ConsentType, _consentType}});
}

void MonetisationManager::ShowWarningPopUp() {
    if (_consentImplementation) _consentImplementation->ShowWarningPopUp();
}

// An empty placement is replaced by the last one shown: after ShowConsent("shop"), an agreement
// signalled with "" is reported for "shop". If nothing was shown yet, it stays empty.
void MonetisationManager::RaiseOutcome(MonetizationActionsEnum action, const std::string& placementId) {
    const std::string placement = placementId.empty() && !_lastPlacementId.empty() ? _lastPlacementId : placementId;
    EventsObserver::Instance().RaiseEvent(EventsNameCreator::GetName(AdTypes::Consent, action),
                                          EventPayload{{ObservableEventKeys::ConsentType, _consentType}, {ObservableEventKeys::ConsentPlacement, placement}});
}

void MonetisationManager::OnConsentAgreed(const std::string& placementId) {
    // Done before the signal, so listeners that ask IsAppliedInThisSession while handling it
    // already get the updated answer.
    SetAppliedInThiSession();
    ConsentStateChanged.Invoke(true);
    RaiseOutcome(MonetizationActionsEnum::Agreed, placementId);
}

void MonetisationManager::OnConsentDeclined(const std::string& placementId) {
    ConsentStateChanged.Invoke(false);
    RaiseOutcome(MonetizationActionsEnum::Declined, placementId);
}

// Going back is no decision, so it is reported on the bus but ConsentStateChanged stays silent.
void MonetisationManager::OnConsentBack(const std::string& placementId) { RaiseOutcome(MonetizationActionsEnum::Closed, placementId); }

void MonetisationManager::SetAppliedInThiSession() {
    // The key must be checked before it is written, or the first agreement would never be
    // recognised. A second agreement in the same run finds the key and leaves the flag true; in a
    // later run the flag stays false.
    if (!engine::StoredSettings::HasKey(UnderConsentKey)) _isAppliedInThisSession = true;
    engine::StoredSettings::SetInt(UnderConsentKey, 1);
}

// If the implementation signals OnAgree during this call, listeners hear true twice, so their
// handlers must tolerate a repeat. The "ConsentAgreed" message comes only from that signal, not
// from here.
void MonetisationManager::ApplyConsent(const std::string& placementId) {
    if (_consentImplementation) _consentImplementation->ApplyConsent(placementId);
    ConsentStateChanged.Invoke(true);
}

void MonetisationManager::DeclineConsent(const std::string& placementId) {
    if (_consentImplementation) _consentImplementation->DeclineConsent(placementId);
    ConsentStateChanged.Invoke(false);
}

bool MonetisationManager::IsConsentApplyed() const { return _consentImplementation && _consentImplementation->IsConsentApplyed(); }

void MonetisationManager::TryAutoShowConsent() {
    // Counts calls, including those that open no dialog.
    ++_autoShowAttempts;
    if (!IsConsentApplyed() && SDKSettings::Instance().monetizationSettings().autoShowConsent) ShowConsent("application_start");
}

// Only passes the state on: nothing is stored and no outcome message is raised. The fallback for
// the status is false, which listeners receive as consent off.
void MonetisationManager::OnConsentUpdated(EventPayload* payload) {
    const bool status = payload::GetBool(payload, ObservableEventKeys::MonetizationConsentStatus, false);
    WexoGamesLoger::DebugLog(std::string("MonetizationManager: OnConsent: ") + (status ? "True" : "False"));
    ConsentStateChanged.Invoke(status);
}

} // namespace game
