/*
 * Ties the components of one snake together and carries it through its lives. Construct finds the
 * sibling components and wires their signals once; Initialize then prepares a life, Activate or
 * the level-started event switches it on, and ReturnToPool puts it to rest with the wiring kept.
 * Signals from the head, body and food processor pass through here to the label, the camera and
 * outside listeners. Losing a body part or being hit by a projectile turns a share of the score
 * into food on the ground. Most getters forward to a component and give a neutral value when it is
 * absent.
 */
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"

#include "game/Modules/LevelModule/LevelController.h"
#include "game/Scripts/Configs/FoodPieceConfig.h"
#include "game/Scripts/Configs/SnakeSkinConfig.h"
#include "game/Scripts/Core/Gameplay/Body/SnakeBodyController.h"
#include "game/Scripts/Core/Gameplay/Body/SnakeBodyPart.h"
#include "game/Scripts/Core/Gameplay/Camera/SnakeCamera.h"
#include "game/Scripts/Core/Gameplay/Collectables/BaseCollectable.h"
#include "game/Scripts/Core/Gameplay/Evolutions/SnakeEvolutionsController.h"
#include "game/Scripts/Core/Gameplay/Food/FoodPiece.h"
#include "game/Scripts/Core/Gameplay/Food/IFoodSpawner.h"
#include "game/Scripts/Core/Gameplay/Growth/FoodProcessor.h"
#include "game/Scripts/Core/Gameplay/Head/SnakeHead.h"
#include "game/Scripts/Core/Gameplay/Movement/IGetMovingDirection.h"
#include "game/Scripts/Core/Gameplay/Movement/SnakeHeadMovement.h"
#include "game/Scripts/Core/Gameplay/Snake/ISnakeInitialize.h"
#include "game/Scripts/Core/Gameplay/Snake/IStateChangeable.h"
#include "game/Scripts/Core/Gameplay/UI/SnakeUI.h"

#include "engine/assets/AssetReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/signals/Variable.h"

#include <algorithm>
#include <cmath>

