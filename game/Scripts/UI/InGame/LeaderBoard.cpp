/*
 * Ranks the snakes by score and spreads them over a small set of reused rows, on the ticks of the
 * round's updater. Each tick may do two things at separate intervals: a full Rebuild, or a cheap
 * refresh of the player's score alone. Rebuild sorts into _sorted, moves the player's row to its
 * place, picks the entries for _shown and fills the rows. It relies on _prespawnedItems and _shown
 * sharing one index, so row i always displays entry i.
 */
#include "game/Scripts/UI/InGame/LeaderBoard.h"

#include "game/Components/Updater/IUpdater.h"
#include "game/Scripts/Core/Gameplay/Snake/ISnakesGetters.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/UI/InGame/LeaderBoardItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace game {

void LeaderBoard::Construct(engine::Optional<ILocalSnakeGetter> localSnakeGetter, engine::Optional<IBotSnakesGetter> botSnakesGetter,
                            engine::Optional<IUpdater, UpdaterType::OnlyRound> updater) {
    _localSnakeGetter = localSnakeGetter.Get();
    _botSnakesGetter = botSnakesGetter.Get();
    _updater = updater.Get();
    // The updater is held by a raw pointer, which cannot tell whether its object still exists.
    // When it is also a component, the Ref made here answers that for OnDestroy; any other updater
    // is taken to be alive.
    auto* updaterComponent = dynamic_cast<engine::Component*>(_updater);
    _updaterObject = engine::Ref<engine::Component>(updaterComponent);
    _updaterIsComponent = updaterComponent != nullptr;
    // Token 0 stands for no subscription, so a repeated Construct does not add a second callback.
    if (_updater && _updaterToken == 0) {
        engine::Ref<LeaderBoard> self(this);
        _updaterToken = _updater->OnUpdate().Add([self] {
            if (LeaderBoard* board = self.Get()) board->OnRoundUpdate();
        });
    }
}

void LeaderBoard::OnDestroy() {
    // The updater may belong to the same scene and be gone already.
    if (_updater && _updaterToken != 0 && (!_updaterIsComponent || _updaterObject.IsAlive())) _updater->OnUpdate().Remove(_updaterToken);
    _updaterToken = 0;
}

int LeaderBoard::ScoreOf(const SnakeController& snake) { return engine::Mathf::RoundToInt(snake.GetNutritionScore(true)); }

LeaderBoardItem* LeaderBoard::LocalPlayerItem() const { return _localPlayerItem.Get(); }

void LeaderBoard::OnRoundUpdate() {
    const double now = engine::Time::time();
    if (now - _lastReorderTime >= reorderInterval) {
        // Stamped with the current time rather than advanced by the interval, so a long pause
        // leads to one rebuild and not a series of them.
        _lastReorderTime = now;
        Rebuild();
    }
    if (now - _lastRefreshLocalPlayerTime >= refreshLocalPlayerInterval) {
        _lastRefreshLocalPlayerTime = now;
        SnakeController* player = _localSnakeGetter ? _localSnakeGetter->GetLocalSnake() : nullptr;
        // Only the number changes here; the row keeps its place and rank until the next Rebuild.
        // The row is null until the first Rebuild has made it.
        if (LeaderBoardItem* row = _localPlayerItem.Get(); row && player) row->SetScore(ScoreOf(*player));
    }
}

void LeaderBoard::CreateItems() {
    if (!_botItems.empty() || maxItems < 1) return;
    auto make = [this](const std::string& prefab) -> LeaderBoardItem* {
        engine::GameObject* made = engine::Prefab::Instantiate(prefab, leaderBoardItemContainer.Get());
        LeaderBoardItem* item = made ? made->GetComponent<LeaderBoardItem>() : nullptr;
        if (!item) engine::Log::Error("[LeaderBoard] The template '{0}' makes no leaderboard row", prefab);
        return item;
    };
    LeaderBoardItem* player = make(localPlayerItemTemplate);
    // Without the player's row no bot rows are made and Rebuild stops early; the next rebuild
    // tries again.
    if (!player) return;
    _localPlayerItem = engine::Ref<LeaderBoardItem>(player);
    _prespawnedItems.emplace_back(player);
    // The player's row counts towards maxItems, so 4 gives one player row and three bot rows.
    for (int i = 1; i < maxItems; ++i) {
        LeaderBoardItem* bot = make(botItemTemplate);
        if (!bot) continue;
        _botItems.emplace_back(bot);
        _prespawnedItems.emplace_back(bot);
    }
    _sorted.reserve(64);
    _shown.reserve(static_cast<std::size_t>(maxItems));
}

