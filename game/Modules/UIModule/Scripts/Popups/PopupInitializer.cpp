/*
 * Turns the container's records into live popups during Awake: each template is instantiated under
 * the pool, searched for its initialisable component and given its event. A failed record is
 * passed over, so the later ones are still made.
 */
#include "game/Modules/UIModule/Scripts/Popups/PopupInitializer.h"

#include "game/Modules/UIModule/Scripts/Popups/IInitializable.h"
#include "game/Modules/UIModule/Scripts/Popups/PopupContainer.h"

#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/scene/Prefab.h"

namespace game {

void PopupInitializer::InjectDependencies(engine::DiContainer& container) {
    engine::Component::InjectDependencies(container);
    // Has to be set before Awake for the popups to be injected; without it they are made by plain
    // instantiation.
    _diContainer = &container;
}

void PopupInitializer::Awake() {
    if (!_popupContainer) {
        engine::Log::Error("[PopupInitializer] {} has no popup container", name());
        return;
    }
    for (const PopupContainer::Data& data : _popupContainer->datas) {
        engine::GameObject* popup = _diContainer ? _diContainer->InstantiatePrefab(data.Popup.name, _popupPool)
                                                 : engine::Prefab::Instantiate(data.Popup.name, _popupPool);
        if (!popup) {
            engine::Log::Error("[PopupInitializer] the popup template '{}' could not be made; skipped", data.Popup.name);
            continue;
        }
        IInitializable<engine::Asset>* initializable = nullptr;
        for (const auto& component : popup->components()) {
            // The interface is not a Component, so it is found by a cast across the object's
            // types; the first component that has it is the one initialised.
            initializable = dynamic_cast<IInitializable<engine::Asset>*>(component.get());
            if (initializable) break;
        }
        if (!initializable) {
            engine::Log::Error("[PopupInitializer] the popup template '{}' has no popup component to initialise; skipped", data.Popup.name);
            continue;
        }
        // A popup is listed only after Init, so each entry of _created has been bound.
        initializable->Init(data.Event);
        _created.push_back(popup);
    }
}

} // namespace game
