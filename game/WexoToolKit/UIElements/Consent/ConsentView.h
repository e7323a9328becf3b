#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/signals/Signal.h"

#include <vector>

namespace engine {
class Button;
class EventSystem;
class GameObject;
} // namespace engine

namespace game {

class TextLinkHandler;

// The consent dialog: agree, disagree and an optional close button, and an optional second panel on
// public web data that a link in the text opens. It survives scene loads, selects its agree button
// for the television remote, and gives the selection back when it goes.
class ConsentView : public engine::Component {
public:
    engine::Signal<> OnAgree;
    engine::Signal<> OnDisagree;
    engine::Signal<> OnBack;

    // Raises OnAgree, then destroys the dialog.
    virtual void AgreeClicked();
    // Raises OnDisagree, then destroys the dialog.
    virtual void DisagreeClicked();
    // Destroys the dialog, then raises OnBack.
    virtual void CloseClicked();
    // Shows the public-web-data panel in place of the main one, when there is one.
    virtual void PublicWebDataClicked();
    virtual void ClosePublicWebDataClicked();

    engine::Ref<engine::Button> agreeButton;
    engine::Ref<engine::Button> disagreeButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::EventSystem> eventSystem;
    engine::Ref<engine::GameObject> previousSelectedObject;

protected:
    // The dialog's parts are set by its template before this runs.
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    friend class ConsentViewTemplate;
    friend struct ConsentViewTestAccess;

    engine::Ref<TextLinkHandler> _publicWebDataLink;
    engine::Ref<engine::GameObject> _consentView;
    engine::Ref<engine::GameObject> _publicWebDataView;
    engine::Ref<engine::Button> _closePublicWebDataButton;

    void Connect();
    void SelectAgreeButton();
    void Disconnect();

    std::vector<std::pair<engine::Ref<engine::Button>, engine::SubscriptionToken>> _clicks;
    engine::SubscriptionToken _linkToken = 0;
    bool _closing = false;
};

} // namespace game