void LeaderBoard::SortSnakes(SnakeController* player) {
    _sorted.clear();
    if (player) _sorted.emplace_back(ScoreOf(*player), player);
    if (_botSnakesGetter) {
        // A null bot keeps an entry with score 0, which is why FillRow checks the snake before
        // using it.
        for (SnakeController* bot : _botSnakesGetter->GetBotSnakes()) _sorted.emplace_back(bot ? ScoreOf(*bot) : 0, bot);
    }
    // Insertion sort: stable (ties keep the player before the bots) and allocation-free.
    for (std::size_t i = 1; i < _sorted.size(); ++i) {
        const auto entry = _sorted[i];
        std::size_t j = i;
        // Highest score first. The strict comparison stops at equal scores: player 30, bots 50 and
        // 30 become 50, player 30, bot 30.
        for (; j > 0 && _sorted[j - 1].first < entry.first; --j) _sorted[j] = _sorted[j - 1];
        _sorted[j] = entry;
    }
}

void LeaderBoard::Rebuild() {
    CreateItems();
    LeaderBoardItem* playerRow = _localPlayerItem.Get();
    if (!playerRow) return;
    SnakeController* player = _localSnakeGetter ? _localSnakeGetter->GetLocalSnake() : nullptr;
    SortSnakes(player);

    const auto found = std::find_if(_sorted.begin(), _sorted.end(), [player](const auto& entry) { return player && entry.second == player; });
    // Counts the rows really made, which can be fewer than maxItems when a bot template failed.
    const int rows = static_cast<int>(_prespawnedItems.size());
    // This is also the index the player's entry gets in _shown. With 4 rows, a player sorted at
    // index 1 takes row 1, and one at index 6 takes row 3. Without a player the search ends past
    // the last entry, which puts the player's row just behind the filled ones, where it is hidden.
    const int position = std::clamp(static_cast<int>(found - _sorted.begin()), 0, rows - 1);
    playerRow->transform()->SetSiblingIndex(static_cast<std::size_t>(position));
    // The list must follow the sibling order, as rows are filled by list index. CreateItems stores
    // the player's row in both places, so the search finds it.
    _prespawnedItems.erase(std::find(_prespawnedItems.begin(), _prespawnedItems.end(), _localPlayerItem));
    _prespawnedItems.insert(_prespawnedItems.begin() + position, _localPlayerItem);

    _shown.clear();
    // One row is held back for a player outside the leaders. With 4 rows and the player among the
    // first three, only three rows are shown.
    const std::size_t leaders = std::min(_sorted.size(), static_cast<std::size_t>(std::max(rows - 1, 0)));
    bool playerShown = false;
    for (std::size_t i = 0; i < leaders; ++i) {
        _shown.push_back(_sorted[i]);
        playerShown = playerShown || (player && _sorted[i].second == player);
    }
    if (player && !playerShown && found != _sorted.end()) _shown.push_back(*found);

    for (std::size_t i = 0; i < _prespawnedItems.size(); ++i) {
        LeaderBoardItem* row = _prespawnedItems[i].Get();
        if (!row) continue;
        if (i >= _shown.size()) {
            row->gameObject()->SetActive(false);
            continue;
        }
        row->gameObject()->SetActive(true);
        // Widths fall evenly from first to last row: 4 rows from 320 to 260 give 320, 300, 280 and
        // 260. A single row takes the first width and avoids dividing by zero.
        const float share = rows > 1 ? std::clamp(static_cast<float>(i) / static_cast<float>(rows - 1), 0.0f, 1.0f) : 0.0f;
        FillRow(i, itemWidthRange.x + share * (itemWidthRange.y - itemWidthRange.x));
    }
}

void LeaderBoard::FillRow(std::size_t index, float width) {
    LeaderBoardItem* row = _prespawnedItems[index].Get();
    const SnakeController* snake = _shown[index].second;
    if (!snake) {
        engine::Log::Error("Error setting up {0} item: {1}", index, "the snake is gone");
        engine::Log::Error("Item: {0}", _prespawnedItems.size());
        engine::Log::Error("Snake: {0}", _shown.size());
        return;
    }
    // The player outside the leaders sits in the last row with a plausible rank, not the true one.
    const bool lastRowPlayer = row == _localPlayerItem.Get() && index + 1 == _prespawnedItems.size();
    // GetRank returns the number last displayed, so the drift continues from it. A player dropping
    // from rank 3 starts at 3 and is lifted to at least 4.
    const int rank = lastRowPlayer ? DriftedRank(row->GetRank()) : static_cast<int>(index) + 1;
    row->SetData(snake->Nickname(), _shown[index].first, rank, width);
}

int LeaderBoard::DriftedRank(int previousRank) const {
    // The range leans upwards, so over time the shown rank tends towards larger numbers until the
    // upper bound holds it.
    const int rank = previousRank + engine::Mathf::RoundToInt(engine::Random::Range(DRIFT_MIN, DRIFT_MAX));
    if (rank < MIN_DRIFT_RANK) return MIN_DRIFT_RANK;
    if (rank > MAX_DRIFT_RANK - 1) return MAX_DRIFT_RANK;
    return rank;
}

} // namespace game
