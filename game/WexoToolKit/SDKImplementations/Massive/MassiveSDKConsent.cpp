/*
 * Answers the consent interface with errors for its dialogs and keeps the one consent flag. Show,
 * apply and decline requests record the placement and throw, while OnConsentUpdated stores the
 * answer and then signals it with that recorded placement. Template dialogs get wrapped handlers
 * tied to the shared _alive flag.
 */
#include "game/WexoToolKit/SDKImplementations/Massive/MassiveSDKConsent.h"

#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"
#include "game/WexoToolKit/Runtime/Data/SDKSettings.h"
#include "game/WexoToolKit/SDKImplementations/ConsentCommon/ConsentTemplate.h"
#include "game/WexoToolKit/SDKImplementations/ConsentCommon/GuardedConsentCall.h"
#include "game/WexoToolKit/SDKImplementations/ConsentCommon/NotImplementedError.h"
#include "game/WexoToolKit/SDKImplementations/Massive/MassiveSDKInit.h"

#include "engine/storage/StoredSettings.h"

namespace game {

namespace {

constexpr const char* VIEW_MESSAGE = "MassiveConsent not implemented in this platform";
constexpr const char* ANSWER_MESSAGE = "MassiveSDK not implemented in this platform";
constexpr const char* CLOSE_MESSAGE = "MassivSDK not implemented in this platform";

} // namespace

MassiveSDKConsent::MassiveSDKConsent(ConsentInit* consentInit) {
    // The cast yields null for a null pointer and for another type alike, so one test covers both.
    // Construction goes on either way.
    if (!dynamic_cast<MassiveSDKInit*>(consentInit)) WexoGamesLoger::DebugLog("MassiveConsent: consentInit is null or not MassiveSDKInit");
}

// Handlers made by Guarded and GuardedClose share this flag and may still be held by a dialog
// after the object is gone.
MassiveSDKConsent::~MassiveSDKConsent() { *_alive = false; }

void MassiveSDKConsent::NotImplemented(const std::string& placement, const char* message) {
    // Stored before the throw, so the placement survives the failed call and a later
    // OnConsentUpdated reports it.
    _currentPlacementId = placement;
    throw NotImplementedError(message);
}

void MassiveSDKConsent::ShowCustomView(const std::string& placement) { NotImplemented(placement, VIEW_MESSAGE); }

void MassiveSDKConsent::ShowDefaultView(const std::string& placement) { NotImplemented(placement, VIEW_MESSAGE); }

void MassiveSDKConsent::ApplyConsent(const std::string& placement) { NotImplemented(placement, ANSWER_MESSAGE); }

void MassiveSDKConsent::DeclineConsent(const std::string& placement) { NotImplemented(placement, ANSWER_MESSAGE); }

void MassiveSDKConsent::CloseWithoutConsent() { throw NotImplementedError(CLOSE_MESSAGE); }

void MassiveSDKConsent::SetMonetizationConsent(bool consent) {
    _monetizationConsent = consent;
    engine::StoredSettings::SetInt(Key, consent ? 1 : 0);
}

void MassiveSDKConsent::OnConsentUpdated(bool consent) {
    // The flag is set before the signal, so a handler that asks IsConsentApplyed sees the new
    // answer. With false, 0 is stored, "MassiveSDK: False" is logged and OnDisagree is raised.
    SetMonetizationConsent(consent);
    WexoGamesLoger::DebugLog(std::string("MassiveSDK: ") + (consent ? "True" : "False"));
    const engine::Signal<const std::string&>& outcome = consent ? OnAgree : OnDisagree;
    if (outcome.HasHandlers()) outcome.Invoke(_currentPlacementId);
}

std::function<void()> MassiveSDKConsent::Guarded(void (MassiveSDKConsent::*operation)(const std::string&)) {
    // The placement is read when the handler runs, not when it is made. It is passed by reference
    // to the member itself, so NotImplemented then assigns the string to itself, which leaves it
    // unchanged.
    return GuardedConsentCall(_alive, "MassiveSDKConsent", [this, operation] { (this->*operation)(_currentPlacementId); });
}

std::function<void()> MassiveSDKConsent::GuardedClose() {
    return GuardedConsentCall(_alive, "MassiveSDKConsent", [this] { CloseWithoutConsent(); });
}

void MassiveSDKConsent::ShowWarningPopUp() {
    // The first handler slot, which holds agree in CreateConsentView, closes here, and the third
    // slot stays empty.
    ShowConsentTemplate(SDKSettings::Instance().monetizationSettings().warningViewTemplate, "MassiveConsent", "warningViewTemplate",
                        GuardedClose(), Guarded(&MassiveSDKConsent::DeclineConsent), nullptr);
}

void MassiveSDKConsent::CreateConsentView() {
    ShowConsentTemplate(SDKSettings::Instance().monetizationSettings().customViewTemplate, "MassiveConsent", "customViewTemplate",
                        Guarded(&MassiveSDKConsent::ApplyConsent), Guarded(&MassiveSDKConsent::DeclineConsent), GuardedClose());
}

} // namespace game
