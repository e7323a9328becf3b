/*
 * Turns a dialog template into a live dialog and wires the caller's actions to its events, logging
 * under the caller's name when no dialog can be made.
 */
#include "game/WexoToolKit/SDKImplementations/ConsentCommon/ConsentTemplate.h"

#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"
#include "game/WexoToolKit/UIElements/Consent/ConsentView.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Prefab.h"

#include <string>

namespace game {

bool ShowConsentTemplate(const engine::PrefabReference& view, const char* owner, const char* what, std::function<void()> onAgree,
                         std::function<void()> onDisagree, std::function<void()> onBack) {
    if (!view.IsSet()) {
        WexoGamesLoger::DebugError(std::string(owner) + ": " + what + " is missing");
        return false;
    }
    engine::GameObject* made = engine::Prefab::Instantiate(view.name);
    if (!made) {
        WexoGamesLoger::DebugError(std::string(owner) + ": " + what + " " + view.name + " could not be made");
        return false;
    }
    // The true result below means only that the dialog was made: without a ConsentView, no action
    // is connected.
    if (ConsentView* events = made->GetComponentInChildren<ConsentView>()) {
        // Empty actions are left out, since calling an empty std::function throws
        // std::bad_function_call.
        if (onAgree) events->OnAgree.Subscribe(std::move(onAgree));
        if (onDisagree) events->OnDisagree.Subscribe(std::move(onDisagree));
        if (onBack) events->OnBack.Subscribe(std::move(onBack));
    }
    return true;
}

} // namespace game
