#pragma once

#include "engine/math/AnimationCurve.h"

#include <vector>

namespace engine {
class AssetReader;
}

namespace game {

class SnakeBodyPart;

// The swallow wave's tuning (held by the body controller's settings).
struct SnakeWaveEffectSettings {
    // A wave needs more parts than this.
    int _minPieceCount = 1;
    // Speed of the bulge in parts per second.
    float _piecesPerSecond = 2.0f;
    // Largest extra width of a part.
    float _scalingAmplitude = 0.25f;
    // The bulge's profile by distance from its centre (0) to its edge (1).
    engine::AnimationCurve _scalingCurve = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);
    // Half-width of the bulge in parts, and the number of nutrition changes between waves.
    int _influencePieceCount = 3;
    float durationBetweenWaveEffects = 0.1f;
    // Most requests waiting.
    int maxWaveEffectsCount = 10;
    bool enableLogs = false;

    int MinPieceCount() const { return _minPieceCount; }
    float PiecesPerSecond() const { return _piecesPerSecond; }
    float ScalingAmplitude() const { return _scalingAmplitude; }
    const engine::AnimationCurve& ScalingCurve() const { return _scalingCurve; }
    int InfluencePieceCount() const { return _influencePieceCount; }
    float DurationBetweenWaveEffects() const { return durationBetweenWaveEffects; }
    int MaxWaveEffectsCount() const { return maxWaveEffectsCount; }

    void Deserialize(const engine::AssetReader& reader);
};

// A wave asked for and not started yet.
struct WaveEffectRequest {
    int currentBodyPartsCount = 0;
    float requestTime = 0.0f;
};

// A bulge on its way from the head to the tail.
struct FoodTravelData {
    float TravelProgress = 0.0f;
    int InitialBodyPartsCount = 0;
};

// Runs the swallow wave of one body: requests wait in a queue and start at most once per
// LastWaveDelay seconds of game time; each started bulge travels down the body at about
// PiecesPerSecond parts per second and widens the parts it passes (never the head or the tail)
// through SetModelScale. Owns no objects; the body controller drives it every frame.
class SnakeWaveEffectController {
public:
    explicit SnakeWaveEffectController(const SnakeWaveEffectSettings& settings);
    // Starts over for a new life with these settings: no waiting or travelling wave; the lists
    // keep their room, so a respawned snake's waves allocate nothing.
    void Reset(const SnakeWaveEffectSettings& settings);

    // Asks for a wave on a body of `currentParts` parts; ignored at or below MinPieceCount parts
    // or while the queue is full.
    void TriggerFoodEatenEffect(int currentParts);
    // Starts the oldest waiting wave once the spacing since the last start has passed.
    void UpdateQueue();
    // Moves every bulge on by `deltaTime` and applies it to `parts` (head first, tail last).
    void UpdateFoodScalingEffect(const std::vector<SnakeBodyPart*>& parts, float deltaTime);

    // Seconds between two wave starts: DurationBetweenWaveEffects + InfluencePieceCount x 2 / PiecesPerSecond.
    float LastWaveDelay() const;
    int MinBodyPartsCount() const { return _settings.MinPieceCount(); }
    std::size_t QueuedCount() const { return _queuedCount; }
    const std::vector<FoodTravelData>& TravelingFoodItems() const { return _travelingFoodItems; }

private:
    SnakeWaveEffectSettings _settings;
    std::vector<FoodTravelData> _travelingFoodItems;
    float _lastWaveEffectTime = 0.0f;
    // The waiting waves: a ring of MaxWaveEffectsCount slots, the oldest at _queueHead.
    std::vector<WaveEffectRequest> _waveEffectQueue;
    std::size_t _queueHead = 0;
    std::size_t _queuedCount = 0;
};

} // namespace game
