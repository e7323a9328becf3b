#pragma once

#include "game/Scripts/Core/Gameplay/Body/SnakeBodyController.h"
#include "game/Scripts/Core/Gameplay/Growth/FoodProcessor.h"
#include "game/Scripts/Core/Gameplay/Movement/SnakeHeadMovement.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"

#include "engine/assets/Asset.h"
#include "engine/math/Vector3.h"
#include "engine/signals/GameEvent.h"

namespace engine {
class FloatVariable;
class IntVariable;
} // namespace engine

namespace game {

class LerpBetweenCurvesValue;

// The head's own settings in a snake template.
struct SnakeHeadTemplateSettings {
    float eatAnimationDuration = 0.3f;
    float eatingTriggerRadius = 1.0f;
    float bodyTriggerRadius = 0.45f;
    bool hasCrown = true;
    float crownUpdateInterval = 0.5f;

    void Deserialize(const engine::AssetReader& reader);
};

// The tuning of one snake template (player, bot, lobby): every component's settings and the
// shared assets it links. A template that would loop or divide by zero (a part price of 0, fewer
// than two evolution stages, no shed-food rows, a gradual feed without duration) is refused
// when the asset loads, with the asset and the field named.
class SnakeTemplateConfig : public engine::Asset {
public:
    SnakeController::Settings controller;
    SnakeHeadMovement::Settings headMovement;
    SnakeBodyController::Settings body;
    FoodProcessor::Settings food;
    SnakeHeadTemplateSettings head;
    // The unscaled box of one part (its z is the part's length).
    engine::Vector3 partSize{1.0f, 1.0f, 1.0f};
    engine::IntVariable* killCountVariable = nullptr;
    AssetDeathEvent* playerDeathEvent = nullptr;
    LevelStartedEvent* levelStartedEvent = nullptr;
    LerpBetweenCurvesValue* scoreModifierCurve = nullptr;
    engine::GameEvent<>* eatenEvent = nullptr;
    UpgradeVariable* speedUpgradeVariable = nullptr;
    UpgradeVariable* magnetUpgradeVariable = nullptr;

    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
