/*
 * Keeps the player's consent state in step with the choice listener owned by the SDK start. A
 * choice arrives through the listener, is stored, and is then raised as agreement or refusal with
 * the last placement. The dialog operations throw on this platform, yet those given a placement
 * record it first, so a later choice is reported under it.
 */
#include "game/WexoToolKit/SDKImplementations/Bright/BrightConsent.h"

#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"
#include "game/WexoToolKit/Runtime/Data/SDKSettings.h"
#include "game/WexoToolKit/SDKImplementations/Bright/BrightSDKInit.h"
#include "game/WexoToolKit/SDKImplementations/ConsentCommon/ConsentTemplate.h"
#include "game/WexoToolKit/SDKImplementations/ConsentCommon/GuardedConsentCall.h"
#include "game/WexoToolKit/SDKImplementations/ConsentCommon/NotImplementedError.h"

#include <stdexcept>

namespace game {

namespace {

constexpr const char* NOT_IMPLEMENTED = "BrightConsent not implemented in this platform";

} // namespace

// The cast gives null both for a null pointer and for another start type; the object then stays
// usable, with consent false until it is set directly.
BrightConsent::BrightConsent(ConsentInit* consentInit) {
    auto* init = dynamic_cast<BrightSDKInit*>(consentInit);
    if (!init) {
        WexoGamesLoger::DebugLog("BrightConsent: consentInit is null or not BrightSDKInit");
        return;
    }
    // Sharing ownership keeps the listener alive until the destructor has unsubscribed. The
    // handler captures a raw this, so that unsubscribing must not be skipped.
    _choiceListener = init->choiceListener;
    if (_choiceListener) _choiceToken = _choiceListener->OnConsentUpdated.Subscribe([this](bool consent) { OnConsentUpdated(consent); });
}

BrightConsent::~BrightConsent() {
    *_alive = false;
    if (_choiceListener) _choiceListener->OnConsentUpdated.Unsubscribe(_choiceToken);
}

void BrightConsent::NotImplemented(const std::string& placement) {
    // When called from a guarded button, placement refers to _currentPlacementId itself;
    // std::string allows this self-assignment.
    _currentPlacementId = placement;
    throw NotImplementedError(NOT_IMPLEMENTED);
}

void BrightConsent::ShowCustomView(const std::string& placement) { NotImplemented(placement); }

void BrightConsent::ShowDefaultView(const std::string& placement) { NotImplemented(placement); }

void BrightConsent::ApplyConsent(const std::string& placement) { NotImplemented(placement); }

void BrightConsent::DeclineConsent(const std::string& placement) { NotImplemented(placement); }

void BrightConsent::CloseWithoutConsent() { throw NotImplementedError(NOT_IMPLEMENTED); }

void BrightConsent::OnConsentUpdated(bool consent) {
    // Stored before the signal is raised, so a handler that asks IsConsentApplyed already sees the
    // new answer.
    SetMonetizationConsent(consent);
    WexoGamesLoger::DebugLog(std::string("BrightConsent: ") + (consent ? "True" : "False"));
    const engine::Signal<const std::string&>& outcome = consent ? OnAgree : OnDisagree;
    if (outcome.HasHandlers()) outcome.Invoke(_currentPlacementId);
}

// Only returns the answer: the stored consent does not change and no signal is raised. A choice of
// 0 or 2, for example, gives false.
bool BrightConsent::SetConsentFromNativeAPI() {
    if (!_brightApi || !_currentActivity) throw std::runtime_error("BrightConsent: the SDK's Android objects are not set");
    const int choice = AndroidBridge::CallStaticInt(*_brightApi, "getChoice", *_currentActivity);
    WexoGamesLoger::DebugLog("BrightConsent: GetChoice result " + std::to_string(choice));
    return choice == 1;
}

// The placement is read when the callback runs, not when it is made, so a dialog reports the
// placement current at the press. The shared _alive flag goes along because the callback can
// outlive this object.
std::function<void()> BrightConsent::Guarded(void (BrightConsent::*operation)(const std::string&)) {
    return GuardedConsentCall(_alive, "BrightConsent", [this, operation] { (this->*operation)(_currentPlacementId); });
}

std::function<void()> BrightConsent::GuardedClose() {
    return GuardedConsentCall(_alive, "BrightConsent", [this] { CloseWithoutConsent(); });
}

// The first button closes without consent here, where the custom dialog's first button agrees; the
// second declines, and there is no back action.
void BrightConsent::ShowWarningPopUp() {
    ShowConsentTemplate(SDKSettings::Instance().monetizationSettings().warningViewTemplate, "BrightConsent", "warningViewTemplate",
                        GuardedClose(), Guarded(&BrightConsent::DeclineConsent), nullptr);
}

void BrightConsent::CreateConsentView() {
    ShowConsentTemplate(SDKSettings::Instance().monetizationSettings().customViewTemplate, "BrightConsent", "customViewTemplate",
                        Guarded(&BrightConsent::ApplyConsent), Guarded(&BrightConsent::DeclineConsent), GuardedClose());
}

} // namespace game
