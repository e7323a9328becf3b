#pragma once

#include "engine/assets/PrefabReference.h"

#include <functional>

namespace game {

// Makes a partner consent's dialog from `view`. A template that is not set logs "{owner}: {what} is
// missing" to the toolkit logger and makes nothing (false). Each given action is connected to its event
// of the dialog's ConsentView, when the dialog has one.
bool ShowConsentTemplate(const engine::PrefabReference& view, const char* owner, const char* what, std::function<void()> onAgree,
                         std::function<void()> onDisagree, std::function<void()> onBack);

} // namespace game
