#pragma once

#include "engine/assets/PrefabReference.h"
#include "engine/core/Component.h"
#include "engine/signals/Signal.h"

#include <functional>

namespace game {

// The agree, disagree and back events of a consent dialog template, as the partner consents connect
// to them.
class ConsentViewEvents : public engine::Component {
public:
    engine::Signal<> OnAgree;
    engine::Signal<> OnDisagree;
    engine::Signal<> OnBack;
};

// Makes a partner consent's dialog from `view`. A template that is not set logs "{owner}: {what} is
// missing" to the toolkit logger and makes nothing (false). Each given action is connected to its event
// of the dialog's ConsentViewEvents, when the dialog has one.
bool ShowConsentTemplate(const engine::PrefabReference& view, const char* owner, const char* what, std::function<void()> onAgree,
                         std::function<void()> onDisagree, std::function<void()> onBack);

} // namespace game
