#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/signals/Signal.h"

namespace engine {
class Camera;
class GameObject;
class TextMesh;
class Transform;
} // namespace engine

namespace game {

class UpgradeVariable;

// The level label above the lobby snake: it keeps facing the main camera from above (a fixed
// world rotation of 80°, 180°, 0°) whatever the snake's heading, and reads "Lv<level>" of the
// snake-level upgrade, written again on every change of the upgrade.
class LobbySnakeUI : public engine::Component {
public:
    static constexpr float LABEL_PITCH = 80.0f;
    static constexpr float LABEL_YAW = 180.0f;

    UpgradeVariable* levelUpgrade = nullptr;
    engine::Ref<engine::TextMesh> levelText;
    engine::Ref<engine::Transform> uiObject;

    // A label of that character size at that height above the snake's root, following `levelUpgrade`.
    static LobbySnakeUI* AddTo(engine::GameObject* snake, UpgradeVariable* levelUpgrade, float height, float characterSize);

    // Writes "Lv<level>" into the label.
    void SetLevel(int level);

protected:
    // Follows the upgrade and writes its level (the fields are set once the object is built).
    void Start() override;
    // With a main camera, the label gets the fixed world rotation; without one it is left alone.
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Camera> _mainCamera;
    engine::SubscriptionToken _levelToken = 0;
};

} // namespace game