namespace game {

void SnakeController::InjectDependencies(engine::DiContainer& container) {
    engine::Component::InjectDependencies(container);
    container.CallConstruct(this, &SnakeController::Construct);
    SnakeEvolutionsController::AddTo(gameObject(), container);
}

namespace {

// Draws points in the cube from -1 to 1 until one lies in the unit sphere, which keeps the spread
// even. About 52% of draws fit, so the zero fallback after 32 tries is very rare; it bounds the
// loop.
engine::Vector3 InsideUnitSphere() {
    for (int attempt = 0; attempt < 32; ++attempt) {
        const engine::Vector3 p{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
    return engine::Vector3::zero();
}

// Rounding gives the two ends of a range half the weight of the counts between them: for 2 to 4, a
// 3 comes half of the time, a 2 or a 4 a quarter each.
int RandomCount(const engine::Vector2& range) { return engine::Mathf::RoundToInt(engine::Random::Range(range.x, range.y)); }

} // namespace

void SnakeEatenFoodParam::Deserialize(const engine::AssetReader& reader) {
    reader.Read("scale", scale);
    reader.Read("piecesAmount", piecesAmount);
    reader.Read("scaleModifier", scaleModifier);
}

void SnakeController::Settings::Deserialize(const engine::AssetReader& reader) {
    reader.Read("supportedCollectableTypes", supportedCollectableTypes);
    reader.Read("eatenFoodParams", eatenFoodParams);
    reader.Read("eatenFoodSphereOffset", eatenFoodSphereOffset);
    reader.Read("hitBodyPiecesCountRange", hitBodyPiecesCountRange);
    reader.Read("hitBodyPiecesOffsetRange", hitBodyPiecesOffsetRange);
    reader.Read("hitBodyPiecesJumpDuration", hitBodyPiecesJumpDuration);
    reader.Read("hitBodyPiecesJumpHeight", hitBodyPiecesJumpHeight);
    reader.Read("fakeFeedDurationRange", fakeFeedDurationRange);
    reader.Read("maxFeedCountPerSecond", maxFeedCountPerSecond);
}

// Returns the name of the first unusable field and sets the problem text, or returns null and
// leaves the text untouched when the settings can be used.
const char* SnakeController::Settings::Invalid(const char*& problem) const {
    if (eatenFoodParams.empty()) {
        problem = "is empty: a bitten-off part needs a row to turn into food";
        return "eatenFoodParams";
    }
    // Written as a negated comparison so that a NaN, which fails every comparison, is refused as
    // well.
    if (!(fakeFeedDurationRange.x >= 0.01f) || !(fakeFeedDurationRange.y >= 0.01f)) {
        problem = "must be at least 0.01 at both ends: a gradual feed divides by its duration";
        return "fakeFeedDurationRange";
    }
    if (maxFeedCountPerSecond <= 0) {
        problem = "must be above 0: a gradual feed divides by it";
        return "maxFeedCountPerSecond";
    }
    return nullptr;
}

void SnakeController::Construct(MovingDirectionFactory* movingDirectionFactory, IFoodSpawner* foodSpawner,
                                engine::Optional<LevelController> levelController) {
    _foodProcessor = gameObject()->GetComponent<FoodProcessor>();
    _snakeHeadMovement = gameObject()->GetComponent<SnakeHeadMovement>();
    _snakeBodyController = gameObject()->GetComponent<SnakeBodyController>();
    _snakeCamera = gameObject()->GetComponent<SnakeCamera>();
    _snakeUI = gameObject()->GetComponent<SnakeUI>();
    // Needs the component pointers fetched above: a signal is only wired when the components at
    // both of its ends are known by now.
    SubscribeToEvents();
    _movingDirectionFactory = movingDirectionFactory;
    _foodSpawner = foodSpawner;
    _levelController = levelController.Get();
}

void SnakeController::SubscribeToEvents() {
    // A pooled snake is wired once for all its lives.
    if (_wiringCount > 0) return;
    ++_wiringCount;
    if (_foodProcessor && _snakeBodyController) {
        _tokens.nutritionToBody = _foodProcessor->OnNutritionChanged.Subscribe([this](const NutritionChangeData& data) { _snakeBodyController->OnNutritionChanged(data); });
    }
    if (_snakeHead) {
        _tokens.eatFood = _snakeHead->OnEatFood.Subscribe([this](BaseCollectable* c) { HandleOnCollectableProcessed(c); });
        _tokens.hitWithProjectile = _snakeHead->OnHitWithProjectileEvent.Subscribe([this] { HandleOnHitWithProjectile(); });
    }
    if (_foodProcessor && _snakeBodyController) {
        _tokens.scaleToBody = _foodProcessor->OnScaleChanged.Subscribe([this](float scale) { _snakeBodyController->UpdateScale(scale); });
    }
    if (_snakeBodyController) {
        _tokens.bodyPartEaten = _snakeBodyController->OnBodyPartEaten.Subscribe([this](SnakeBodyPart* part) { OnBodyPartEaten(part); });
        _tokens.died = _snakeBodyController->OnSnakeDied.Subscribe([this](const SnakeHitEventData& hit) { HandleDie(hit); });
        _tokens.partAdded = _snakeBodyController->OnSnakeBodyPartAdded.Subscribe([this](int count) { OnSnakeBodyPartAdded.Invoke(count); });
    }
    if (levelStartedEvent) _tokens.levelStarted = levelStartedEvent->Subscribe([this] { HandleLevelStarted(); });
    if (_snakeUI && _foodProcessor) _tokens.nutritionToLabel = _foodProcessor->OnNutritionChanged.Subscribe([this](const NutritionChangeData& data) { _snakeUI->OnNutritionChanged(data); });
    if (_snakeCamera && _foodProcessor) _tokens.nutritionToCamera = _foodProcessor->OnNutritionChanged.Subscribe([this](const NutritionChangeData& data) { _snakeCamera->TryChangeCameraSettings(data); });
    if (_snakeUI && _foodProcessor) _tokens.scaleToLabel = _foodProcessor->OnScaleChanged.Subscribe([this](float scale) { _snakeUI->SetScale(scale); });
}

void SnakeController::UnsubscribeFromEvents() {
    if (_foodProcessor) {
        _foodProcessor->OnNutritionChanged.Unsubscribe(_tokens.nutritionToBody);
        _foodProcessor->OnScaleChanged.Unsubscribe(_tokens.scaleToBody);
        _foodProcessor->OnNutritionChanged.Unsubscribe(_tokens.nutritionToLabel);
        _foodProcessor->OnNutritionChanged.Unsubscribe(_tokens.nutritionToCamera);
        _foodProcessor->OnScaleChanged.Unsubscribe(_tokens.scaleToLabel);
    }
    if (_snakeHead) {
        _snakeHead->OnEatFood.Unsubscribe(_tokens.eatFood);
        _snakeHead->OnHitWithProjectileEvent.Unsubscribe(_tokens.hitWithProjectile);
    }
    if (_snakeBodyController) {
        _snakeBodyController->OnBodyPartEaten.Unsubscribe(_tokens.bodyPartEaten);
        _snakeBodyController->OnSnakeDied.Unsubscribe(_tokens.died);
        _snakeBodyController->OnSnakeBodyPartAdded.Unsubscribe(_tokens.partAdded);
    }
    if (levelStartedEvent && _tokens.levelStarted != 0) levelStartedEvent->Unsubscribe(_tokens.levelStarted);
    // With the tokens back at zero, OnDestroy does not unsubscribe from the level-started event a
    // second time.
    _tokens = {};
}

// The head is a child and is gone by now, and the siblings go with this object; only the
// level-started event asset outlives the snake.
void SnakeController::OnDestroy() {
    if (levelStartedEvent && _tokens.levelStarted != 0) levelStartedEvent->Unsubscribe(_tokens.levelStarted);
    _tokens = {};
}

// Runs at the start of each life. Body, steering, score and nickname are set anew, while the
// collectable processors and the ISnakeInitialize components are set up in the first life only.
// The snake is not switched on here; that is left to Activate or the level-started event.
void SnakeController::Initialize(PlayerType playerType, PoolComponent<SnakeBodyPart>* middleBodyPartPool, SnakeSkinConfig* skinConfig,
                                 float yaw, const std::string& nickname, int initialScore, float customSpeed, BotType botType) {
    _playerType = playerType;
    _botType = botType;
    _snakeSkinConfig = skinConfig;
    _nickname = nickname;
    // A gradual feed of an earlier life does not carry over.
    if (_feedRoutine.IsValid()) StopRoutine(_feedRoutine);
    _feedRoutine = {};
    if (_snakeBodyController) _snakeBodyController->Initialize(this, middleBodyPartPool);
    InitializeMovingDirectionAndHead(yaw, customSpeed);
    if (_foodProcessor) _foodProcessor->Initialize(static_cast<float>(initialScore), 3);
    if (!_isInitialized) {
        _collectablesManager = std::make_unique<SnakeCollectablesManager>();
        _collectablesManager->CollectProcessors(gameObject());
    }
    if (_snakeUI) _snakeUI->SetNickname(nickname);
    if (!_isInitialized) {
        for (const auto& component : gameObject()->components()) {
            if (auto* initializable = dynamic_cast<ISnakeInitialize*>(component.get())) initializable->Initialize(this);
        }
    }
    // Set last because both first-life blocks above test it.
    _isInitialized = true;
}

void SnakeController::InitializeMovingDirectionAndHead(float yaw, float customSpeed) {
    // The steering source is made once and kept for later lives, so a pooled snake has to be
    // reused with the same player type.
    if (!_movingDirectionGetter && _movingDirectionFactory) _movingDirectionGetter = _movingDirectionFactory->Create(_playerType);
    if (_head) {
        _head->SetLocalPosition(engine::Vector3::zero());
        _head->SetLocalRotation(engine::Quaternion::identity());
    }
    // The two sides refer to each other: the movement is handed the steering source first, then
    // the source is handed the movement and the starting direction.
    if (_snakeHeadMovement) _snakeHeadMovement->Initialize(_head, _movingDirectionGetter, this, customSpeed);
    // Turns the forward vector about the up axis: yaw 0 keeps it as it is, and yaw 180, which the
    // arena gives the player, points it straight back.
    const engine::Vector3 direction = engine::Quaternion::AngleAxis(yaw, engine::Vector3::up()) * engine::Vector3::forward();
    if (_movingDirectionGetter) _movingDirectionGetter->Initialize(_snakeHeadMovement, direction);
}

void SnakeController::Activate() {
    SetComponentsState(true);
    _isAlive = true;
}

// Reaches the components of this object that implement IStateChangeable and leaves the others as
// they are. The alive flag is not touched, so a living snake can be halted when the level ends.
void SnakeController::SetComponentsState(bool state) {
    for (const auto& component : gameObject()->components()) {
        if (auto* changeable = dynamic_cast<IStateChangeable*>(component.get())) changeable->SetState(state);
    }
    if (_playerType == PlayerType::LocalPlayer) engine::Log::Info("[SnakeController] SetComponentsState: {0}", state ? "True" : "False");
}

// Does the same as Activate, for a snake that was spawned switched off and waits for the level to
// begin.
void SnakeController::HandleLevelStarted() {
    SetComponentsState(true);
    _isAlive = true;
}

// Brings back the player after HandleDie has switched its components and object off. The signal
// goes out last, so listeners find the body restored, the components on and the object active.
void SnakeController::Revive() {
    if (_snakeBodyController) _snakeBodyController->RestoreBodyParts();
    SetComponentsState(true);
    _isAlive = true;
    gameObject()->SetActive(true);
    OnSnakeRevived.Invoke();
}

// Leaves the dying to the body controller, whose OnSnakeDied signal is what HandleDie listens to;
// without a body controller nothing happens.
void SnakeController::ForceDie() {
    if (_snakeBodyController) _snakeBodyController->ForceDie();
}

void SnakeController::HandleDie(const SnakeHitEventData& hit) {
    // The flag is down before a snake is first switched on and after it went back to the pool, so
    // a hit reported then has no effect.
    if (!_isAlive) return;
    // Stored before the event and the signal go out, so their listeners can already read who dealt
    // the hit.
    _deathData = DeathData{this, hit.hitDealerSnake};
    if (playerDeathEvent) playerDeathEvent->Raise(_deathData);
    OnSnakeDied.Invoke();
    // A bot may already have been returned to the pool by a listener of the signal above, so only
    // the player is handled from here on. Its object is switched off rather than pooled, which
    // lets Revive bring the same snake back.
    if (_playerType == PlayerType::LocalPlayer) {
        SetComponentsState(false);
        gameObject()->SetActive(false);
    }
}

// Ends a life but keeps the signal wiring, the steering source and the collectable processors,
// which the next Initialize relies on.
void SnakeController::ReturnToPool() {
    if (_feedRoutine.IsValid()) StopRoutine(_feedRoutine);
    _feedRoutine = {};
    if (_snakeHeadMovement && !_sceneEnding) _snakeHeadMovement->Dispose();
    if (_snakeBodyController) _snakeBodyController->Dispose();
    _isAlive = false;
    SetComponentsState(false);
}

void SnakeController::Feed(float amount, bool instant) {
    if (instant) {
        if (_foodProcessor) _foodProcessor->Feed(amount);
        return;
    }
    // Only one gradual feed runs at a time: a new one replaces the old, and whatever the old one
    // had not yet fed is dropped.
    if (_feedRoutine.IsValid()) StopRoutine(_feedRoutine);
    _feedRoutine = StartRoutine(FeedOverTime(amount));
}

// Splits the amount into portions spread over a random duration. With 100 to feed in 2 seconds at
// 10 feeds per second, the step is 100 / 20 = 5, giving 20 portions 0.1 seconds apart. The step is
// at least 1, so an amount of 2.5 over the same time becomes three portions of 1, 1 and 0.5. The
// division relies on the limits checked in Settings::Invalid.
engine::Routine SnakeController::FeedOverTime(float amount) {
    const float duration = engine::Random::Range(settings.fakeFeedDurationRange.x, settings.fakeFeedDurationRange.y);
    const float step = std::max(amount / (duration * static_cast<float>(settings.maxFeedCountPerSecond)), 1.0f);
    const int count = static_cast<int>(std::ceil(amount / step));
    // An amount of zero or less gives a count of zero or less, and the wait below would then
    // divide by it.
    if (count <= 0) co_return;
    const engine::WaitForSeconds wait{duration / static_cast<float>(count)};
    float remaining = amount;
    for (int fed = 0; fed < count; ++fed) {
        // Waiting comes before feeding, so the first portion arrives after one interval and the
        // last one at about the end of the duration.
        co_await wait;
        const float portion = std::min(step, remaining);
        if (_foodProcessor) _foodProcessor->Feed(portion);
        remaining -= portion;
        // Float rounding can make the count one too high; this stops before a portion of almost
        // nothing is fed.
        if (remaining <= 0.01f) break;
    }
}

void SnakeController::AddKillCount() {
    // The count lives in a linked variable rather than in the snake, so kills by bots are kept out
    // of it.
    if (_playerType != PlayerType::LocalPlayer || !killCountVariable) return;
    killCountVariable->SetValue(killCountVariable->Value() + 1);
}

void SnakeController::SetScoreSoftCap(float softCap) {
    if (_foodProcessor) _foodProcessor->SetScoreSoftCap(softCap);
}

float SnakeController::GetNutritionScore(bool includeInitialScore) const {
    return _foodProcessor ? _foodProcessor->GetScore(includeInitialScore) : 1.0f;
}

void SnakeController::SetDangerColor(bool isDanger) {
    if (_snakeUI) _snakeUI->SetDangerColor(isDanger);
}

float SnakeController::CameraDistanceProgress() const { return _snakeCamera ? _snakeCamera->CameraDistanceProgress() : 0.0f; }
bool SnakeController::IsCameraFarAway() const { return _snakeCamera && _snakeCamera->IsCameraDistanceAtMax(); }

// The fallback is 1 because the size is used as a factor: a snake without a food processor sheds
// pieces at the plain distances from the settings.
float SnakeController::GetSize() const { return _foodProcessor ? _foodProcessor->Size() : 1.0f; }

bool SnakeController::Supports(CollectableType type) const {
    return std::find(settings.supportedCollectableTypes.begin(), settings.supportedCollectableTypes.end(), type) != settings.supportedCollectableTypes.end();
}

const std::vector<SnakeBodyPart*>& SnakeController::BodyParts() const {
    // Static, so the returned reference stays valid for a snake that has no body controller.
    static const std::vector<SnakeBodyPart*> none;
    return _snakeBodyController ? _snakeBodyController->BodyParts() : none;
}

int SnakeController::PiecesCount() const { return static_cast<int>(BodyParts().size()); }

// The head moves on its own as a child object, so its position stands for the snake; the object's
// own position serves only when no head is linked.
engine::Vector3 SnakeController::Position() const {
    return _snakeHead ? _snakeHead->transform()->position() : transform()->position();
}

float SnakeController::SoftCapProgress() const { return _foodProcessor ? _foodProcessor->GetSoftCapProgress() : 0.0f; }
float SnakeController::ScoreSoftCap() const { return _foodProcessor ? _foodProcessor->ScoreSoftCap() : 0.0f; }
float SnakeController::BaseSpeed() const { return _snakeHeadMovement ? _snakeHeadMovement->BaseSpeed() : 0.0f; }
float SnakeController::MovementSpeed() const { return _snakeHeadMovement ? _snakeHeadMovement->CurrentSpeed() : 0.0f; }
int SnakeController::KillCount() const { return killCountVariable ? killCountVariable->Value() : 0; }
int SnakeController::BossNutritionScore() const { return _foodProcessor ? _foodProcessor->BossNutritionScore() : 0; }

void SnakeController::HandleOnCollectableProcessed(BaseCollectable* collectable) {
    // The processors run before the signal, so listeners see the snake after the collectable has
    // taken effect. The manager exists only from the first Initialize on; before that just the
    // signal goes out.
    if (_collectablesManager) _collectablesManager->Process(collectable);
    OnCollectableProcessed.Invoke(collectable);
}

// Takes the first row whose scale is not above the given one, so the rows must be listed from
// largest to smallest. With rows 3, 2 and 1, a scale of 2.5 picks row 2, and 0.5 matches none and
// falls back to the last row.
const SnakeEatenFoodParam* SnakeController::GetEatenFoodParam(float scale) const {
    if (settings.eatenFoodParams.empty()) return nullptr;
    for (const SnakeEatenFoodParam& row : settings.eatenFoodParams) {
        if (row.scale <= scale) return &row;
    }
    return &settings.eatenFoodParams.back();
}

// Gives each piece its share of one body part's worth of the score, leaving out the initial score.
// A score of 120 over 12 parts, shed as 5 pieces, gives 120 / 12 / 5 = 2. Callers must pass at
// least one piece; the part count is held at 1 or more, so it cannot divide by zero.
float SnakeController::ShedPieceScore(int pieces) const {
    const int longest = _snakeBodyController ? _snakeBodyController->MaxPartsCount() : 1;
    const float m = longest < 2 ? 1.0f : static_cast<float>(longest);
    return GetNutritionScore(false) / m / static_cast<float>(pieces);
}

void SnakeController::OnBodyPartEaten(SnakeBodyPart* part) {
    if (_playerType == PlayerType::LocalPlayer && !_isAlive) return;
    const SnakeEatenFoodParam* row = GetEatenFoodParam(part->Scale());
    if (!row || !_foodSpawner) return;
    const int n = RandomCount(row->piecesAmount);
    if (n <= 0) return;
    const float score = ShedPieceScore(n);
    FoodPieceConfig* food = _snakeSkinConfig ? _snakeSkinConfig->foodPieceConfig : nullptr;
    const engine::Vector3 centre = part->WorldCenter();
    for (int i = 0; i < n; ++i) {
        const engine::Vector3 u = InsideUnitSphere();
        // Only x and z of the random point are used, so the pieces lie flat around the part,
        // somewhat denser near its centre. With an offset of 0.5 and a part 2 long they land
        // within 1 unit.
        engine::Vector3 position = centre + engine::Vector3{u.x, 0.0f, u.z} * (settings.eatenFoodSphereOffset * part->Length());
        position.y = 0.0f;
        _foodSpawner->SpawnFood(position, false, true, food, score, part->Scale() * row->scaleModifier, {});
    }
}

void SnakeController::HandleOnHitWithProjectile() {
    // The body reacts even when no food can be shed, and the score and size below are read after
    // it has done so.
    if (_snakeBodyController) _snakeBodyController->OnHitWithProjectile();
    const int n = RandomCount(settings.hitBodyPiecesCountRange);
    if (n <= 0 || !_foodSpawner || !_snakeHead) return;
    const float score = ShedPieceScore(n);
    const float scale = GetSize();
    FoodPieceConfig* food = _snakeSkinConfig ? _snakeSkinConfig->foodPieceConfig : nullptr;
    SnakeController* const self[1] = {this};
    const engine::Vector3 start = _snakeHead->GetCenter();
    for (int i = 0; i < n; ++i) {
        // The direction has length 1 in three dimensions, but only x and z are used for landing,
        // so pieces fall at varied distances up to the offset: (0.6, 0.8, 0) with an offset of 5
        // lands 3 away.
        engine::Vector3 d = InsideUnitSphere().Normalized();
        const float offset = engine::Random::Range(settings.hitBodyPiecesOffsetRange.x, settings.hitBodyPiecesOffsetRange.y) * scale;
        FoodPiece* piece = _foodSpawner->SpawnFood(start, false, true, food, score, scale, self);
        if (piece) {
            // Distance and jump height grow with the snake's size while the duration stays fixed,
            // so pieces from a bigger snake fly faster.
            piece->JumpToPosition({start.x + d.x * offset, 0.0f, start.z + d.z * offset}, settings.hitBodyPiecesJumpHeight * scale,
                                  settings.hitBodyPiecesJumpDuration);
        }
    }
}

} // namespace game
