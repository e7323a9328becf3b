/*
 * Picks the leading bot's head in one pass over the bots, with bots and player scored by the same
 * call. Construct supplies the two snake sources; after Dispose clears them, GetTarget returns
 * null until the next Construct.
 */
#include "game/Components/OnScreenPointer/TargetGetter.h"

#include "game/Scripts/Core/Gameplay/Head/SnakeHead.h"
#include "game/Scripts/Core/Gameplay/Snake/ISnakesGetters.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"

#include "engine/core/Transform.h"

namespace game {

void TargetGetter::Construct(IBotSnakesGetter* botSnakesGetter, ILocalSnakeGetter* localSnakeGetter) {
    _botSnakesGetter = botSnakesGetter;
    _localSnakeGetter = localSnakeGetter;
}

void TargetGetter::Dispose() {
    _botSnakesGetter = nullptr;
    _localSnakeGetter = nullptr;
}

engine::Transform* TargetGetter::GetTarget() const {
    if (!_botSnakesGetter || !_localSnakeGetter) return nullptr;
    const SnakeController* player = _localSnakeGetter->GetLocalSnake();
    if (!player) return nullptr;
    const SnakeController* leader = nullptr;
    // This starting value is not compared with any score: the first bot that is not null leads,
    // whatever it has.
    float leaderScore = 0.0f;
    for (const SnakeController* bot : _botSnakesGetter->GetBotSnakes()) {
        if (!bot) continue;
        const float score = bot->GetNutritionScore(true);
        // Strictly greater: among equal scores the earlier bot leads.
        if (!leader || score > leaderScore) {
            leader = bot;
            leaderScore = score;
        }
    }
    // A tie with the player still gives a target: bots at 40 and 70 against a player at 70 yield
    // the second bot, against 71 null.
    if (!leader || leaderScore < player->GetNutritionScore(true)) return nullptr;
    const SnakeHead* head = leader->Head();
    return head ? head->transform() : nullptr;
}

} // namespace game
