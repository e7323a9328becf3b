/*
 * Polls the selection once per frame and logs it, through an event system reference that Start
 * fills first and Update refills.
 */
#include "game/AmazonFireTvHelper/Input/InputSelectorDebbuger.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/EventSystem.h"

namespace game {

void InputSelectorDebbuger::Start() {
    if (!transform()->parent()) engine::GameObject::DontDestroyOnLoad(gameObject());
    _eventSystem = engine::Ref<engine::EventSystem>(engine::EventSystem::current());
}

void InputSelectorDebbuger::Update() {
    // Start may have found no event system, so an empty reference is tried again each frame, and
    // nothing is logged until one turns up.
    if (!_eventSystem) _eventSystem = engine::Ref<engine::EventSystem>(engine::EventSystem::current());
    const engine::EventSystem* eventSystem = _eventSystem.Get();
    if (!eventSystem) return;
    const engine::GameObject* selected = eventSystem->currentSelectedGameObject();
    engine::Log::Info("[InputSelectorDebbuger] {}", selected ? selected->name() : std::string("null"));
}

} // namespace game
