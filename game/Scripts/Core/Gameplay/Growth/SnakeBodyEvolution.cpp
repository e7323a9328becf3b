/*
 * Steps a snake's body through its looks as its score grows. Each nutrition change either moves
 * the body one stage up or updates the growth weight within the stage. A stage change is sent to
 * the body parts at once, but the weight is just stored until UpdateBlendShapeWeight hands it to
 * them. Initialize must come first, because it supplies the settings, the body and the boss score
 * behind the thresholds.
 */
#include "game/Scripts/Core/Gameplay/Growth/SnakeBodyEvolution.h"

#include "game/Components/AudioComponent/Core/PlaySoundEvent.h"
#include "game/Scripts/Core/Gameplay/Body/SnakeBodyController.h"
#include "game/Scripts/Core/Gameplay/Body/SnakeBodyPart.h"

#include "engine/assets/AssetReader.h"
#include "engine/log/Log.h"

namespace game {

void SnakeBodyEvolutionSettings::Deserialize(const engine::AssetReader& reader) {
    reader.Read("evolutionDatas", evolutionDatas);
    reader.ReadRef("playSoundEvent", playSoundEvent);
    reader.Read("enableLogs", enableLogs);
}

void SnakeBodyEvolution::Initialize(const SnakeBodyEvolutionSettings* settings, SnakeBodyController* bodyController, int bossNutritionScore) {
    _settings = settings;
    _bodyController = bodyController;
    _currentEvolutionIndex = 0;
    _targetBlendShapeWeight = 0.0f;
    maxNutritionScore = bossNutritionScore;
}

int SnakeBodyEvolution::StageCount() const { return _settings ? static_cast<int>(_settings->evolutionDatas.size()) : 0; }

// With a boss score of 1000 and a share of 0.2 the threshold is 200. An index outside the list
// gives 0, which GrowCurrent relies on when it asks for the stage before the first.
float SnakeBodyEvolution::CalculateScoreThreshold(int index) const {
    if (!_settings || index < 0 || index >= StageCount()) return 0.0f;
    return _settings->evolutionDatas[static_cast<std::size_t>(index)] * static_cast<float>(maxNutritionScore);
}

void SnakeBodyEvolution::OnNutritionChanged(const NutritionChangeData& data) {
    const int i = _currentEvolutionIndex;
    const int n = StageCount();
    // The last stage is never left. With the default three shares and a boss score of 1000, the
    // body changes at 200 and at 500.
    if (i < n - 1 && data.nutritionScore >= CalculateScoreThreshold(i)) {
        // Read before Evolve, which advances the index, so that the log shows the threshold just
        // crossed.
        const float threshold = CalculateScoreThreshold(i);
        Evolve(false);
        if (_settings->enableLogs) {
            engine::Log::Info("[SnakeBodyEvolution]: Evolve to {0}, nutritionScore: {1}, threshold:   {2}", _currentEvolutionIndex, data.nutritionScore, threshold);
        }
        return;
    }
    GrowCurrent(data.nutritionScore);
}

// The stage change ripples down the body: at 0.05 seconds per part, the part at index 10 follows
// after 0.5 seconds. The immediate flag affects the sound alone.
void SnakeBodyEvolution::Evolve(bool immediate) {
    ++_currentEvolutionIndex;
    _targetBlendShapeWeight = 0.0f;
    if (_bodyController) {
        const std::vector<SnakeBodyPart*>& parts = _bodyController->BodyParts();
        for (std::size_t k = 0; k < parts.size(); ++k) {
            parts[k]->SetEvolutionRenderer(_currentEvolutionIndex, static_cast<float>(k) * STAGE_DELAY_PER_PART);
        }
    }
    if (!immediate && _settings && _settings->playSoundEvent) _settings->playSoundEvent->Play(SoundClipType::Snake_LVL_UP);
}

void SnakeBodyEvolution::GrowCurrent(float score) {
    const int i = _currentEvolutionIndex;
    const int n = StageCount();
    const float lower = i >= 1 ? CalculateScoreThreshold(i - 1) : 0.0f;
    // The last stage has no next stage to grow towards, so its range ends at twice its lower
    // bound: from 500 to 1000 in the example, where a score of 750 gives weight 50.
    const float upper = i < n - 1 ? CalculateScoreThreshold(i) : 2.0f * CalculateScoreThreshold(i - 1);
    float weight = 0.0f;
    // Equal bounds, as with a boss score of 0, would divide by zero; the weight then stays 0.
    if (lower != upper) {
        weight = (score - lower) / (upper - lower);
        if (weight < 0.0f) weight = 0.0f;
        if (weight > 1.0f) weight = 1.0f;
        weight *= 100.0f;
    }
    _targetBlendShapeWeight = weight;
    if (_settings && _settings->enableLogs) engine::Log::Info("[SnakeBodyEvolution]: GrowCurrent {0} {1} {2} = {3}", lower, upper, score, weight);
}

void SnakeBodyEvolution::UpdateBlendShapeWeight() {
    if (_currentEvolutionIndex < 1 || !_bodyController) return;
    for (SnakeBodyPart* part : _bodyController->BodyParts()) part->SetEvolutionAmount(_currentEvolutionIndex, _targetBlendShapeWeight);
}

// A part that joins later takes the body's current stage with no delay, so it matches the parts
// already there.
void SnakeBodyEvolution::SetupBodyPart(SnakeBodyPart* part) {
    if (part) part->SetEvolutionRenderer(_currentEvolutionIndex, 0.0f);
}

} // namespace game
