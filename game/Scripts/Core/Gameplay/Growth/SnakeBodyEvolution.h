#pragma once

#include "game/Scripts/Core/Gameplay/Growth/NutritionChangeData.h"

#include <vector>

namespace engine {
class AssetReader;
}

namespace game {

class PlaySoundEvent;
class SnakeBodyController;
class SnakeBodyPart;

// The stages of a body's look: each stage's upper threshold as a share of the boss score, and the
// event that plays the stage-up sound (none: silent).
struct SnakeBodyEvolutionSettings {
    std::vector<float> evolutionDatas{0.2f, 0.5f, 1.0f};
    PlaySoundEvent* playSoundEvent = nullptr;
    bool enableLogs = false;

    void Deserialize(const engine::AssetReader& reader);
};

// Turns a snake's total score into the body's evolution stage and the growth weight inside the
// stage. Started afresh, at stage 0, at every spawn (the object itself is kept). Needs at least two stages (a configuration with
// fewer is refused at load).
class SnakeBodyEvolution {
public:
    void Initialize(const SnakeBodyEvolutionSettings* settings, SnakeBodyController* bodyController, int bossNutritionScore);
    // One stage at most per change; else the in-stage weight follows the score.
    void OnNutritionChanged(const NutritionChangeData& data);
    void Evolve(bool immediate);
    void GrowCurrent(float score);
    // From stage 1 on, every body part gets the stage and the weight.
    void UpdateBlendShapeWeight();
    void SetupBodyPart(SnakeBodyPart* part);
    // The stage's upper threshold: its share x the boss score.
    float CalculateScoreThreshold(int index) const;

    int CurrentEvolutionIndex() const { return _currentEvolutionIndex; }
    float TargetBlendShapeWeight() const { return _targetBlendShapeWeight; }
    int MaxNutritionScore() const { return maxNutritionScore; }

    // Seconds between the stage change of one part and the next, down the body.
    static constexpr float STAGE_DELAY_PER_PART = 0.05f;

private:
    int StageCount() const;

    const SnakeBodyEvolutionSettings* _settings = nullptr;
    SnakeBodyController* _bodyController = nullptr;
    int _currentEvolutionIndex = 0;
    float _targetBlendShapeWeight = 0.0f;
    int maxNutritionScore = 0;
};

} // namespace game
