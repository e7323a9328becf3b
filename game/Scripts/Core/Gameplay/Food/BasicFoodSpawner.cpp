#include "game/Scripts/Core/Gameplay/Food/BasicFoodSpawner.h"

#include "game/Scripts/Configs/FoodPieceConfig.h"
#include "game/Scripts/Core/Gameplay/Food/FoodPiece.h"

#include "engine/assets/AssetReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/scene/Prefab.h"

#include <algorithm>

namespace game {

void BasicFoodSpawnerConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("areaSize", areaSize);
    reader.Read("pieceCount", pieceCount);
    reader.Read("reservePieceCount", reservePieceCount);
    reader.Read("scoreRange", scoreRange);
    reader.Read("scaleRange", scaleRange);
    reader.ReadRef("defaultConfig", defaultConfig);
    if (pieceCount < 0) reader.Fail("pieceCount", "must not be negative");
    if (!(areaSize.x > 0.0f) || !(areaSize.y > 0.0f)) reader.Fail("areaSize", "must be above 0 on both axes");
}

BasicFoodSpawner::BasicFoodSpawner(BasicFoodSpawnerConfig* config) : _config(config) {}

BasicFoodSpawner::~BasicFoodSpawner() { Dispose(); }

engine::Vector3 BasicFoodSpawner::RandomPoint() const {
    const engine::Vector2 size = _config ? _config->areaSize : engine::Vector2{80.0f, 80.0f};
    return {engine::Random::Range(-size.x * 0.5f, size.x * 0.5f), 0.0f, engine::Random::Range(-size.y * 0.5f, size.y * 0.5f)};
}

FoodPiece* BasicFoodSpawner::TakePiece() {
    if (!_free.empty()) {
        FoodPiece* piece = _free.back();
        _free.pop_back();
        piece->gameObject()->SetActive(true);
        return piece;
    }
    if (!_holder.IsAlive()) _holder = engine::Ref<engine::Transform>(engine::GameObject::Create("FoodPieces")->transform());
    engine::GameObject* object = engine::Prefab::Instantiate(FoodPieceTemplate, _holder.Get());
    FoodPiece* piece = object ? object->GetComponent<FoodPiece>() : nullptr;
    if (!piece) {
        engine::Log::Error("[BasicFoodSpawner] The template '{0}' gives no food piece", FoodPieceTemplate);
        if (object) engine::GameObject::Destroy(object);
        return nullptr;
    }
    const std::uint64_t token = piece->OnEaten.Subscribe([this](FoodPiece* eaten) { OnEaten(eaten); });
    _everMade.push_back({engine::Ref<FoodPiece>(piece), token});
    return piece;
}

void BasicFoodSpawner::PrespawnFood() {
    if (_prespawned || !_config) return;
    _prespawned = true;
    _allFood.reserve(static_cast<std::size_t>(_config->pieceCount) * 2);
    _free.reserve(static_cast<std::size_t>(_config->pieceCount));
    for (int i = 0; i < _config->pieceCount; ++i) SpawnFood(RandomPoint(), true, true, nullptr, 0.0f, 0.0f, {});
    _free.reserve(_free.size() + static_cast<std::size_t>(std::max(_config->reservePieceCount, 0)));
    for (int i = 0; i < _config->reservePieceCount; ++i) {
        FoodPiece* piece = TakePiece();
        if (!piece) break;
        piece->gameObject()->SetActive(false);
        _free.push_back(piece);
    }
}

FoodPiece* BasicFoodSpawner::SpawnFood(const engine::Vector3& position, bool passivePiece, bool, FoodPieceConfig* config, float score,
                                       float scale, std::span<SnakeController* const> ignoredSnakes) {
    FoodPiece* piece = TakePiece();
    if (!piece) return nullptr;
    if (!config && _config) config = _config->defaultConfig;
    if (passivePiece && _config) {
        score = engine::Random::Range(_config->scoreRange.x, _config->scoreRange.y);
        scale = engine::Random::Range(_config->scaleRange.x, _config->scaleRange.y);
    }
    piece->transform()->SetPosition(position);
    piece->Initialize(config, score, scale, passivePiece, ignoredSnakes);
    _allFood.push_back(piece);
    return piece;
}

void BasicFoodSpawner::OnEaten(FoodPiece* piece) {
    if (piece->IsPassivePiece()) {
        // Arena food comes straight back somewhere else.
        piece->transform()->SetPosition(RandomPoint());
        piece->Initialize(piece->Config(), piece->Score(), piece->BaseScale(), true, {});
        return;
    }
    const auto found = std::find(_allFood.begin(), _allFood.end(), piece);
    if (found != _allFood.end()) {
        *found = _allFood.back();
        _allFood.pop_back();
    }
    piece->gameObject()->SetActive(false);
    _free.push_back(piece);
}

void BasicFoodSpawner::Dispose() {
    for (const Made& made : _everMade) {
        if (FoodPiece* piece = made.piece.Get()) piece->OnEaten.Unsubscribe(made.token);
    }
    if (engine::Transform* holder = _holder.Get()) engine::GameObject::Destroy(holder->gameObject());
    _holder = nullptr;
    _allFood.clear();
    _free.clear();
    _everMade.clear();
}

} // namespace game
