#pragma once

#include "game/Scripts/Core/Gameplay/Growth/NutritionChangeData.h"

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/TweenAnimationSettings.h"

#include <string>

namespace engine {
class AssetReader;
class Camera;
class TextMesh;
class Transform;
class TweenAnimationComponent;
} // namespace engine

namespace game {

// The label tuning of the snake templates.
//   {"$type": "SnakeLabelConfig", "enableNutritionText": true, "dangerColor": {...}, "height": 2.2,
//    "characterSize": 0.9, "scalingDuration": 0.2, "scalingAnimation": {"kind": "PunchScale", ...}}
class SnakeLabelConfig : public engine::Asset {
public:
    bool enableNutritionText = true;
    engine::Color dangerColor = engine::Color(1.0f, 0.2f, 0.15f, 1.0f);
    // Above the head, in world units.
    float height = 2.2f;
    float characterSize = 0.9f;
    float scalingDuration = 0.2f;
    engine::TweenAnimationSettings scalingAnimation;

    void Deserialize(const engine::AssetReader& reader) override;
};

// The label above every snake: its level text ("Lv" and the total score), its nickname and the
// danger colour that marks bots scoring above the player. The level text pulses when it changes,
// at most once per scalingDuration seconds. The label keeps a fixed tilt toward the game's camera.
class SnakeUI : public engine::Component {
public:
    static constexpr const char* LEVEL_FORMAT = "F0";

    bool enableNutritionText = true;
    engine::Color dangerColor = engine::Color(1.0f, 0.2f, 0.15f, 1.0f);
    float scalingDuration = 0.2f;
    engine::TweenAnimationComponent* scalingAnimation = nullptr;

    // The main camera, looked up again while none is cached.
    engine::Camera* MainCamera();
    void SetNickname(const std::string& nickname);
    // Level text := "Lv" + the total score rounded (halves away from zero), then the pulse.
    void OnNutritionChanged(const NutritionChangeData& data);
    // Follows the scale changes; the label does not scale.
    void SetScale(float) {}
    // Both texts take dangerColor when true, white when false.
    void SetDangerColor(bool isDanger);
    // The label root's world rotation: a fixed tilt toward the game's camera.
    static engine::Vector3 LabelEuler() { return {80.0f, 180.0f, 0.0f}; }

    float LastScaleTime() const { return _lastScaleTime; }

protected:
    void Update() override;

private:
    friend class SnakeTemplates;
    friend struct SnakeUITestAccess;
    engine::TextMesh* _nutritionText = nullptr;
    engine::TextMesh* _nicknameText = nullptr;
    engine::Transform* _uiObject = nullptr;
    float _lastScaleTime = 0.0f;
    engine::Ref<engine::Camera> _cachedCamera;
};

} // namespace game
