#pragma once

#include "engine/assets/PrefabReference.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/scene/Prefab.h"

#include <string>

namespace game {

// Makes a test double's view from its template in the mock-view settings, or from the built-in
// template when the settings name none, and keeps it across scene loads. Null (logged) when the
// template has no such view.
template <typename View>
View* MakeMockView(const engine::PrefabReference& configured, const char* builtIn, const char* owner) {
    const std::string name = configured.IsSet() ? configured.name : std::string(builtIn);
    engine::GameObject* made = engine::Prefab::Instantiate(name);
    View* view = made ? made->GetComponent<View>() : nullptr;
    if (!view) {
        engine::Log::Error("[{}] The view template {} could not be made; nothing is shown", owner, name);
        if (made) engine::GameObject::Destroy(made);
        return nullptr;
    }
    engine::GameObject::DontDestroyOnLoad(made);
    return view;
}

} // namespace game
