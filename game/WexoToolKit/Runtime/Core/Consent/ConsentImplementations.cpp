/*
 * Supplies the bodies of two consent implementations: one writes each call to the debug log and
 * raises no signal, the other stores the placement and the choice and then raises the matching
 * signal.
 */
#include "game/WexoToolKit/Runtime/Core/Consent/ConsentImplementations.h"

#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"

namespace game {

namespace {
void Note(const std::string& call, const std::string& argument = {}) { WexoGamesLoger::DebugLog("[NoInternet] " + call + " " + argument); }
} // namespace

void NoInternetConsent::ShowWarningPopUp() { Note("ShowWarningPopUp"); }
void NoInternetConsent::ShowCustomView(const std::string& placement) { Note("ShowCustomView", placement); }
void NoInternetConsent::ShowDefaultView(const std::string& placement) { Note("ShowDefaultView", placement); }
void NoInternetConsent::ApplyConsent(const std::string& placement) { Note("ApplyConsent", placement); }
void NoInternetConsent::DeclineConsent(const std::string& placement) { Note("DeclineConsent", placement); }

void DummyConsent::ApplyConsent(const std::string& placement) {
    // Placement and choice are stored before the signal goes out, so a listener that reads
    // placement() or applied() already sees this decision.
    _placement = placement;
    _applied = true;
    OnAgree.Invoke(placement);
}

void DummyConsent::DeclineConsent(const std::string& placement) {
    _placement = placement;
    _applied = false;
    OnDisagree.Invoke(placement);
}

} // namespace game
