#pragma once

#include "engine/core/Component.h"

#include <string>

namespace engine {
class RectTransform;
}

namespace game {

// Names an interface element for the tutorials: a stage's pointer target or popup origin is given
// by this id in the tutorial data, and the screen that owns the element carries the component.
// Only enabled targets are found, so a hidden screen's element never draws the pointer.
class TutorialTarget : public engine::Component {
public:
    std::string id;

    // The first enabled target with that id, or null.
    static engine::RectTransform* Find(const std::string& id);
    // Adds the component with the id to the object, or answers the one there already.
    static TutorialTarget* Mark(engine::GameObject* object, const std::string& id);

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }
};

} // namespace game
