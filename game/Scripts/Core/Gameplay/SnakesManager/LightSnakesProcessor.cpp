/*
 * Keeps a ring of small bots filled around the player and takes back those that end up too far
 * away. Construct stores the collaborators and Initialize accepts the configuration and hooks
 * UpdateStep to the round updater, so injection has to come first. UpdateStep then compares the
 * game clock with two due times, one leading to TrySpawn and the other to RemoveFarSnakes. Both
 * measure from the player's head with the radius from GetScreenRadius, and TrySpawn takes a new
 * bot's starting score from GetFeedScore.
 */
#include "game/Scripts/Core/Gameplay/SnakesManager/LightSnakesProcessor.h"

#include "game/Components/CurvedLerp/CurvedValue.h"
#include "game/Components/Helpers/CameraHelper.h"
#include "game/Components/Updater/IUpdater.h"
#include "game/Scripts/Configs/Locations/LocationCollection.h"
#include "game/Scripts/Configs/Locations/LocationConfig.h"
#include "game/Scripts/Core/Gameplay/Arena/LocationController.h"
#include "game/Scripts/Core/Gameplay/Snake/ISnakesGetters.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/LightSnakesProcessorConfig.h"

#include "engine/assets/AssetReader.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include <cmath>
#include <cstdint>

namespace game {

namespace {

// A starting capacity, not a cap: _far grows past it when needed.
constexpr std::size_t FAR_RESERVE = 64;

// The ground point under a screen point: the ray's hit, else its point at the camera's height.
engine::Vector3 GroundUnder(const engine::Camera& camera, const engine::Vector3& screenPoint, engine::LayerMask mask) {
    const engine::Ray ray = camera.ScreenPointToRay(screenPoint);
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(ray.origin, ray.direction, engine::Physics::INFINITE_DISTANCE, mask, hit)) return hit.point;
    // A miss still yields a point, so a radius exists without a ground collider: with the camera
    // at height 20 this is the ray's origin plus 20 times its direction.
    return ray.origin + ray.direction * camera.transform()->position().y;
}

} // namespace

void LightSnakesProcessor::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("dangerUpdateInterval", dangerUpdateInterval);
    int mask = 0;
    // Read as a signed int, then cast so the bit pattern survives even when the top bit is set.
    // 8192 is 1 << 13, so it selects layer 13 alone.
    if (reader.Read("raycastLayerMask", mask)) raycastLayerMask = engine::LayerMask(static_cast<std::uint32_t>(mask));
}

void LightSnakesProcessor::Inject(engine::DiContainer& container) {
    SnakesManagerProcessor::Inject(container);
    container.Call(this, &LightSnakesProcessor::Construct);
}

void LightSnakesProcessor::Construct(engine::Optional<IUpdater, UpdaterType::OnlyRound> roundUpdater, ILocalSnakeGetter* localSnakeGetter,
                                     engine::Optional<LocationController> locationController,
                                     engine::Optional<LocationCollection> locationCollection) {
    SetRoundUpdater(roundUpdater.Get());
    _localSnakeGetter = localSnakeGetter;
    // The optional dependencies may be null and are checked where used: without a location
    // controller no spawn point is rejected, and without a collection the location progress counts
    // as 0.
    _locationController = locationController.Get();
    _locationCollection = locationCollection.Get();
    // Drops the configuration of an earlier level; until Initialize accepts a new one, UpdateStep
    // returns at once.
    _config = nullptr;
}

