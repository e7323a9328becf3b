#pragma once

#include "game/Components/Updater/IUpdater.h"
#include "game/Components/Updater/UpdaterType.h"
#include "game/Scripts/Core/Gameplay/Snake/ISnakesGetters.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/DiContainer.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class RectTransform;
}

namespace game {

class LeaderBoardItem;
class SnakeController;

// The in-game ranking of the arena's snakes by score: the leaders and the player's own row. A
// player outside the leaders is shown in the last row with a plausible rank of 4 to 20 that
// drifts a little at every re-sort. Driven by the round's updater, so it stands still outside the
// running round.
class LeaderBoard : public engine::Component {
public:
    ENGINE_INJECT_CONSTRUCT(engine::Component)

    static constexpr int MIN_DRIFT_RANK = 4;
    static constexpr int MAX_DRIFT_RANK = 20;
    static constexpr float DRIFT_MIN = -1.5f;
    static constexpr float DRIFT_MAX = 1.8f;

    // Prefabs of one row (their roots carry a LeaderBoardItem).
    std::string botItemTemplate;
    std::string localPlayerItemTemplate;
    engine::Ref<engine::RectTransform> leaderBoardItemContainer;
    float reorderInterval = 1.0f;
    float refreshLocalPlayerInterval = 0.1f;
    int maxItems = 4;
    // Width of the first row (x) and of the last row (y).
    engine::Vector2 itemWidthRange{320.0f, 260.0f};

    // Re-sorts the snakes and fills the rows (making them on the first call).
    void Rebuild();
    // The rows in display order.
    const std::vector<engine::Ref<LeaderBoardItem>>& Items() const { return _prespawnedItems; }
    LeaderBoardItem* LocalPlayerItem() const;

    // A snake's score on the board: its score with the initial score, rounded half to even.
    static int ScoreOf(const SnakeController& snake);

protected:
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void Construct(engine::Optional<ILocalSnakeGetter> localSnakeGetter, engine::Optional<IBotSnakesGetter> botSnakesGetter,
                   engine::Optional<IUpdater, UpdaterType::OnlyRound> updater);
    void OnRoundUpdate();
    void CreateItems();
    void SortSnakes(SnakeController* player);
    void FillRow(std::size_t index, float width);
    int DriftedRank(int previousRank) const;

    ILocalSnakeGetter* _localSnakeGetter = nullptr;
    IBotSnakesGetter* _botSnakesGetter = nullptr;
    IUpdater* _updater = nullptr;
    engine::Ref<engine::Component> _updaterObject;
    bool _updaterIsComponent = false;
    std::uint64_t _updaterToken = 0;
    engine::Ref<LeaderBoardItem> _localPlayerItem;
    std::vector<engine::Ref<LeaderBoardItem>> _botItems;
    std::vector<engine::Ref<LeaderBoardItem>> _prespawnedItems;
    // Reused every rebuild: the snakes by score, and the ones shown.
    std::vector<std::pair<int, SnakeController*>> _sorted;
    std::vector<std::pair<int, SnakeController*>> _shown;
    double _lastReorderTime = 0.0;
    double _lastRefreshLocalPlayerTime = 0.0;
};

} // namespace game
