/*
 * Keeps one runner reachable through a file-level reference. GetInstance sets it right after
 * making a runner, Awake sets it for a runner that came to life another way, and OnDestroy clears
 * it so that the next GetInstance makes a new one.
 */
#include "game/AmazonFireTvHelper/Input/InputReadRunner.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/scene/Prefab.h"

namespace game {

namespace {

engine::Ref<InputReadRunner> g_instance;

} // namespace

InputReadRunner* InputReadRunner::instance() { return g_instance.Get(); }

InputReadRunner* InputReadRunner::GetInstance() {
    if (InputReadRunner* live = g_instance.Get()) return live;
    engine::GameObject* object = engine::GameObject::Create(OBJECT_NAME);
    auto* runner = object->AddComponent<InputReadRunner>();
    // Known at once, also when its waking is held back by a construction scope.
    g_instance = engine::Ref<InputReadRunner>(runner);
    if (runner->SelectOutlineTemplate.empty()) {
        if (engine::Prefab::Exists(SELECT_OUTLINE_TEMPLATE_PATH)) {
            runner->SelectOutlineTemplate = SELECT_OUTLINE_TEMPLATE_PATH;
        } else {
            engine::Log::Warning("[InputReadRunner] no template \"{}\"; the selection outline cannot be made",
                                 SELECT_OUTLINE_TEMPLATE_PATH);
        }
    }
    return runner;
}

void InputReadRunner::Awake() {
    // GetInstance may already have registered this very object, so only a different live runner
    // counts as a rival.
    if (InputReadRunner* live = g_instance.Get(); live && live != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    g_instance = engine::Ref<InputReadRunner>(this);
    if (!transform()->parent()) engine::GameObject::DontDestroyOnLoad(gameObject());
}

void InputReadRunner::OnDestroy() {
    // A rejected duplicate is destroyed too; the comparison stops it from clearing the reference
    // to the runner that stays.
    if (g_instance.Get() == this) g_instance = nullptr;
}

} // namespace game
