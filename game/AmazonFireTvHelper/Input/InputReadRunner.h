#pragma once

#include "engine/core/Component.h"

#include <string>

namespace game {

// The persistent host of the remote navigation's per-frame routines (the selection outline, the
// input observers), made on first demand. It keeps the name of the selection outline's template.
// One runner at a time: a second one destroys its own object when it wakes.
class InputReadRunner : public engine::Component {
public:
    static constexpr const char* SELECT_OUTLINE_TEMPLATE_PATH = "Select_Highlighter";
    static constexpr const char* OBJECT_NAME = "InputReadRunner";

    // The prefab the outline is made from; empty when no such prefab is registered.
    std::string SelectOutlineTemplate;

    // The live runner; otherwise makes an object named OBJECT_NAME with a runner and, when its
    // template is missing, takes the prefab SELECT_OUTLINE_TEMPLATE_PATH (a warning when there is none).
    static InputReadRunner* GetInstance();
    // The live runner, or null.
    static InputReadRunner* instance();

protected:
    // Becomes the runner and persists across scene loads, or destroys its object when another
    // runner lives.
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }
};

} // namespace game
