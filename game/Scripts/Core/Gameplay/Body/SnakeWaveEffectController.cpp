/*
 * Turns eaten food into bulges that travel down a snake's body. TriggerFoodEatenEffect puts a
 * request into a fixed ring, UpdateQueue turns the oldest into a travelling bulge when the spacing
 * allows, and UpdateFoodScalingEffect moves the bulges and sets the width of the parts they cover.
 * A bulge keeps the part count from the moment of its request, so its path does not change when
 * the body grows or shrinks. The settings are copied in Reset, so later edits to the source need
 * another Reset.
 */
#include "game/Scripts/Core/Gameplay/Body/SnakeWaveEffectController.h"

#include "game/Scripts/Core/Gameplay/Body/SnakeBodyPart.h"

#include "engine/assets/AssetReader.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace game {

void SnakeWaveEffectSettings::Deserialize(const engine::AssetReader& reader) {
    reader.Read("_minPieceCount", _minPieceCount);
    reader.Read("_piecesPerSecond", _piecesPerSecond);
    reader.Read("_scalingAmplitude", _scalingAmplitude);
    reader.Read("_scalingCurve", _scalingCurve);
    reader.Read("_influencePieceCount", _influencePieceCount);
    reader.Read("durationBetweenWaveEffects", durationBetweenWaveEffects);
    reader.Read("maxWaveEffectsCount", maxWaveEffectsCount);
    reader.Read("enableLogs", enableLogs);
    // Written as a negated comparison so that NaN is rejected too, which a plain test for zero or
    // less would let through.
    if (!(_piecesPerSecond > 0.0f)) reader.Fail("_piecesPerSecond", "must be above 0: the wave's spacing divides by it");
    if (_influencePieceCount <= 0) reader.Fail("_influencePieceCount", "must be above 0: the bulge's profile divides by it");
}

SnakeWaveEffectController::SnakeWaveEffectController(const SnakeWaveEffectSettings& settings) { Reset(settings); }

void SnakeWaveEffectController::Reset(const SnakeWaveEffectSettings& settings) {
    _settings = settings;
    // A negative limit becomes zero slots, which turns waves off, instead of wrapping to a huge
    // size.
    const auto slots = static_cast<std::size_t>(std::max(_settings.MaxWaveEffectsCount(), 0));
    _waveEffectQueue.resize(slots);
    _queueHead = 0;
    _queuedCount = 0;
    _travelingFoodItems.clear();
    _travelingFoodItems.reserve(slots * 2 + 4);
    _lastWaveEffectTime = 0.0f;
}

// With the default settings this is 0.1 + 3 x 2 / 2 = 3.1 seconds: the pause plus the time a bulge
// needs to move its own full width.
float SnakeWaveEffectController::LastWaveDelay() const {
    return _settings.DurationBetweenWaveEffects() + static_cast<float>(_settings.InfluencePieceCount()) * 2.0f / _settings.PiecesPerSecond();
}

void SnakeWaveEffectController::TriggerFoodEatenEffect(int currentParts) {
    if (currentParts <= _settings.MinPieceCount()) return;
    // Also covers a ring of zero slots, where the modulo below would divide by zero.
    if (_queuedCount >= _waveEffectQueue.size()) return;
    // The write position wraps around: with 10 slots, the head at 8 and 3 waiting, the new request
    // goes into slot 1.
    _waveEffectQueue[(_queueHead + _queuedCount) % _waveEffectQueue.size()] = {currentParts, static_cast<float>(engine::Time::time())};
    ++_queuedCount;
    if (_settings.enableLogs) engine::Log::Info("[SnakeWaveEffectController]: added to queue: {0}", _queuedCount);
}

void SnakeWaveEffectController::UpdateQueue() {
    if (_queuedCount == 0) return;
    const float now = static_cast<float>(engine::Time::time());
    if (!(now - _lastWaveEffectTime > LastWaveDelay())) return;
    _lastWaveEffectTime = now;
    const WaveEffectRequest request = _waveEffectQueue[_queueHead];
    _queueHead = (_queueHead + 1) % _waveEffectQueue.size();
    --_queuedCount;
    const int span = request.currentBodyPartsCount - 1;
    // On short bodies the bulge starts before the head so that it enters gradually: 3 parts give a
    // span of 2 and a start of -1. Once the span exceeds the influence, as with 10 parts, the
    // start is 0.
    const float start = span > 0 ? -std::floor(static_cast<float>(_settings.InfluencePieceCount()) / static_cast<float>(span)) : 0.0f;
    _travelingFoodItems.push_back({start, request.currentBodyPartsCount});
    if (_settings.enableLogs) engine::Log::Info("[SnakeWaveEffectController]: dequeued: {0}", _queuedCount);
}

void SnakeWaveEffectController::UpdateFoodScalingEffect(const std::vector<SnakeBodyPart*>& parts, float deltaTime) {
    if (_travelingFoodItems.empty() || parts.size() < 2) return;
    const float influence = static_cast<float>(_settings.InfluencePieceCount());
    const int partCount = static_cast<int>(parts.size());
    // Goes from last to first so that erasing a finished bulge does not shift those still to be
    // visited. Widths are overwritten, not added, so where two bulges cover a part the older one,
    // handled last, decides.
    for (int index = static_cast<int>(_travelingFoodItems.size()) - 1; index >= 0; --index) {
        FoodTravelData& bulge = _travelingFoodItems[static_cast<std::size_t>(index)];
        const int n = bulge.InitialBodyPartsCount;
        // A bulge started on a body of one part has nowhere to go.
        const float span = static_cast<float>(n - 1);
        const float progress = span > 0.0f ? bulge.TravelProgress + _settings.PiecesPerSecond() * deltaTime / span : 1e9f;
        // The bulge runs on past the tail so that its rear edge can leave the body: with influence
        // 3 and span 10 it ends at progress 2.
        const float end = span > 0.0f ? std::ceil(influence / span) + 1.0f : 0.0f;
        if (progress >= end) {
            _travelingFoodItems.erase(_travelingFoodItems.begin() + index);
            continue;
        }
        bulge.TravelProgress = progress;
        // A two-part body has only head and tail, so there is nothing to widen, yet the bulge
        // still ages and is removed.
        if (n - 1 < 2) continue;
        for (int k = 1; k <= n - 2; ++k) {
            const float distance = std::fabs(static_cast<float>(k) - static_cast<float>(n - 2) * progress);
            if (k >= partCount - 1) continue; // never the tail, nor parts the body has lost
            if (distance <= influence) {
                // With the default settings a part at the centre gets 1 + 0.25 x 1 = 1.25, and one
                // at the edge, 3 parts away, gets 1.
                parts[static_cast<std::size_t>(k)]->SetModelScale(1.0f + _settings.ScalingAmplitude() * _settings.ScalingCurve().Evaluate(distance / influence));
            } else if (distance - influence == 1.0f) {
                if (engine::Transform* model = parts[static_cast<std::size_t>(k)]->model) model->SetLocalScale(engine::Vector3::one());
            }
        }
    }
}

} // namespace game
