/*
 * Keeps a fixed number of passive pieces scattered over the arena and recycles the pieces handed
 * out on request. PrespawnFood makes both groups; SpawnFood then takes from `_free` through
 * TakePiece, or makes a new piece when that list is empty. Each piece reports being eaten to
 * OnEaten, which moves a passive piece elsewhere and returns any other to `_free`. `_allFood`
 * lists the pieces in play, while `_everMade` keeps each piece's subscription token for Dispose.
 */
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
    reader.Read("reserveSnakeCount", reserveSnakeCount);
    reader.Read("reservePiecesPerSnake", reservePiecesPerSnake);
    reader.Read("scoreRange", scoreRange);
    reader.Read("scaleRange", scaleRange);
    reader.ReadRef("defaultConfig", defaultConfig);
    if (pieceCount < 0) reader.Fail("pieceCount", "must not be negative");
    if (reserveSnakeCount < 0) reader.Fail("reserveSnakeCount", "must not be negative");
    if (reservePiecesPerSnake < 0) reader.Fail("reservePiecesPerSnake", "must not be negative");
    // Written as "not above 0" so that a NaN size is rejected too.
    if (!(areaSize.x > 0.0f) || !(areaSize.y > 0.0f)) reader.Fail("areaSize", "must be above 0 on both axes");
}

int BasicFoodSpawnerConfig::ReserveCount() const {
    // Multiplied as long long because the product can exceed an int: 100000 snakes of 100000
    // pieces give 10000000000, which is then cut to 1048576. In an ordinary case, 100 extra pieces
    // and 20 snakes of 50 give 1100.
    const long long snakes = static_cast<long long>(std::max(reserveSnakeCount, 0)) * std::max(reservePiecesPerSnake, 0);
    return static_cast<int>(std::min<long long>(std::max(reservePieceCount, 0) + snakes, MAX_RESERVE));
}

BasicFoodSpawner::BasicFoodSpawner(BasicFoodSpawnerConfig* config) : _config(config) {}

BasicFoodSpawner::~BasicFoodSpawner() { Dispose(); }

// The area is centred on the origin: a size of 80 by 80 gives x and z between -40 and 40, at
// height 0. The same size is used without a configuration.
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
    // Warns once, and only after PrespawnFood has finished: the arena pieces are made while
    // `_free` is still empty, which is not a shortage.
    if (_reserveReady && !_reserveRanOut) {
        _reserveRanOut = true;
        engine::Log::Warning("[BasicFoodSpawner] The reserve of {0} pieces is used up; more pieces are made during play (raise "
                             "reserveSnakeCount or reservePiecesPerSnake)",
                             _config ? _config->ReserveCount() : 0);
    }
    return MakePiece();
}

FoodPiece* BasicFoodSpawner::MakePiece() {
    // The holder is made on first use and is the parent of every piece, which lets Dispose destroy
    // them all through it.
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
    // Without a configuration the flag stays unset; otherwise the arena is filled only once, and a
    // second call returns here.
    if (_prespawned || !_config) return;
    _prespawned = true;
    const int reserve = _config->ReserveCount();
    // Every list gets room for every piece now, so handing pieces out and taking them back never
    // grows one during play.
    const std::size_t total = static_cast<std::size_t>(_config->pieceCount) + static_cast<std::size_t>(reserve);
    _allFood.reserve(total);
    _free.reserve(total);
    _everMade.reserve(total);
    // The zero score and scale are placeholders: a passive piece gets random ones from the
    // configured ranges inside SpawnFood.
    for (int i = 0; i < _config->pieceCount; ++i) SpawnFood(RandomPoint(), true, true, nullptr, 0.0f, 0.0f, {});
    // The reserve is made active all together before it is put away, so the engine's lists of live
    // components and colliders reach their full size now rather than during play; each piece
    // starts one life so its look and collider are set up once.
    for (int i = 0; i < reserve; ++i) {
        FoodPiece* piece = MakePiece();
        // A template that gives no piece would fail for the whole reserve, so the loop stops at
        // the first failure.
        if (!piece) break;
        piece->Initialize(_config->defaultConfig, 1.0f, 1.0f, false, {});
        _free.push_back(piece);
    }
    for (FoodPiece* piece : _free) piece->gameObject()->SetActive(false);
    _reserveReady = true;
}

// The caller's `score` and `scale` count only for pieces that are not passive, or when there is no
// configuration. The unnamed flag has no effect here.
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
    // The size before the push is the index the piece is about to get; OnEaten relies on it to
    // find the piece without a search.
    piece->_spawnerSlot = _allFood.size();
    _allFood.push_back(piece);
    return piece;
}

void BasicFoodSpawner::OnEaten(FoodPiece* piece) {
    // A passive piece never leaves `_allFood`, so its slot stays valid, and it keeps its
    // configuration, score and base scale.
    if (piece->IsPassivePiece()) {
        // Arena food comes straight back somewhere else.
        piece->transform()->SetPosition(RandomPoint());
        piece->Initialize(piece->Config(), piece->Score(), piece->BaseScale(), true, {});
        return;
    }
    // The piece knows its place in the list, so taking it out does not search every piece.
    const std::size_t slot = piece->_spawnerSlot;
    // The last piece fills the gap: with five pieces and slot 1 eaten, the piece from slot 4 moves
    // to slot 1 and is told so. If the eaten piece is itself the last, it is written onto itself
    // and popped, which is why its own slot is reset only afterwards.
    if (slot < _allFood.size() && _allFood[slot] == piece) {
        _allFood[slot] = _allFood.back();
        _allFood[slot]->_spawnerSlot = slot;
        _allFood.pop_back();
    }
    piece->_spawnerSlot = FoodPiece::NO_SLOT;
    piece->gameObject()->SetActive(false);
    _free.push_back(piece);
}

// Unsubscribes before destroying, since the handlers capture `this`. The references tell which
// pieces are still alive. A second call, such as the destructor's after an explicit Dispose, finds
// empty lists and no holder.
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
