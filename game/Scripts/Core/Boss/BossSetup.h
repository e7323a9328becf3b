#pragma once

#include "game/Components/AudioComponent/Core/SoundClipType.h"
#include "game/Scripts/Helpers/FxManager/FxEnum.h"

#include "engine/assets/Asset.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace game {

class BossFightConfig;
class BossFightManager;
class CategoryInstance;
class LocationCollection;
class PlaySoundEvent;

// The boss scene's wiring and the look of the duel's snakes (the templates read it when they are
// built).
//   {"$type": "BossSceneConfig", "bossFightConfig": {"$ref": "Gameplay/Boss/BossFightConfig"},
//    "locations": {"$ref": "..."}, "categoriesInstance": {"$ref": "Shop/Categories/SnakeSkins"},
//    "snakeHeadsHitEffect": "BossFightVFX", "partSize": {"x": 1, "y": 0.8, "z": 1},
//    "eatingTriggerRadius": 0.6, "labelHeight": 2, "labelCharacterSize": 0.9, "eatenEffect": "SnakePartEaten",
//    "randomPartFrequency": 4, "targetMoveSpeed": 10, "accelerationDuration": 1, "decelerationDuration": 0.5,
//    "playSoundEvent": {"$ref": "Audio/PlaySoundEvent"}, "eatenSound": "Eat_Enemy", "fieldOfView": 60}
class BossSceneConfig : public engine::Asset {
public:
    BossFightConfig* bossFightConfig = nullptr;
    LocationCollection* locations = nullptr;
    CategoryInstance* categoriesInstance = nullptr;
    FxEnum snakeHeadsHitEffect = FxEnum::BossFightVFX;
    // The box of one part before the snake's scale; the generated models are fitted to it.
    engine::Vector3 partSize{1.0f, 0.8f, 1.0f};
    float eatingTriggerRadius = 0.6f;
    float labelHeight = 2.0f;
    float labelCharacterSize = 0.9f;
    FxEnum eatenEffect = FxEnum::SnakePartEaten;
    int randomPartFrequency = 4;
    float targetMoveSpeed = 10.0f;
    float accelerationDuration = 1.0f;
    float decelerationDuration = 0.5f;
    PlaySoundEvent* playSoundEvent = nullptr;
    SoundClipType eatenSound = SoundClipType::Eat_Enemy;
    float fieldOfView = 60.0f;

    // Sizes and durations below zero fail the load.
    void Deserialize(const engine::AssetReader& reader) override;
};

// The templates of the duel: "Boss/BossFightSnake" and its parts "Boss/Head", "Boss/MiddlePart",
// "Boss/Tail". A part: BossFightBodyPart (the head: BossFightHead, a kinematic body, the eating
// trigger in front and the score label above) with its box collider, the "Center" child and the
// model holder whose skin listener loads the slot's model.
class BossTemplates {
public:
    static constexpr const char* SnakeTemplate = "Boss/BossFightSnake";
    static constexpr const char* HeadTemplate = "Boss/Head";
    static constexpr const char* MiddleTemplate = "Boss/MiddlePart";
    static constexpr const char* TailTemplate = "Boss/Tail";
    static constexpr const char* SceneConfigPath = "Gameplay/Boss/BossScene";
};

// Registers the duel's asset types and templates.
void RegisterBoss();
// Builds the boss scene's content under a scene context: the camera, light and effects, the
// arena, the duel's manager with its follow camera, and the installer. The manager, or null
// (logged) without a context or a scene config.
BossFightManager* AddBossFightToScene(engine::GameObject* sceneContext);

} // namespace game
