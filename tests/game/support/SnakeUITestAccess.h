#pragma once

#include "game/Scripts/Core/Gameplay/UI/SnakeUI.h"

namespace game {

// What tests read of a snake label's wiring: its two texts and the root that carries them.
struct SnakeUITestAccess {
    static engine::TextMesh* NutritionText(const SnakeUI& label) { return label._nutritionText; }
    static engine::TextMesh* NicknameText(const SnakeUI& label) { return label._nicknameText; }
    static engine::Transform* UiObject(const SnakeUI& label) { return label._uiObject; }
};

} // namespace game