void LightSnakesProcessor::Initialize(SnakeManagerProcessorConfig* config) {
    // A null config fails the cast as well, so it ends in the same error and no tick is added.
    auto* lightConfig = dynamic_cast<LightSnakesProcessorConfig*>(config);
    if (!lightConfig) {
        engine::Log::Error("Invalid config type");
        return;
    }
    _config = lightConfig;
    // An absolute game time, not a delay: with the clock already at 50, the first step tries to
    // spawn at once.
    _spawnTime = FIRST_SPAWN_TIME;
    // Room for every bot the processor may have out to be far at once.
    _far.reserve(FAR_RESERVE);
    // The check time carries over from the last level; a clock that started again meets it now.
    const float now = static_cast<float>(engine::Time::time());
    // For example, a due time of 121 with the clock back at 0 and an interval of 1 gives 121 > 1,
    // so the check is due now instead of two minutes later.
    if (_forceDieTime > now + _config->forceDieInterval) _forceDieTime = now;
    // Drops the tick of an earlier Initialize first; otherwise UpdateStep would run twice per
    // update.
    RemoveTick(_updateTick);
    if (_roundUpdater) _updateTick = _roundUpdater->OnUpdate().Add([this] { UpdateStep(); });
}

void LightSnakesProcessor::Dispose() {
    // The callback captures this, so it is taken off before the base tears down the rest.
    RemoveTick(_updateTick);
    SnakesManagerProcessor::Dispose();
}

void LightSnakesProcessor::UpdateStep() {
    if (!_config) return;
    float now = static_cast<float>(engine::Time::time());
    if (now >= _spawnTime) {
        // The next time is set before the attempt, so an attempt that spawns nothing also waits a
        // full interval. With a range of 1 to 2, an attempt at time 10 puts the next one between
        // 11 and 12.
        _spawnTime = now + engine::Random::Range(_config->spawnIntervalRange.x, _config->spawnIntervalRange.y);
        TrySpawn();
    }
    now = static_cast<float>(engine::Time::time());
    if (now >= _forceDieTime) {
        _forceDieTime = now + _config->forceDieInterval;
        RemoveFarSnakes();
    }
}

float LightSnakesProcessor::GetScreenRadius() const {
    engine::Camera* camera = CameraHelper::MainCamera();
    if (!camera) return 0.0f;
    const engine::Vector3 bottomLeft = GroundUnder(*camera, {0.0f, 0.0f, 0.0f}, raycastLayerMask);
    const engine::Vector3 topRight =
        GroundUnder(*camera, {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()), 0.0f}, raycastLayerMask);
    // Ground points (-12, 0, -5) and (12, 0, 5) are 26 apart, which gives a radius of 13.
    return engine::Vector3::Distance(bottomLeft, topRight) / 2.0f;
}

void LightSnakesProcessor::TrySpawn() {
    if (!_config || !_config->locationDynamicConfig || !_config->locationDynamicConfig->spawnAmountValue) return;
    SnakeController* player = _localSnakeGetter ? _localSnakeGetter->GetLocalSnake() : nullptr;
    if (!player) return;
    const float progress = _locationCollection ? _locationCollection->GetLocationProgress() : 0.0f;
    // Halves round to the even number: 6.5 asks for 6 bots and 7.5 for 8. With 5 already out, 8
    // wanted means 3 new ones; a surplus is left alone here.
    const int wanted = static_cast<int>(engine::Mathf::RoundToEven(_config->locationDynamicConfig->spawnAmountValue->GetValue(progress)));
    const int count = wanted - SpawnedSnakesCount();
    if (count <= 0) return;
    const float radius = GetScreenRadius() + engine::Random::Range(_config->spawnRadiusAddRange.x, _config->spawnRadiusAddRange.y);
    const engine::Vector3 head = player->Position();
    for (int i = 0; i < count; ++i) {
        // The angles divide the circle among the new bots only, wherever the existing ones are.
        // Four new bots get 0, 90, 180 and 270 degrees, starting at +x and turning toward +z.
        const float angle = 360.0f / static_cast<float>(count) * static_cast<float>(i) * engine::Mathf::DEG_TO_RAD;
        const engine::Vector3 point = head + engine::Vector3{std::cos(angle) * radius, 0.0f, std::sin(angle) * radius};
        // A rejected point is not moved or retried; the next attempt counts the bots again and
        // makes up the shortage.
        if (_locationController && !_locationController->IsPointInBounds(point)) continue;
        engine::Vector3 toPlayer = head - point;
        toPlayer.y = 0.0f;
        float yaw = 0.0f;
        // Yaw is measured from +z toward +x, hence atan2(x, z). A bot 17 units along +x sees the
        // player at (-17, 0, 0), which is -90 degrees; a sector angle of 30 then gives -120 to
        // -60. A point on top of the player has no direction and keeps yaw 0.
        if (toPlayer.Magnitude() >= 0.00001f) {
            const float turn = engine::Random::Range(-_config->facingLocalPlayerSectorAngle, _config->facingLocalPlayerSectorAngle);
            yaw = std::atan2(toPlayer.x, toPlayer.z) * engine::Mathf::RAD_TO_DEG + turn;
        }
        SnakeController* snake = SpawnSnake(point, yaw, BotType::Light);
        // A failed spawn ends the whole batch; the remaining bots wait for the next attempt.
        if (!snake) return;
        const float score = GetFeedScore();
        snake->Feed(score, false);
        // The cap follows from the score just fed, with the fraction dropped: score 7 and modifier
        // 1.5 give 10.5, so the cap is 10.
        snake->SetScoreSoftCap(std::trunc(score * _config->softCapScoreModifier));
    }
}

