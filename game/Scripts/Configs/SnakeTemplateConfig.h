#pragma once

#include "game/Scripts/Core/Gameplay/Body/SnakeBodyController.h"
#include "game/Scripts/Core/Gameplay/Growth/FoodProcessor.h"
#include "game/Scripts/Core/Gameplay/Movement/SnakeHeadMovement.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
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
    // The double head of the two-heads evolution: offered by the templates whose snake can wear it.
    bool hasTwoHeads = false;
    // Each of the two heads is this share of the part's size, turned out by `twoHeadsYaw` degrees,
    // their centres `twoHeadsSpacing` part widths apart.
    float twoHeadsSize = 0.8f;
    float twoHeadsSpacing = 0.75f;
    float twoHeadsYaw = 14.0f;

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
    // The colour of the legs that the legs evolution shows on the middle parts.
    engine::Color legsColor{0.85f, 0.55f, 0.22f, 1.0f};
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
