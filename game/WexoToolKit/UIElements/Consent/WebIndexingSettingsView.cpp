/*
 * Shows the consent state as a switch and lets the user ask to change it. The state belongs to the
 * monetisation manager; the view keeps a copy that picks the sprite, the text and what a press
 * does. A press never alters the copy: it opens a popup, and the outcome event on the bus makes
 * the view read the state again.
 */
#include "game/WexoToolKit/UIElements/Consent/WebIndexingSettingsView.h"

#include "game/WexoToolKit/Runtime/Core/Events/EventsNameCreator.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/MonetisationManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
// Subscribing and unsubscribing both build the event name here, so the two cannot drift apart.
std::string OutcomeName(MonetizationActionsEnum action) { return EventsNameCreator::GetName(AdTypes::Consent, action); }
} // namespace

void WebIndexingSettingsView::OnEnable() {
    // Must run before SetInfoText, which reads the flag set here.
    SetToggleState();
    SetInfoText();
    if (engine::Button* button = _buttonReference.Get()) _clickToken = button->Clicked.Subscribe([this] { OnToggleChanged(); });
    EventsObserver& bus = EventsObserver::Instance();
    _agreedToken = bus.SubscribeToEvent(OutcomeName(MonetizationActionsEnum::Agreed), [this](EventPayload*) { OnConsentShown(); });
    _declinedToken = bus.SubscribeToEvent(OutcomeName(MonetizationActionsEnum::Declined), [this](EventPayload*) { OnConsentShown(); });
    _closedToken = bus.SubscribeToEvent(OutcomeName(MonetizationActionsEnum::Closed), [this](EventPayload*) { OnConsentShown(); });
}

// Mirrors OnEnable, which subscribes afresh at each enable; anything left connected would then be
// handled twice. The handlers also capture a bare this, so none may outlive the view.
void WebIndexingSettingsView::OnDisable() {
    if (engine::Button* button = _buttonReference.Get(); button && _clickToken) button->Clicked.Unsubscribe(_clickToken);
    _clickToken = 0;
    EventsObserver& bus = EventsObserver::Instance();
    bus.UnsubscribeFromEvent(OutcomeName(MonetizationActionsEnum::Agreed), _agreedToken);
    bus.UnsubscribeFromEvent(OutcomeName(MonetizationActionsEnum::Declined), _declinedToken);
    bus.UnsubscribeFromEvent(OutcomeName(MonetizationActionsEnum::Closed), _closedToken);
    _agreedToken = _declinedToken = _closedToken = 0;
}

void WebIndexingSettingsView::SetToggleState() {
    const MonetisationManager* consent = WexoToolKit::Instance().MonetizationManager();
    // Without a manager the state counts as off. The flag is updated even when there is no image
    // to show it.
    _consentEnabled = consent && consent->IsConsentApplyed();
    if (engine::Image* toggle = _toggleView.Get()) toggle->SetSprite(_consentEnabled ? _enabledSprite : _disabledSprite);
}

void WebIndexingSettingsView::SetInfoText() {
    if (engine::Text* info = _info.Get()) info->SetText(_consentEnabled ? WhenEnabledText : WhenDisabledText);
}

void WebIndexingSettingsView::OnToggleChanged() {
    MonetisationManager* consent = WexoToolKit::Instance().MonetizationManager();
    if (!consent) return;
    // Decides by the state last shown, so the popup matches what the user saw on the switch.
    if (_consentEnabled) {
        consent->ShowWarningPopUp();
    } else {
        consent->ShowConsent("settings");
    }
}

// Serves all three outcomes alike: the event only says that something happened, and the manager is
// asked for the result. After Closed, the view may well show the same state as before.
void WebIndexingSettingsView::OnConsentShown() {
    SetToggleState();
    SetInfoText();
}

} // namespace game
