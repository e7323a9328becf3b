#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace engine {
class IntVariable;
}

namespace game {

class AssetState;
class CurvedValue;

// The tuning of the boss duel: where the player's score, length and body stage come from, the
// snakes' scale by score, the boss's length, the layout and start, the camera's turn and the
// continuation after the duel.
//   {"$type": "BossFightConfig", "localSnakeNutrition": {"$ref": "..."}, "localSnakePiecesCount": {"$ref": "..."},
//    "localSnakeEvolutionIndex": {"$ref": "..."}, "snakeScaleValue": {"$ref": "..."}, "bossSnakePiecesCount": 12,
//    "distanceBetweenSnakes": 24, "startDelay": 1, "cameraRotationDuration": 3,
//    "cameraDistanceRange": {"x": 30, "y": 22}, "cameraPitchRange": {"x": 60, "y": 35}, "cameraYawRange": {"x": 0, "y": 90},
//    "distanceCurve": {...}, "pitchCurve": {...}, "yawCurve": {...},
//    "resultStateDelay": 2, "resultState": {"$ref": "States/ResultState"}, "battlePassState": {"$ref": "States/BattlePassState"}}
class BossFightConfig : public engine::Asset {
public:
    // The player's score and body length stored at level end, and the player's body stage.
    engine::IntVariable* localSnakeNutrition = nullptr;
    engine::IntVariable* localSnakePiecesCount = nullptr;
    engine::IntVariable* localSnakeEvolutionIndex = nullptr;
    // Snake scale by score (1 without a curve).
    CurvedValue* snakeScaleValue = nullptr;
    // Middle parts of the boss snake.
    int bossSnakePiecesCount = 10;
    float distanceBetweenSnakes = 24.0f;
    // Seconds before the snakes start moving.
    float startDelay = 1.0f;

    float cameraRotationDuration = 3.0f;
    // (start, end) of the camera's turn.
    engine::Vector2 cameraDistanceRange{30.0f, 22.0f};
    engine::Vector2 cameraPitchRange{60.0f, 35.0f};
    engine::Vector2 cameraYawRange{0.0f, 90.0f};
    // Over 0..1 of the turn; pitch and yaw are clamped to 0..1, distance is not.
    engine::AnimationCurve distanceCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve pitchCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve yawCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    // Seconds of unscaled time between the end of the duel and the next state.
    float resultStateDelay = 2.0f;
    // Entered when the battle pass is complete, else battlePassState.
    AssetState* resultState = nullptr;
    AssetState* battlePassState = nullptr;

    // The snake scale for a score: the curve's value, or 1 without a curve.
    float ScaleFor(int nutrition) const;

    // Negative counts, distances or delays fail the load.
    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
