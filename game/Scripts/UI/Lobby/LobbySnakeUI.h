#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class TextMesh;
class Transform;
} // namespace engine

namespace game {

// The level label above the lobby snake: it keeps facing the main camera from above (a fixed
// world rotation of 80°, 180°, 0°) whatever the snake's heading, and reads "Lv<level>". The
// snake-level upgrade it follows is not in the game yet, so the level is written through SetLevel.
class LobbySnakeUI : public engine::Component {
public:
    static constexpr float LABEL_PITCH = 80.0f;
    static constexpr float LABEL_YAW = 180.0f;

    engine::Ref<engine::TextMesh> levelText;
    engine::Ref<engine::Transform> uiObject;

    // Writes "Lv<level>" into the label.
    void SetLevel(int level);

protected:
    // With a main camera, the label gets the fixed world rotation; without one it is left alone.
    void Update() override;

private:
    engine::Ref<engine::Camera> _mainCamera;
};

} // namespace game
