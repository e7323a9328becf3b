/*
 * Loads two assets, the boss's score and skin and the tuning of the duel, and turns a score into a
 * snake scale. Both loaders let the base asset read first, then take the named values and
 * references, and check numbers last, once they hold what was read. BossFightManager reads the
 * results and calls ScaleFor for both snakes, so equal scores give equal scales.
 */
#include "game/Scripts/Core/Boss/BossFightConfig.h"

#include "game/Components/CurvedLerp/CurvedValue.h"
#include "game/Scripts/Configs/SnakeSkinConfig.h"
#include "game/Scripts/Core/Boss/BossConfig.h"
#include "game/Scripts/Services/StateMachine/States/AssetState.h"

#include "engine/assets/AssetReader.h"
#include "engine/signals/Variable.h"

namespace game {

void BossConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("nutritionScore", nutritionScore);
    reader.ReadRef("snakeSkinConfig", snakeSkinConfig);
    if (nutritionScore < 0) reader.Fail("nutritionScore", "must not be negative");
}

float BossFightConfig::ScaleFor(int nutrition) const {
    return snakeScaleValue ? snakeScaleValue->GetValue(static_cast<float>(nutrition)) : 1.0f;
}

void BossFightConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.ReadRef("localSnakeNutrition", localSnakeNutrition);
    reader.ReadRef("localSnakePiecesCount", localSnakePiecesCount);
    reader.ReadRef("localSnakeEvolutionIndex", localSnakeEvolutionIndex);
    reader.ReadRef("snakeScaleValue", snakeScaleValue);
    reader.Read("bossSnakePiecesCount", bossSnakePiecesCount);
    reader.Read("distanceBetweenSnakes", distanceBetweenSnakes);
    reader.Read("startDelay", startDelay);
    reader.Read("cameraRotationDuration", cameraRotationDuration);
    // The camera ranges are not checked: x is the start and y the end, so y may be the smaller, as
    // in a distance going from 30 to 22.
    reader.Read("cameraDistanceRange", cameraDistanceRange);
    reader.Read("cameraPitchRange", cameraPitchRange);
    reader.Read("cameraYawRange", cameraYawRange);
    reader.Read("distanceCurve", distanceCurve);
    reader.Read("pitchCurve", pitchCurve);
    reader.Read("yawCurve", yawCurve);
    reader.Read("resultStateDelay", resultStateDelay);
    reader.ReadRef("resultState", resultState);
    reader.ReadRef("battlePassState", battlePassState);
    if (bossSnakePiecesCount < 0) reader.Fail("bossSnakePiecesCount", "must not be negative");
    // Written as a negated >= so that NaN fails too: a comparison with NaN is false, and a plain <
    // 0 would let it through. The int count above has no NaN and uses the plain form.
    if (!(distanceBetweenSnakes >= 0.0f)) reader.Fail("distanceBetweenSnakes", "must not be negative");
    if (!(startDelay >= 0.0f)) reader.Fail("startDelay", "must not be negative");
    if (!(cameraRotationDuration >= 0.0f)) reader.Fail("cameraRotationDuration", "must not be negative");
    if (!(resultStateDelay >= 0.0f)) reader.Fail("resultStateDelay", "must not be negative");
}

} // namespace game
