/*
 * Drives the consent dialog from its first frame to its destruction. Start shows the main panel,
 * subscribes the buttons and the link, and selects Agree; OnDestroy undoes the subscriptions and
 * the selection. Agree, disagree and close share one closing flag, so one answer at most is
 * raised, while the web data handlers only swap the two panels.
 */
#include "game/WexoToolKit/UIElements/Consent/ConsentView.h"

#include "game/WexoToolKit/UIElements/Consent/TextLinkHandler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace game {

void ConsentView::Start() {
    engine::GameObject::DontDestroyOnLoad(gameObject());
    if (_publicWebDataView) _publicWebDataView->SetActive(false);
    if (_consentView) _consentView->SetActive(true);
    Connect();
    SelectAgreeButton();
}

void ConsentView::Connect() {
    // Each part is optional: an empty reference is skipped. The button is kept with its token
    // because Disconnect needs both, and the call through the member pointer still reaches an
    // override in a derived class.
    auto connect = [this](const engine::Ref<engine::Button>& button, void (ConsentView::*action)()) {
        if (!button) return;
        _clicks.emplace_back(button, button->Clicked.Subscribe([this, action] { (this->*action)(); }));
    };
    connect(agreeButton, &ConsentView::AgreeClicked);
    connect(disagreeButton, &ConsentView::DisagreeClicked);
    connect(closeButton, &ConsentView::CloseClicked);
    connect(_closePublicWebDataButton, &ConsentView::ClosePublicWebDataClicked);
    if (_publicWebDataLink) _linkToken = _publicWebDataLink->OnClicked.Subscribe([this] { PublicWebDataClicked(); });
}

void ConsentView::SelectAgreeButton() {
    eventSystem = engine::EventSystem::current();
    if (!eventSystem || !agreeButton) return;
    eventSystem->SetFirstSelectedGameObject(agreeButton->gameObject());
    // Read before the next line moves the selection; afterwards it would give the agree button. On
    // the early return above it stays empty, and OnDestroy then leaves the selection alone.
    previousSelectedObject = eventSystem->currentSelectedGameObject();
    eventSystem->SetSelectedGameObject(agreeButton->gameObject());
}

// The handlers capture a bare this, so they must be removed before the view goes. Clearing the
// list and the token makes a second call harmless.
void ConsentView::Disconnect() {
    for (auto& [button, token] : _clicks) {
        if (button) button->Clicked.Unsubscribe(token);
    }
    _clicks.clear();
    if (_publicWebDataLink && _linkToken) _publicWebDataLink->OnClicked.Unsubscribe(_linkToken);
    _linkToken = 0;
}

void ConsentView::AgreeClicked() {
    if (_closing) return;
    // Set before the signal, so a second click, or a handler that triggers another answer, is
    // ignored.
    _closing = true;
    OnAgree.Invoke();
    engine::GameObject::Destroy(gameObject());
}

void ConsentView::DisagreeClicked() {
    if (_closing) return;
    _closing = true;
    OnDisagree.Invoke();
    engine::GameObject::Destroy(gameObject());
}

void ConsentView::CloseClicked() {
    if (_closing) return;
    _closing = true;
    engine::GameObject::Destroy(gameObject());
    OnBack.Invoke();
}

void ConsentView::PublicWebDataClicked() {
    if (!_publicWebDataView) return;
    if (_consentView) _consentView->SetActive(false);
    _publicWebDataView->SetActive(true);
}

void ConsentView::ClosePublicWebDataClicked() {
    if (!_publicWebDataView) return;
    _publicWebDataView->SetActive(false);
    if (_consentView) _consentView->SetActive(true);
}

void ConsentView::OnDestroy() {
    Disconnect();
    // Done here rather than in the click handlers, so the selection returns however the dialog is
    // destroyed.
    if (eventSystem && previousSelectedObject) eventSystem->SetSelectedGameObject(previousSelectedObject.Get());
}

} // namespace game
