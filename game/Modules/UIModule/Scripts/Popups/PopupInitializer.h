#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace engine {
class DiContainer;
class GameObject;
class Transform;
} // namespace engine

namespace game {

class PopupContainer;

// Creates every popup of its container once, hidden, under the popup pool when it is created, each
// through the scene's container (so the popups are injected), and binds each to its opening event
// by Init. A template that cannot be made, or that has no popup component to initialise, is
// logged and skipped.
class PopupInitializer : public engine::Component {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    // The popups made, in container order (skipped records leave no entry).
    const std::vector<engine::GameObject*>& createdPopups() const { return _created; }

protected:
    void Awake() override;
    bool WantsUpdate() const override { return false; }

private:
    friend struct PopupInitializerTestAccess;

    PopupContainer* _popupContainer = nullptr;
    engine::Transform* _popupPool = nullptr;

    engine::DiContainer* _diContainer = nullptr;
    std::vector<engine::GameObject*> _created;
};

} // namespace game
