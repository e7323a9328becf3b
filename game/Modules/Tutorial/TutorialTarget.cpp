/*
 * Keeps one list of the enabled targets for the whole program, so that tutorial data can name an
 * interface element by id. OnEnable appends to it, OnDisable removes from it, and Find walks it in
 * the order of enabling, so the earliest enabled of two equal ids wins.
 */
#include "game/Modules/Tutorial/TutorialTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace game {

namespace {
// A function-local static is created on first use, so no target can register before the list
// exists.
std::vector<engine::Ref<TutorialTarget>>& Enabled() {
    static std::vector<engine::Ref<TutorialTarget>> targets;
    return targets;
}
} // namespace

void TutorialTarget::OnEnable() { Enabled().emplace_back(this); }

void TutorialTarget::OnDisable() {
    auto& targets = Enabled();
    // Also sweeps out references whose target has died.
    targets.erase(std::remove_if(targets.begin(), targets.end(), [this](const engine::Ref<TutorialTarget>& t) { return !t.IsAlive() || t.Get() == this; }),
                  targets.end());
}

engine::RectTransform* TutorialTarget::Find(const std::string& id) {
    if (id.empty()) return nullptr;
    for (const auto& ref : Enabled()) {
        TutorialTarget* target = ref.Get();
        if (target && target->id == id) return dynamic_cast<engine::RectTransform*>(target->transform());
    }
    return nullptr;
}

// Marking an object again replaces its id, so the old id no longer leads to it.
TutorialTarget* TutorialTarget::Mark(engine::GameObject* object, const std::string& id) {
    if (!object) return nullptr;
    TutorialTarget* target = object->GetComponent<TutorialTarget>();
    if (!target) target = object->AddComponent<TutorialTarget>();
    target->id = id;
    return target;
}

} // namespace game
