/*
 * Drives a snake's label: its nickname, level text, danger colour, growth animation and a rotation
 * renewed on each update. Text and colour change when callers report them, and each text object is
 * optional. The main camera is cached and looked up again once the cached one is gone; without a
 * camera the label keeps its last rotation.
 */
#include "game/Scripts/Core/Gameplay/UI/SnakeUI.h"

#include "engine/assets/AssetReader.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/NumberFormat.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/TweenAnimationComponent.h"

namespace game {

void SnakeLabelConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("enableNutritionText", enableNutritionText);
    reader.Read("dangerColor", dangerColor);
    reader.Read("height", height);
    reader.Read("characterSize", characterSize);
    reader.Read("scalingDuration", scalingDuration);
    reader.Read("scalingAnimation", scalingAnimation);
}

engine::Camera* SnakeUI::MainCamera() {
    if (!_cachedCamera.IsAlive()) _cachedCamera = engine::Camera::main();
    return _cachedCamera.Get();
}

void SnakeUI::SetNickname(const std::string& nickname) {
    if (_nicknameText) _nicknameText->SetText(nickname);
}

void SnakeUI::OnNutritionChanged(const NutritionChangeData& data) {
    // Turns off both the level text and its animation; the nickname and the colours are
    // unaffected.
    if (!enableNutritionText) return;
    if (_nutritionText) _nutritionText->SetText("Lv" + engine::NumberFormat::Format(data.nutritionScore, LEVEL_FORMAT));
    const float now = static_cast<float>(engine::Time::time());
    // Only the animation is limited, not the text: with a duration of 0.3, changes at 1.0, 1.2 and
    // 1.4 s all update the level, but if the first restarts the animation, the next restart is at
    // 1.4.
    if (!(now - _lastScaleTime > scalingDuration)) return;
    _lastScaleTime = now;
    if (scalingAnimation) scalingAnimation->Restart();
}

void SnakeUI::SetDangerColor(bool isDanger) {
    const engine::Color color = isDanger ? dangerColor : engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    if (_nutritionText) _nutritionText->SetColor(color);
    if (_nicknameText) _nicknameText->SetColor(color);
}

void SnakeUI::Update() {
    if (_uiObject && MainCamera()) _uiObject->SetRotation(engine::Quaternion::Euler(LabelEuler()));
}

} // namespace game
