/*
 * Hangs a text label above a snake and keeps it showing an upgrade's level through a signal
 * subscription. AddTo builds the label with its text child and fills the references, Start
 * subscribes and writes the first level, Update sets the label's world rotation, and OnDestroy
 * gives the subscription back.
 */
#include "game/Scripts/UI/Lobby/LobbySnakeUI.h"

#include "game/Components/SimpleUpgrades/UpgradeVariable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"

#include <string>

namespace game {

LobbySnakeUI* LobbySnakeUI::AddTo(engine::GameObject* snake, UpgradeVariable* levelUpgrade, float height, float characterSize) {
    engine::GameObject* label = engine::GameObject::Create("LevelLabel", snake->transform());
    label->transform()->SetLocalPosition({0.0f, height, 0.0f});
    engine::GameObject* textObject = engine::GameObject::Create("Text", label->transform());
    // The text faces the game's camera under the label's fixed tilt.
    textObject->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, 180.0f));
    auto* text = textObject->AddComponent<engine::TextMesh>();
    text->SetCharacterSize(characterSize);
    auto* ui = label->AddComponent<LobbySnakeUI>();
    ui->levelUpgrade = levelUpgrade;
    ui->levelText = text;
    ui->uiObject = label->transform();
    return ui;
}

void LobbySnakeUI::SetLevel(int level) {
    if (engine::TextMesh* text = levelText.Get()) text->SetText("Lv" + std::to_string(level));
}

void LobbySnakeUI::Start() {
    if (!levelUpgrade) return;
    // The callback holds a bare this, so OnDestroy has to unsubscribe: a later level change would
    // otherwise call into a destroyed component.
    _levelToken = levelUpgrade->OnValueChanged.Subscribe([this](const auto&) { SetLevel(levelUpgrade->Level()); });
    SetLevel(levelUpgrade->Level());
}

void LobbySnakeUI::Update() {
    if (!_mainCamera.IsAlive()) _mainCamera = engine::Ref<engine::Camera>(engine::Camera::main());
    if (!_mainCamera.IsAlive()) return;
    // Written every frame, because the label is a child of the snake and would otherwise turn
    // along with it.
    if (engine::Transform* label = uiObject.Get()) label->SetRotation(engine::Quaternion::Euler(LABEL_PITCH, LABEL_YAW, 0.0f));
}

void LobbySnakeUI::OnDestroy() {
    if (levelUpgrade && _levelToken) levelUpgrade->OnValueChanged.Unsubscribe(_levelToken);
    _levelToken = 0;
}

} // namespace game
