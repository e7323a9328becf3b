#pragma once

#include "game/Scripts/Core/Gameplay/Collectables/SnakeCollectableProcessor.h"
#include "game/Scripts/Core/Gameplay/Growth/NutritionChangeData.h"
#include "game/Scripts/Core/Gameplay/Snake/ISnakeInitialize.h"
#include "game/Scripts/Core/Gameplay/Snake/IStateChangeable.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeEvent.h"

#include "engine/di/DiContainer.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace engine {
class AssetReader;
template <typename... Args>
class GameEvent;
} // namespace engine

namespace game {

class ILocationGrowthSource;
class LerpBetweenCurvesValue;

// A snake's nutrition: the eaten score (which decides every fight), the body parts it buys and
// the thickness that follows the score towards the boss score. Every spawn starts from zero:
// eaten score, pending nutrition, the Level bonus and the part price are reset.
class FoodProcessor : public SnakeCollectableProcessor, public IStateChangeable, public ISnakeInitialize {
public:
    // Injection: the base's, then Construct with its dependencies resolved.
    void InjectDependencies(engine::DiContainer& container) override;

    // Template settings. A configuration whose price could be 0 (the purchase loop would never end)
    // is refused when its asset loads.
    struct Settings {
        bool enableGrowth = true;
        bool nextBodyPartWithMultiplierEnabled = true;
        bool nextBodyPartWithScoreThresholdEnabled = true;
        bool nextBodyPartWithScoreThresholdSoftCap = false;
        engine::AnimationCurve nextBodyPartScoreCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        engine::Vector2 nextBodyPartScoreRange{1.0f, 10.0f};
        int maxBodyPartsCount = 50;
        float overallScaleNutritionMin = 0.0f;
        engine::Vector2 overallScaleRange{1.0f, 2.0f};
        engine::AnimationCurve overallScaleCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        // The boss score used when no location (or a location without a boss) answers.
        int defaultBossNutritionScore = 1000;

        void Deserialize(const engine::AssetReader& reader);
        // The first field that would loop or divide by zero, with the reason; empty when none.
        // `problem` receives the reason.
        const char* Invalid(const char*& problem) const;

    private:
        friend class FoodProcessor;

        float _nextBodyPartNutritionMultiplier = 1.0f;
    };

    SnakeEvent<const NutritionChangeData&> OnNutritionChanged;
    SnakeEvent<float> OnScaleChanged;

    Settings settings;
    engine::GameEvent<>* eatenEvent = nullptr;
    LerpBetweenCurvesValue* scoreModifierCurve = nullptr;

    void Construct(engine::Optional<ILocationGrowthSource> locationSource);

    CollectableType Type() const override { return CollectableType::Food; }
    // A food piece feeds its score, then raises eatenEvent; other collectables are ignored.
    void Process(BaseCollectable* collectable) override;
    void SetState(bool state) override { _isActive = state; }
    // The snake, once per instance.
    void Initialize(SnakeController* snake) override;
    // A new life: everything eaten before is forgotten; the initial score and the counted parts
    // are set, the next part priced and a change announced.
    void Initialize(float initialNutritionScore, int initialBodyPartsCount);
    // Adds nutrition (nothing while switched off).
    void Feed(float amount);
    void AddAdditionalNutritionScore(float amount) {
        _additionalNutritionScore += amount;
        ++s_scoreChanges;
    }
    // Counts the score changes of every snake, so that what is worked out from many scores
    // (the biggest snake) knows when to look again.
    static std::uint64_t ScoreChanges() { return s_scoreChanges; }
    void SetScoreSoftCap(float softCap) { _scoreSoftCap = softCap; }

    float GetScore(bool includeInitialScore) const;
    float GetSoftCapProgress() const;
    float Size() const { return _currScale; }
    float ScoreSoftCap() const { return _scoreSoftCap; }
    float NextBodyPartPrice() const { return _nextBodyPartPrice; }
    float PendingNutrition() const { return _nextBodyPartNutritionScore; }
    int BodyPartsCount() const { return _bodyPartsCount; }
    float ScaleProgress() const { return _scaleProgress; }
    bool IsActive() const { return _isActive; }
    // The current location's boss score, or the template's default without one.
    int BossNutritionScore() const;

protected:
    void Update() override;

private:
    void CalculateNextBodyPartPrice(int partsCount);
    void UpdateScale();

    ILocationGrowthSource* _locationSource = nullptr;
    SnakeController* _snakeController = nullptr;
    static inline std::uint64_t s_scoreChanges = 0;

    float _previousNutritionScore = 0.0f;
    float _nutritionScore = 0.0f;
    float _initialNutritionScore = 0.0f;
    float _additionalNutritionScore = 0.0f;
    float _nextBodyPartNutritionScore = 0.0f;
    float _nextBodyPartPrice = 0.0f;
    float _scoreSoftCap = 0.0f;
    float _currScale = 1.0f;
    float _lastFoodModifier = 1.0f;
    float _scaleProgress = 0.0f;
    float _locationProgress = 0.0f;
    int _bodyPartsCount = 0;
    bool _isActive = false;
};

} // namespace game
