#include "game/Scripts/UI/Lobby/LobbySnakeUI.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"

#include <string>

namespace game {

void LobbySnakeUI::SetLevel(int level) {
    if (engine::TextMesh* text = levelText.Get()) text->SetText("Lv" + std::to_string(level));
}

void LobbySnakeUI::Update() {
    if (!_mainCamera.IsAlive()) _mainCamera = engine::Ref<engine::Camera>(engine::Camera::main());
    if (!_mainCamera.IsAlive()) return;
    if (engine::Transform* label = uiObject.Get()) label->SetRotation(engine::Quaternion::Euler(LABEL_PITCH, LABEL_YAW, 0.0f));
}

} // namespace game