float LightSnakesProcessor::GetFeedScore() const {
    if (!_config) return 0.0f;
    SnakeController* player = _localSnakeGetter ? _localSnakeGetter->GetLocalSnake() : nullptr;
    if (!player) return engine::Random::Range(_config->smallSnakesScoreRange.x, _config->smallSnakesScoreRange.y);
    const float playerScore = player->GetNutritionScore(false);
    const LocationConfig* location = _locationCollection ? _locationCollection->GetCurrentLocation() : nullptr;
    const int locationBoss = location ? location->BossNutritionScore() : 0;
    // The location's boss score wins when positive; otherwise the player's own is used.
    const int bossScore = locationBoss > 0 ? locationBoss : player->BossNutritionScore();
    const LightSnakesRoundDynamicConfig* round = _config->roundDynamicConfig;
    const int n = engine::Random::Range(0, 100);
    const float share = bossScore > 0 ? playerScore / static_cast<float>(bossScore) : 0.0f;
    const float smallChance = round && round->smallerSnakePercentageValue ? round->smallerSnakePercentageValue->GetValue(share) : 0.0f;
    // A player score of 300 against a boss score of 1000 is a share of 0.3. If the curve gives 40
    // there, a roll of 39 makes a small bot and a roll of 40 goes on to the player-based score.
    if (smallChance > static_cast<float>(n)) return engine::Random::Range(_config->smallSnakesScoreRange.x, _config->smallSnakesScoreRange.y);
    // A missing curve gives modifier 0, and so a starting score of 0.
    const float modifier = round && round->scoreModifierValue ? round->scoreModifierValue->GetValue(player->SoftCapProgress()) : 0.0f;
    return playerScore * modifier;
}

void LightSnakesProcessor::RemoveFarSnakes() {
    SnakeController* player = _localSnakeGetter ? _localSnakeGetter->GetLocalSnake() : nullptr;
    if (!player || !_config) return;
    // forceDieViewportDistance has to exceed the upper end of spawnRadiusAddRange, or fresh bots
    // could be taken away at the next check. With 6 and 25, a bot starts at most 6 beyond the
    // radius and is removed past 25.
    const float limit = GetScreenRadius() + _config->forceDieViewportDistance;
    const engine::Vector3 head = player->Position();
    _far.clear();
    for (SnakeController* snake : _spawnedSnakes) {
        // Collected first, because RemoveSnake may change _spawnedSnakes while this loop walks it.
        if (engine::Vector3::Distance(snake->Position(), head) > limit) _far.push_back(snake);
    }
    for (SnakeController* snake : _far) RemoveSnake(snake);
}

} // namespace game
