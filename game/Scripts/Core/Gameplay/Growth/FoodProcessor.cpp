/*
 * Turns eaten food into score, body parts and thickness. Food arrives through Process or Feed,
 * which scale the amount, add it to the eaten score and to a pending purse, and spend the purse on
 * body parts at a price that is recalculated after each purchase. Thickness is worked out
 * separately in Update from the eaten score, so a nutrition announcement carries the scale
 * progress of the latest Update. The numeric Initialize must run at each spawn, and feeding has no
 * effect until SetState(true).
 */
#include "game/Scripts/Core/Gameplay/Growth/FoodProcessor.h"

#include "game/Components/CurvedLerp/CurvedValue.h"
#include "game/Scripts/Core/Gameplay/Food/FoodPiece.h"
#include "game/Scripts/Core/Gameplay/Growth/ILocationGrowthSource.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"

#include "engine/assets/AssetReader.h"
#include "engine/math/Mathf.h"
#include "engine/signals/GameEvent.h"

#include <cmath>

namespace game {

void FoodProcessor::InjectDependencies(engine::DiContainer& container) {
    SnakeCollectableProcessor::InjectDependencies(container);
    container.CallConstruct(this, &FoodProcessor::Construct);
}

void FoodProcessor::Settings::Deserialize(const engine::AssetReader& reader) {
    reader.Read("enableGrowth", enableGrowth);
    reader.Read("nextBodyPartWithMultiplierEnabled", nextBodyPartWithMultiplierEnabled);
    reader.Read("_nextBodyPartNutritionMultiplier", _nextBodyPartNutritionMultiplier);
    reader.Read("nextBodyPartWithScoreThresholdEnabled", nextBodyPartWithScoreThresholdEnabled);
    reader.Read("nextBodyPartWithScoreThresholdSoftCap", nextBodyPartWithScoreThresholdSoftCap);
    reader.Read("nextBodyPartScoreCurve", nextBodyPartScoreCurve);
    reader.Read("nextBodyPartScoreRange", nextBodyPartScoreRange);
    reader.Read("maxBodyPartsCount", maxBodyPartsCount);
    reader.Read("overallScaleNutritionMin", overallScaleNutritionMin);
    reader.Read("overallScaleRange", overallScaleRange);
    reader.Read("overallScaleCurve", overallScaleCurve);
    reader.Read("defaultBossNutritionScore", defaultBossNutritionScore);
}

// Checks follow the same precedence as CalculateNextBodyPartPrice: the multiplier price wins when
// both modes are on, so the threshold fields are then not examined. With growth off no part is
// ever bought and no price matters.
const char* FoodProcessor::Settings::Invalid(const char*& problem) const {
    if (!enableGrowth) return nullptr;
    if (nextBodyPartWithMultiplierEnabled) {
        // Written as a negated comparison so that NaN is refused as well; a plain "< 0.01f" would
        // let it through.
        if (!(_nextBodyPartNutritionMultiplier >= 0.01f)) {
            problem = "must be at least 0.01: a part price of 0 would buy parts without end";
            return "_nextBodyPartNutritionMultiplier";
        }
        return nullptr;
    }
    if (!nextBodyPartWithScoreThresholdEnabled) {
        problem = "is off while the multiplier price is off too: every part would cost 0";
        return "nextBodyPartWithScoreThresholdEnabled";
    }
    if (maxBodyPartsCount <= 0) {
        problem = "must be above 0: the threshold price divides by it";
        return "maxBodyPartsCount";
    }
    return nullptr;
}

// The location is optional. Its progress is read once here and kept, whereas the boss score is
// asked for afresh each time it is needed.
void FoodProcessor::Construct(engine::Optional<ILocationGrowthSource> locationSource) {
    _locationSource = locationSource.Get();
    _locationProgress = _locationSource ? _locationSource->LocationProgress() : 0.0f;
}

void FoodProcessor::Initialize(SnakeController* snake) { _snakeController = snake; }

// The soft cap and the active state are not reset here. When the threshold price is multiplied by
// the soft cap, the first price below already uses it, so SetScoreSoftCap has to be called before
// this.
void FoodProcessor::Initialize(float initialNutritionScore, int initialBodyPartsCount) {
    // A pooled snake keeps nothing of its earlier life.
    _nutritionScore = 0.0f;
    _previousNutritionScore = 0.0f;
    _additionalNutritionScore = 0.0f;
    _nextBodyPartNutritionScore = 0.0f;
    _nextBodyPartPrice = 0.0f;
    _lastFoodModifier = 1.0f;
    _initialNutritionScore = initialNutritionScore;
    ++s_scoreChanges;
    _bodyPartsCount = initialBodyPartsCount;
    // The multiplier mode adds to the existing price, so the price must have been zeroed above;
    // otherwise a reused snake would start with the price of its former life.
    CalculateNextBodyPartPrice(_bodyPartsCount);
    OnNutritionChanged.Invoke(NutritionChangeData{GetScore(true), _initialNutritionScore, 0.0f, 0, 0.0f});
}

// A location that answers 0 or less counts as having no boss, which also keeps such a value out of
// the scale calculation.
int FoodProcessor::BossNutritionScore() const {
    const int location = _locationSource ? _locationSource->BossNutritionScore() : 0;
    return location > 0 ? location : settings.defaultBossNutritionScore;
}

void FoodProcessor::Process(BaseCollectable* collectable) {
    auto* piece = dynamic_cast<FoodPiece*>(collectable);
    if (!piece) return;
    Feed(piece->Score());
    if (eatenEvent) eatenEvent->Raise();
}

// The additional score counts in both variants of the total, but part purchases, soft cap progress
// and thickness go by the eaten score alone.
float FoodProcessor::GetScore(bool includeInitialScore) const {
    return _nutritionScore + (includeInitialScore ? _initialNutritionScore : 0.0f) + _additionalNutritionScore;
}

float FoodProcessor::GetSoftCapProgress() const {
    if (_scoreSoftCap <= 0.0f) return 0.0f;
    return engine::Mathf::Clamp01(_nutritionScore / _scoreSoftCap);
}

void FoodProcessor::CalculateNextBodyPartPrice(int n) {
    if (settings.nextBodyPartWithMultiplierEnabled) {
        // This price accumulates: with a multiplier of 1 and n = 3, successive calls give 3, 6, 9.
        _nextBodyPartPrice += settings._nextBodyPartNutritionMultiplier * static_cast<float>(n);
    } else if (settings.nextBodyPartWithScoreThresholdEnabled) {
        // With the default settings and n = 25, the curve gets 25 / 50 = 0.5 and the price is 1 +
        // 0.5 x 9 = 5.5, rounded to 6. The floor of 1 further down keeps small results from
        // becoming free parts.
        const float f = engine::Mathf::Clamp01(settings.nextBodyPartScoreCurve.Evaluate(static_cast<float>(n) / static_cast<float>(settings.maxBodyPartsCount)));
        float price = settings.nextBodyPartScoreRange.x + f * (settings.nextBodyPartScoreRange.y - settings.nextBodyPartScoreRange.x);
        if (settings.nextBodyPartWithScoreThresholdSoftCap) price *= _scoreSoftCap;
        price = engine::Mathf::RoundToEven(price);
        _nextBodyPartPrice = price < 1.0f ? 1.0f : price;
    }
}

void FoodProcessor::Feed(float amount) {
    if (!_isActive) return;
    float modifier = 1.0f;
    // Without a soft cap there is nothing to divide by, so food then counts at its plain value.
    if (_scoreSoftCap > 0.0f && scoreModifierCurve) {
        modifier = scoreModifierCurve->GetValue(_nutritionScore / _scoreSoftCap, _locationProgress);
        _lastFoodModifier = modifier;
    }
    float gain = modifier * amount;
    // A bot is held at the soft cap: with a cap of 100 and 95 eaten, a gain of 10 becomes 5. Bots
    // therefore need their cap set before they can gain anything. Players have no such limit.
    if (_snakeController && _snakeController->GetPlayerType() == PlayerType::Bot) gain = std::min(gain, _scoreSoftCap - _nutritionScore);
    _previousNutritionScore = _nutritionScore;
    _nutritionScore += gain;
    ++s_scoreChanges;
    _nextBodyPartNutritionScore += gain;
    int bought = 0;
    if (settings.enableGrowth) {
        // A price that is not above 0 would buy without end; such settings are refused at load,
        // and the loop also stops here should one be made in code.
        while (_nextBodyPartPrice > 0.0f && _nextBodyPartNutritionScore >= _nextBodyPartPrice) {
            _nextBodyPartNutritionScore -= _nextBodyPartPrice;
            ++bought;
            // The part count is raised after the loop, so n is the same for every purchase of one
            // feed. With 3 parts, a multiplier of 1, an empty purse and a price of 3, a gain of 10
            // pays 3, then 6, leaves 1 pending and sets the next price to 9.
            CalculateNextBodyPartPrice(_bodyPartsCount);
        }
        _bodyPartsCount += bought;
        // Announced after the score, purse and part count are final, so a listener that queries
        // this object sees the values that match the data.
        OnNutritionChanged.Invoke(NutritionChangeData{GetScore(true), _initialNutritionScore, _nutritionScore - _previousNutritionScore, bought, _scaleProgress});
    } else {
        OnNutritionChanged.Invoke(NutritionChangeData{GetScore(true), _initialNutritionScore, _nutritionScore - _previousNutritionScore, 0, 0.0f});
    }
}

void FoodProcessor::Update() {
    if (!_isActive || !settings.enableGrowth) return;
    UpdateScale();
}

void FoodProcessor::UpdateScale() {
    const float boss = static_cast<float>(BossNutritionScore());
    const float min = settings.overallScaleNutritionMin;
    // Equal ends would divide by zero and count as no progress. With the defaults and a boss score
    // of 1000, 250 eaten gives progress 0.25 and a scale of 1.25.
    const float progress = min == boss ? 0.0f : engine::Mathf::Clamp01((_nutritionScore - min) / (boss - min));
    _scaleProgress = progress;
    const float blend = engine::Mathf::Clamp01(settings.overallScaleCurve.Evaluate(progress));
    float scale = settings.overallScaleRange.x + (settings.overallScaleRange.y - settings.overallScaleRange.x) * blend;
    // A curve or range that yields zero, a negative or a non-finite number falls back to normal
    // size, so listeners never receive an unusable scale.
    if (!std::isfinite(scale) || scale <= 0.0f) scale = 1.0f;
    _currScale = scale;
    OnScaleChanged.Invoke(scale);
}

} // namespace game
